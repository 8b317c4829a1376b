# Install rules: the program, and on freedesktop systems its menu entry, AppStream metainfo and
# icons in the hicolor theme, all named after the application id.
include(GNUInstallDirs)

# On Windows parvell.exe stands at the top of its folder, as a portable program does.
if(WIN32)
  set(_parvell_runtime_destination .)
else()
  set(_parvell_runtime_destination "${CMAKE_INSTALL_BINDIR}")
endif()
install(TARGETS parvell
  RUNTIME DESTINATION "${_parvell_runtime_destination}"
  BUNDLE DESTINATION .)

# The licence beside the program: on Windows with the notices of what parvell.exe links statically
# (written from the linker's map, CMakeLists.txt); on Linux as Debian's copyright file, which
# points to the GPL text every Debian system has.
if(WIN32)
  install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" "${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt"
    DESTINATION .)
endif()

if(UNIX AND NOT APPLE)
  install(FILES "${CMAKE_CURRENT_LIST_DIR}/linux/copyright"
    DESTINATION "${CMAKE_INSTALL_DOCDIR}")
  set(_parvell_linux "${CMAKE_CURRENT_LIST_DIR}/linux")
  set(_parvell_icons "${PROJECT_SOURCE_DIR}/shell/icons")
  install(FILES "${_parvell_linux}/${PARVELL_APP_ID}.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${_parvell_linux}/${PARVELL_APP_ID}.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
  foreach(size IN ITEMS 32 48 64)
    install(FILES "${_parvell_icons}/parvell-${size}.png"
      DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
      RENAME "${PARVELL_APP_ID}.png")
  endforeach()
  install(FILES "${_parvell_icons}/parvell.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
    RENAME "${PARVELL_APP_ID}.svg")
endif()
