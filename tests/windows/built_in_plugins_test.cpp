// Where Qt looks for plugin DLLs in a program that start-up has set up: not in the program's
// folder, where a downloads folder could offer a platforms\ or styles\ subfolder of DLLs.
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>

#include "shell/startup.h"

namespace shell {
namespace {

QStringList& FoldersSearched() {
  static QStringList folders;
  return folders;
}

// Qt's plugin loader says which folder it searches in its debug messages.
void CollectSearchedFolders(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (message.startsWith(QStringLiteral("checking directory path"))) {
    FoldersSearched().append(message);
  }
}

TEST(BuiltInPluginsTest, StartUpLeavesQtNoFolderToSearchForPlugins) {
  QLoggingCategory::setFilterRules(QStringLiteral("qt.core.plugin.factoryloader.debug=true"));
  qInstallMessageHandler(CollectSearchedFolders);
  StartupSeams seams;
  seams.runEventLoop = [] {
    // A style by a name nothing built in has: found only in a folder, if Qt searched any.
    delete QStyleFactory::create(QStringLiteral("planted"));
    return 0;
  };
  int argc = 1;
  char name[] = "built_in_plugins_test";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(shell::Run(argc, argv, seams), 0);
  qInstallMessageHandler(nullptr);
  EXPECT_TRUE(FoldersSearched().isEmpty()) << FoldersSearched().join(u'\n').toStdString();
}

}  // namespace
}  // namespace shell
