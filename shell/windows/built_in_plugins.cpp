#include "shell/windows/built_in_plugins.h"

#include <QCoreApplication>

namespace shell {

void UseOnlyBuiltInPlugins() {
  QCoreApplication::setLibraryPaths({});
}

}  // namespace shell
