#include "ui/desktop_hints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#if QUILLORA_HAVE_XCB
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace quillora {
namespace {

#if QUILLORA_HAVE_XCB

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const XcbReply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(connection,
                            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                            nullptr),
      &std::free);
  return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<xcb_atom_t> AtomList(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  const XcbReply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr),
      &std::free);
  if (reply == nullptr || reply->format != 32 || reply->type != XCB_ATOM_ATOM) return {};
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  return {atoms, atoms + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t)};
}

void SetAtomList(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                 const std::vector<xcb_atom_t>& atoms) {
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(atoms.size()), atoms.data());
}

// Qt's xcb window keeps the states it finds on an unmapped window when it
// adds its own at the map, and writes the window type only when its flags
// change, so both survive the show that follows.
void ApplyHints(QWidget& window) {
  // The offscreen platform answers for X11 too, with no connection.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.winId());

  const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
  const xcb_atom_t skipTaskbar = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  std::vector<xcb_atom_t> states = AtomList(connection, id, state);
  if (std::find(states.begin(), states.end(), skipTaskbar) == states.end()) states.push_back(skipTaskbar);
  SetAtomList(connection, id, state, states);

  const xcb_atom_t type = Atom(connection, "_NET_WM_WINDOW_TYPE");
  const xcb_atom_t toolbar = Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR");
  std::vector<xcb_atom_t> types = AtomList(connection, id, type);
  std::erase(types, toolbar);
  types.insert(types.begin(), toolbar);
  SetAtomList(connection, id, type, types);
  xcb_flush(connection);
}

#else

void ApplyHints(QWidget&) {}

#endif

class DesktopHints final : public QObject {
 public:
  explicit DesktopHints(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The show event comes after the native window is made and before it
    // is mapped; a window manager drops the states of a withdrawn window,
    // so they are set again at every show.
    if (watched == &window_ && event->type() == QEvent::Show && !event->spontaneous()) ApplyHints(window_);
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void InstallDesktopHints(QWidget& window) { new DesktopHints(window); }

}  // namespace quillora
