# parvell-<version>-win64.exe, an installer with a Start-menu entry in Chinese, the icon and an
# uninstaller; and parvell-<version>-win64.zip, which holds parvell.exe alone.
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
set(CPACK_NSIS_URL_INFO_ABOUT "${CPACK_PACKAGE_HOMEPAGE_URL}")
# The values below reach the NSIS script as written here, quotes and backslashes included.
set(CPACK_VERBATIM_VARIABLES ON)
# A 64-bit installer, as the program is, and a Unicode one: the generated script is UTF-8, and an
# ANSI installer would mangle the Chinese names. The uninstaller, once made, and the installer are
# signed where packaging/windows/build was given a certificate (packaging/windows/sign).
set(_parvell_sign "${CMAKE_CURRENT_LIST_DIR}/windows/sign")
set(CPACK_NSIS_DEFINES [=[Target amd64-unicode
!uninstfinalize '"@SIGN@" "%1"' = 0
!finalize '"@SIGN@" "%1"' = 0]=])
string(REPLACE "@SIGN@" "${_parvell_sign}" CPACK_NSIS_DEFINES "${CPACK_NSIS_DEFINES}")
# parvell.exe is stripped when it is linked and signed before it is packed: stripping it again
# would break the signature.
set(CPACK_STRIP_FILES OFF)
