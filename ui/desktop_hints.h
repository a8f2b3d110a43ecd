#pragma once

class QWidget;

namespace quillora {

// Asks an X11 desktop, each time `window` is shown and before it is mapped,
// to give it no taskbar button (_NET_WM_STATE_SKIP_TASKBAR) and no minimise
// (the toolbar window type ahead of the types Qt gives it: window managers
// such as openbox ignore the Motif hint against minimising, but offer no
// minimise for a toolbar). Does nothing on platforms other than xcb.
void InstallDesktopHints(QWidget& window);

}  // namespace quillora
