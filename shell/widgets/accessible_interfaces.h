// How screen readers see the window's own control kinds where Qt's defaults fall short.
#pragma once

class QAccessibleInterface;
class QWidget;

namespace shell {

// Makes self-drawn labels static text that reads out what they show, radio boxes radio buttons,
// lets the combo box keep its accessible name on every platform, and hangs every control laid
// over a frame from its parent, the frame's, from that frame. Has to run before the first control
// is built; running it again changes nothing.
void InstallAccessibleInterfaces();

// The interface of a window that lays its controls over frames: a window to screen readers, whose
// children are the frames and the controls outside them. For the window's own factory.
QAccessibleInterface* NewFramedWindowInterface(QWidget* window);

}  // namespace shell
