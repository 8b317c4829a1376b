#include "tests/support/paste_route.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace testsupport {
namespace {

void ClickInto(QLineEdit& box) {
  QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.rect().center());
}

bool PasteFromMenu(QLineEdit& box) {
  QMenu* menu = OpenContextMenu(box);
  QAction* paste = menu != nullptr ? MenuAction(*menu, QStringLiteral("&Paste")) : nullptr;
  if (paste == nullptr) {
    return false;
  }
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
  return true;
}

}  // namespace

bool Offers(PasteRoute route) {
  return route != PasteRoute::MiddleClick || QGuiApplication::clipboard()->supportsSelection();
}

bool PasteBy(PasteRoute route, QLineEdit& box, const QString& text) {
  QClipboard& clipboard = *QGuiApplication::clipboard();
  switch (route) {
    case PasteRoute::CtrlV:
      ClickInto(box);
      clipboard.setText(text);
      // As X11 delivers it: the key V with the control character 0x16 as its text.
      QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_V, QStringLiteral("\x16"),
                          Qt::ControlModifier);
      return true;
    case PasteRoute::ShiftInsert:
      ClickInto(box);
      clipboard.setText(text);
      QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
      return true;
    case PasteRoute::Menu:
      ClickInto(box);
      clipboard.setText(text);
      return PasteFromMenu(box);
    case PasteRoute::MiddleClick:
      clipboard.setText(text, QClipboard::Selection);
      QTest::mouseClick(&box, Qt::MiddleButton, Qt::NoModifier, box.rect().center());
      return true;
    case PasteRoute::Drop:
      return Drop(box, text);
    case PasteRoute::InputMethod: {
      ClickInto(box);
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QCoreApplication::sendEvent(&box, &commit);
      return true;
    }
  }
  return false;
}

QMenu* OpenContextMenu(QLineEdit& box) {
  QTest::mouseClick(box.window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                    box.mapTo(box.window(), box.rect().center()));
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* MenuAction(const QMenu& menu, const QString& caption) {
  for (QAction* action : menu.actions()) {
    if (action->text().startsWith(caption)) {
      return action;
    }
  }
  return nullptr;
}

bool Drop(QLineEdit& box, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPoint at = box.rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &enter);
  if (!enter.isAccepted()) {
    return false;
  }
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &move);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &drop);
  return drop.isAccepted();
}

}  // namespace testsupport
