# parvell-<version>-win64.exe, an installer with a Start-menu entry in Chinese, the icon and an
# uninstaller; and parvell-<version>-win64.zip, which holds parvell.exe with LICENSE and
# THIRD-PARTY-NOTICES.txt (Install.cmake), as the installed folder does.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Parvell)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Parvell)
set(CPACK_PACKAGE_EXECUTABLES parvell "Parvell 股票计算器")
# Where the Start-menu entry looks for parvell.exe: the top of the install folder (Install.cmake),
# not CPack's default bin\.
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME "Parvell 股票计算器")
set(CPACK_NSIS_DISPLAY_NAME "Parvell 股票计算器 ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON "${CMAKE_CURRENT_LIST_DIR}/windows/parvell.ico")
set(CPACK_NSIS_MUI_UNIICON "${CMAKE_CURRENT_LIST_DIR}/windows/parvell.ico")
set(CPACK_NSIS_INSTALLED_ICON_NAME parvell.exe)
# The licence page shows Parvell's licence. The page's texts, the check for a running Parvell, the
# uninstall entry and the version details are in our copy of CPack's template, which CPack finds
# first on the module path.
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
list(PREPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}/windows")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The values below reach the NSIS script as written here, quotes and backslashes included.
set(CPACK_VERBATIM_VARIABLES ON)
# A 64-bit installer, as the program is, and a Unicode one: the generated script is UTF-8, and an
# ANSI installer would mangle the Chinese names. The uninstaller, once made, and the installer are
# signed where packaging/windows/build was given a certificate (packaging/windows/sign).
set(_parvell_sign "${CMAKE_CURRENT_LIST_DIR}/windows/sign")
# Our own line where NSIS would name itself at the foot of each page (CPack's own setting adds a
# /TRIM option that makensis on Linux refuses); and sharp at any scale, as parvell.exe is.
set(CPACK_NSIS_DEFINES [=[Target amd64-unicode
BrandingText "Parvell 股票计算器 @VERSION@"
ManifestDPIAwareness PerMonitorV2
!uninstfinalize '"@SIGN@" "%1"' = 0
!finalize '"@SIGN@" "%1"' = 0]=])
string(REPLACE "@SIGN@" "${_parvell_sign}" CPACK_NSIS_DEFINES "${CPACK_NSIS_DEFINES}")
string(REPLACE "@VERSION@" "${PROJECT_VERSION}" CPACK_NSIS_DEFINES "${CPACK_NSIS_DEFINES}")
# parvell.exe is stripped when it is linked and signed before it is packed: stripping it again
# would break the signature.
set(CPACK_STRIP_FILES OFF)
