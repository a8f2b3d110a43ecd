#include "ui/desktop_hints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#if QUILLORA_HAVE_XCB
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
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

xcb_get_property_cookie_t AskProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type) {
  return xcb_get_property(connection, 0, window, property, type, 0, 1024);
}

// The reply to `asked`; none for a window that has gone (an error taken
// here rather than reported as the connection's).
XcbReply<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_get_property_cookie_t asked) {
  xcb_generic_error_t* error = nullptr;
  XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, asked, &error), &std::free);
  std::free(error);
  return reply;
}

// The 32-bit values of a property of `type` (atoms, windows), or none.
std::vector<std::uint32_t> Values(xcb_connection_t* connection, xcb_get_property_cookie_t asked, xcb_atom_t type) {
  const auto reply = Property(connection, asked);
  if (reply == nullptr || reply->format != 32 || reply->type != type) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / sizeof(std::uint32_t)};
}

bool TextIs(xcb_connection_t* connection, xcb_get_property_cookie_t asked, std::string_view expected) {
  const auto reply = Property(connection, asked);
  if (reply == nullptr || reply->format != 8) return false;
  const std::string_view text(static_cast<const char*>(xcb_get_property_value(reply.get())),
                              static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
  return text == expected;
}

void SetValues(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
               const std::vector<std::uint32_t>& values) {
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                      static_cast<std::uint32_t>(values.size()), values.data());
}

// The Motif window manager hints: which fields count, the functions the
// window manager may offer, and the decorations it draws.
constexpr std::uint32_t kMotifFunctionsAndDecorations = 1 | 2;
constexpr std::uint32_t kMotifMoveAndClose = 4 | 32;
constexpr std::uint32_t kMotifBorderTitleAndMenu = 2 | 8 | 16;

// Qt keeps the states it finds on an unmapped window when it adds its own
// at the map, and writes the window type and the Motif hints only when its
// flags change, so all three survive the show that follows. The requests go
// out in three batches, so a show waits on the server three times.
void ApplyHints(QWidget& window) {
  // The offscreen platform answers for X11 too, with no connection.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

  const auto [state, skipTaskbar, type, toolbar, wmCheck, wmName, utf8, motif] =
      Atoms<8>(connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_WINDOW_TYPE",
                            "_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME",
                            "UTF8_STRING", "_MOTIF_WM_HINTS"});
  const xcb_get_property_cookie_t askedStates = AskProperty(connection, id, state, XCB_ATOM_ATOM);
  const xcb_get_property_cookie_t askedTypes = AskProperty(connection, id, type, XCB_ATOM_ATOM);
  const xcb_get_property_cookie_t askedCheck = AskProperty(connection, root, wmCheck, XCB_ATOM_WINDOW);
  std::vector<std::uint32_t> states = Values(connection, askedStates, XCB_ATOM_ATOM);
  std::vector<std::uint32_t> types = Values(connection, askedTypes, XCB_ATOM_ATOM);
  const std::vector<std::uint32_t> check = Values(connection, askedCheck, XCB_ATOM_WINDOW);
  // The window manager names itself on the window that the root points to.
  const bool openbox =
      !check.empty() && TextIs(connection, AskProperty(connection, check[0], wmName, utf8), "Openbox");

  if (std::find(states.begin(), states.end(), skipTaskbar) == states.end()) states.push_back(skipTaskbar);
  SetValues(connection, id, state, XCB_ATOM_ATOM, states);

  // No standard hint takes minimise away under openbox: of the types that
  // keep a title bar, it refuses minimise to toolbars alone. Elsewhere a
  // toolbar loses its title bar and close box (metacity) or stays above
  // every window (fluxbox), so Qt's own types stand there.
  std::erase(types, toolbar);
  if (openbox) types.insert(types.begin(), toolbar);
  SetValues(connection, id, type, XCB_ATOM_ATOM, types);

  // Qt offers resizing to a window of fixed size, and some window managers
  // then offer to maximise it or fill the screen with it.
  const bool titled = !window.windowFlags().testFlag(Qt::FramelessWindowHint);
  SetValues(connection, id, motif, motif,
            {kMotifFunctionsAndDecorations, kMotifMoveAndClose, titled ? kMotifBorderTitleAndMenu : 0, 0, 0});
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
    if (watched != &window_) return false;
    // The show event comes after the native window is made and before it
    // is mapped; a window manager drops the states of a withdrawn window,
    // so they are set again at every show.
    if (event->type() == QEvent::Show && !event->spontaneous()) ApplyHints(window_);
    // Brought back once the window manager is done with the change, so
    // that the new state does not cross the one it is still reporting.
    if (event->type() == QEvent::WindowStateChange && (window_.windowState() & kLost) != 0) {
      QTimer::singleShot(0, &window_, [this] {
        if ((window_.windowState() & kLost) != 0) window_.showNormal();
      });
    }
    return false;
  }

 private:
  static constexpr Qt::WindowStates kLost = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
  QWidget& window_;
};

}  // namespace

void InstallDesktopHints(QWidget& window) { new DesktopHints(window); }

}  // namespace quillora
