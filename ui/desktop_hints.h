#pragma once

class QWidget;

namespace quillora {

// Keeps `window` a fixed window that cannot be lost, on any desktop:
// - on X11, each time it is shown and before it is mapped, it asks for no
//   taskbar button (_NET_WM_STATE_SKIP_TASKBAR) and, through the Motif hints,
//   for moving and closing alone: no resizing, minimising or maximising;
//   under openbox, which grants minimise to every window but a toolbar and
//   ignores the Motif hint against it, it lists the toolbar type first;
// - wherever a window manager still minimises, maximises or fills the screen
//   with it (its own keys, a pager, a script), it comes straight back as it
//   was, since without a taskbar button nothing would bring it back.
void InstallDesktopHints(QWidget& window);

}  // namespace quillora
