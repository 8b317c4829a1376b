// How screen readers see the window's own control kinds where Qt's defaults fall short.
#pragma once

namespace shell {

// Makes self-drawn labels static text that reads out what they show, radio boxes radio buttons,
// lets the combo box keep its accessible name on every platform, and hangs every control that the
// window lays over a section's frame from that frame. Has to run before the first control is
// built; running it again changes nothing.
void InstallAccessibleInterfaces();

}  // namespace shell
