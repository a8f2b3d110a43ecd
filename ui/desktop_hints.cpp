#include "ui/desktop_hints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#if QUILLORA_HAVE_XCB
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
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

// The atoms of `names`, asked for together: one wait on the server, not one
// per name.
template <std::size_t N>
std::array<xcb_atom_t, N> Atoms(xcb_connection_t* connection, const std::array<const char*, N>& names) {
  std::array<xcb_intern_atom_cookie_t, N> cookies{};
  for (std::size_t i = 0; i < N; ++i) {
    cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
  }
  std::array<xcb_atom_t, N> atoms{};
  for (std::size_t i = 0; i < N; ++i) {
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr),
                                                  &std::free);
    atoms[i] = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }
  return atoms;
}

xcb_get_property_cookie_t AskAtomList(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  return xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
}

std::vector<xcb_atom_t> AtomList(xcb_connection_t* connection, xcb_get_property_cookie_t asked) {
  const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, asked, nullptr), &std::free);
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
// change, so both survive the show that follows. The requests go out in two
// batches, so a show waits on the server twice rather than six times.
void ApplyHints(QWidget& window) {
  // The offscreen platform answers for X11 too, with no connection.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.winId());

  const auto [state, skipTaskbar, type, toolbar] =
      Atoms<4>(connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_WINDOW_TYPE",
                            "_NET_WM_WINDOW_TYPE_TOOLBAR"});
  const xcb_get_property_cookie_t askedStates = AskAtomList(connection, id, state);
  const xcb_get_property_cookie_t askedTypes = AskAtomList(connection, id, type);

  std::vector<xcb_atom_t> states = AtomList(connection, askedStates);
  if (std::find(states.begin(), states.end(), skipTaskbar) == states.end()) states.push_back(skipTaskbar);
  SetAtomList(connection, id, state, states);

  std::vector<xcb_atom_t> types = AtomList(connection, askedTypes);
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
