// Keeps a window of fixed size normal when it is asked to be maximised all the same.
#pragma once

class QWidget;

namespace shell {

// Where the compositor draws no title bar (Weston, GNOME's Wayland session), Qt draws its own and
// offers a maximise button on it whatever the window's flags say. The compositor then configures
// the window at its maximised size, and one that checks the answer (Weston) ends the program's
// connection when the window keeps its fixed size. Attached to the window, this lets it take the
// size the compositor gives while maximised and asks at once to be normal again; the fixed size
// returns with the normal state.
void RefuseMaximise(QWidget& window);

}  // namespace shell
