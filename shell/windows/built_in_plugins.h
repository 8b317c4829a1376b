// Windows with a static Qt: Qt's plugins come from the program itself and from nowhere else.
#pragma once

namespace shell {

// Before the application object: by default Qt also loads plugin DLLs from subfolders of the
// program's folder (platforms\, styles\, imageformats\ ...), and from where a qt.conf beside the
// program points, in preference to the plugins linked in. From a downloads folder, that would
// run whatever DLL lies in such a subfolder.
void UseOnlyBuiltInPlugins();

}  // namespace shell
