// Windows only: the window's frame placed by what Windows reports of it.
#pragma once

#include <QWidget>

namespace shell {

// The frame as the user sees it, in the screen's pixels: on Windows 10 and 11 the bounds the
// desktop window manager draws, without the invisible resize borders that GetWindowRect adds
// (it reports them only for a window that has been shown); where it reports none, as under Wine,
// GetWindowRect, which is then what is drawn.
QRect VisibleFrame(const QWidget& window);

// Moves the shown WINDOW so that its visible frame is in the middle of the primary screen; where
// that reaches past the work area, into it, its top left corner first, so that the title bar
// can be reached. Qt places a frame by margins of its own, which assume resize borders of the
// full width on every framed window and so put a fixed frame a few pixels off (four to the left
// under Wine, where there are none).
void CentreVisibleFrame(QWidget& window);

}  // namespace shell
