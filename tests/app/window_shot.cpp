// window_shot: saves what an X window shows as a PNG file.
//
//   window_shot WINDOW_ID FILE
//
// WINDOW_ID as printed by map_probe (0x...). Exit status 0 when the file was written.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  // The window is another program's on the X server, whatever platform the caller's Qt uses.
  qputenv("QT_QPA_PLATFORM", "xcb");
  const QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fputs("usage: window_shot WINDOW_ID FILE\n", stderr);
    return 1;
  }
  const QPixmap shot =
      QGuiApplication::primaryScreen()->grabWindow(std::strtoull(argv[1], nullptr, 0));
  if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fputs("window_shot: cannot read the window or write the file\n", stderr);
    return 1;
  }
  return 0;
}
