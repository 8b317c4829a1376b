// Keeps a window of fixed size normal when it is asked to be maximised or full screen all the same.
#pragma once

class QWidget;

namespace shell {

// Where the compositor draws no title bar (Weston, GNOME's Wayland session), Qt draws its own and
// offers a maximise button on it whatever the window's flags say; window managers offer full
// screen to any normal window, and a compositor or window manager may apply either unasked. The
// compositor configures the window at its maximised size, and one that checks the answer (Weston)
// ends the program's connection when the window keeps its fixed size. Attached to the window,
// this lets it take the size it is given while maximised, asks at once to be normal again, and
// fixes the size once no answer to a request can still be on its way.
void RefuseMaximiseAndFullScreen(QWidget& window);

}  // namespace shell
