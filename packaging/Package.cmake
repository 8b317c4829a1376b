# `cmake --build <dir> --target package` (or cpack in <dir>): the Debian package on Linux, the
# installer and the portable zip on Windows. What every package says of the program:
set(CPACK_PACKAGE_NAME parvell)
set(CPACK_PACKAGE_VENDOR Parvell)
set(CPACK_PACKAGE_CONTACT "Parvell developers <dev@parvell.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://parvell.example/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "calculator of limit prices, profit and loss and position cost for share traders")
set(CPACK_STRIP_FILES ON)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  include("${CMAKE_CURRENT_LIST_DIR}/DebianPackage.cmake")
elseif(WIN32)
  include("${CMAKE_CURRENT_LIST_DIR}/WindowsPackage.cmake")
endif()
include(CPack)
