// The ways a user pastes into an edit box, each through the events a user's action sends; shared
// by the edit box tests and the paste benchmark.
#pragma once

#include <QString>

class QAction;
class QLineEdit;
class QMenu;

namespace testsupport {

enum class PasteRoute { CtrlV, ShiftInsert, Menu, MiddleClick, Drop, InputMethod };

struct PasteRouteName {
  PasteRoute route;
  const char* name;
};

inline constexpr PasteRouteName kPasteRoutes[] = {
    {PasteRoute::CtrlV, "ctrl_v"}, {PasteRoute::ShiftInsert, "shift_insert"},
    {PasteRoute::Menu, "menu"},    {PasteRoute::MiddleClick, "middle_click"},
    {PasteRoute::Drop, "drop"},    {PasteRoute::InputMethod, "input_method"}};

// Whether the platform offers the route: a middle click needs an X selection.
bool Offers(PasteRoute route);

// Pastes `text` into the box by the route: a click into the box first, except for a drop, which
// gives no focus by itself, and a middle click, whose click is the paste. False when a step of it
// failed (no menu, no paste in it, the drop refused).
bool PasteBy(PasteRoute route, QLineEdit& box, const QString& text);

// A right click on the window at the box's centre, which the window turns into the box's context
// menu event as for a user; the menu that pops up, or null.
QMenu* OpenContextMenu(QLineEdit& box);

// The menu's action whose (untranslated) text starts with `caption`, or null.
QAction* MenuAction(const QMenu& menu, const QString& caption);

// Text dragged from elsewhere and dropped at the box's centre; whether the box took it.
bool Drop(QLineEdit& box, const QString& text);

}  // namespace testsupport
