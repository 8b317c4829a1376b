// The image's load configuration. Its DependentLoadFlags make the loader look for every DLL the
// program imports in the system folder only (Windows 10 1607 and later): without it, Windows
// looks in the program's folder first, and a version.dll or dwmapi.dll left beside parvell.exe in
// a downloads folder would run inside Parvell.
//
// The linker keeps it because parvell's link asks for the symbol; packaging/windows/
// set_load_config.py points the image's directory at the section, as the binutils of Debian 12
// does not.
#include <windows.h>

namespace {

constexpr IMAGE_LOAD_CONFIG_DIRECTORY64 LoadConfig() {
  IMAGE_LOAD_CONFIG_DIRECTORY64 config{};
  config.Size = sizeof config;
  // DependentLoadFlags: the field's name in the Windows SDK; MinGW's header still calls it
  // Reserved1.
  config.Reserved1 = LOAD_LIBRARY_SEARCH_SYSTEM32;
  return config;
}

}  // namespace

extern "C" {
extern const IMAGE_LOAD_CONFIG_DIRECTORY64 _load_config_used;
__attribute__((section(".ldcfg"))) constinit const IMAGE_LOAD_CONFIG_DIRECTORY64 _load_config_used =
    LoadConfig();
}
