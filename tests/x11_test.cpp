// The windows on a real X server under each common window manager: an Xvfb
// of the test's own on a free display, and the manager of each case. Reads
// what the manager made of each window and drives it as a user or a pager
// does, with real keys through the XTEST extension.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/fake_form.h"
#include "tests/support/gui_helpers.h"
#include "ui/program.h"

inline void PrintTo(const QRect& r, std::ostream* out) {
  *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
inline void PrintTo(const QSize& s, std::ostream* out) { *out << s.width() << "x" << s.height(); }

namespace quillora {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- processes

// A child process that the test started, with whatever it started in turn
// (it leads a process group of its own), stopped again at the end.
class Child {
 public:
  Child() = default;
  explicit Child(pid_t pid) : pid_(pid) {}
  Child(Child&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}
  Child& operator=(Child&& other) noexcept {
    std::swap(pid_, other.pid_);
    return *this;
  }
  ~Child() { stop(); }

  [[nodiscard]] pid_t pid() const { return pid_; }
  [[nodiscard]] bool running() {
    if (pid_ <= 0) return false;
    if (waitpid(pid_, &status_, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
  }
  // The exit code once it has ended by itself within `ms`; nothing otherwise.
  [[nodiscard]] std::optional<int> exitCode(int ms) {
    for (int waited = 0; running() && waited < ms; waited += 20) QTest::qWait(20);
    if (running() || !WIFEXITED(status_)) return std::nullopt;
    return WEXITSTATUS(status_);
  }
  void stop() {
    if (pid_ <= 0) return;
    kill(-pid_, SIGTERM);
    for (int i = 0; i < 100 && running(); ++i) usleep(20000);
    if (running()) kill(-pid_, SIGKILL);
    if (pid_ > 0) waitpid(pid_, &status_, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int status_ = 0;
};

// Whether `program` is on PATH.
bool Installed(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "";
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const fs::path dir = dirs.substr(start, end - start);
    if (!dir.empty() && access((dir / program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// The test command installs the server and the managers and sets this, so
// that nothing can pass by skipping there.
bool Required() { return std::getenv("QUILLORA_X11_REQUIRED") != nullptr; }

std::string Tail(const fs::path& log) {
  std::ifstream in(log);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (text.size() > 1500) text = "..." + text.substr(text.size() - 1500);
  return text.empty() ? "(it wrote nothing)" : text;
}

// Starts `argv` with its output in `log` and `env` added to the environment;
// `keepFd` stays open in the child.
Child Spawn(std::vector<std::string> argv, const fs::path& log,
            const std::vector<std::pair<std::string, std::string>>& env = {}, int keepFd = -1) {
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    // Ends with the test, also when the test dies without cleaning up.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::freopen("/dev/null", "r", stdin);
    std::freopen(log.c_str(), "a", stdout);
    std::freopen(log.c_str(), "a", stderr);
    for (int fd = 3; fd < 1024; ++fd) {
      if (fd != keepFd) close(fd);
    }
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> args;
    for (std::string& arg : argv) args.push_back(arg.data());
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  return Child(pid);
}

// ---------------------------------------------------------------- the server

// The X server of this test process, and why there is none when there is
// none: a failure, or a skip on a machine that lacks Xvfb by choice.
struct XServer {
  Child process;
  std::string display;
  std::string failure;
  std::string skip;
  testing::TempFolder files;  // logs, and a home for the managers' settings
};

XServer& Server() {
  static XServer server;
  return server;
}

// Finds a free display itself, well away from :0 and the numbers a desktop
// takes, and tries the next when another test takes one first.
void StartXvfb() {
  XServer& server = Server();
  if (!Installed("Xvfb")) {
    (Required() ? server.failure : server.skip) = "Xvfb is not installed (Debian package xvfb)";
    return;
  }
  const fs::path log = server.files / "Xvfb.log";
  const int first = 100 + static_cast<int>(getpid() % 400);
  for (int number = first; number < first + 64; ++number) {
    const std::string n = std::to_string(number);
    if (fs::exists("/tmp/.X" + n + "-lock") || fs::exists("/tmp/.X11-unix/X" + n)) continue;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) break;
    // Xvfb writes the display's number once it takes connections.
    Child xvfb = Spawn({"Xvfb", ":" + n, "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                        "1024x768x24", "-nolisten", "tcp"},
                       log, {}, pipeFds[1]);
    close(pipeFds[1]);
    std::string ready;
    pollfd wait{pipeFds[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, 10000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') ready += c;
    close(pipeFds[0]);
    if (ready == n) {
      server.process = std::move(xvfb);
      server.display = ":" + n;
      return;
    }
  }
  server.failure = "Xvfb did not start on any free display. It said:\n" + Tail(log);
}

// ---------------------------------------------------------------- X11 reads

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* Connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root; }

xcb_atom_t Atom(const char* name) {
  const XcbReply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(Connection(), xcb_intern_atom(Connection(), 0, std::strlen(name), name), nullptr),
      &std::free);
  return reply ? reply->atom : 0;
}

XcbReply<xcb_get_property_reply_t> Property(xcb_window_t window, const char* property,
                                            xcb_atom_t type = XCB_GET_PROPERTY_TYPE_ANY) {
  xcb_connection_t* c = Connection();
  xcb_generic_error_t* error = nullptr;
  XcbReply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, Atom(property), type, 0, 1024), &error),
      &std::free);
  std::free(error);
  return reply;
}

std::vector<std::uint32_t> Values(xcb_window_t window, const char* property) {
  const auto reply = Property(window, property);
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

std::string TextProperty(xcb_window_t window, const char* property) {
  const auto reply = Property(window, property);
  if (!reply || reply->format != 8) return {};
  return {static_cast<const char*>(xcb_get_property_value(reply.get())),
          static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

// The atoms of an ATOM-list property, by name.
std::vector<std::string> AtomNames(xcb_window_t window, const char* property) {
  xcb_connection_t* c = Connection();
  std::vector<std::string> names;
  for (const std::uint32_t atom : Values(window, property)) {
    const XcbReply<xcb_get_atom_name_reply_t> name(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr),
                                                   &std::free);
    if (name) names.emplace_back(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
  }
  return names;
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// ICCCM's WM_STATE: 1 shown, 3 minimised, 0 when the manager has not (or
// no longer) taken the window on.
std::uint32_t WmState(xcb_window_t window) {
  const auto state = Values(window, "WM_STATE");
  return state.empty() ? 0 : state[0];
}

bool Viewable(xcb_window_t window) {
  xcb_connection_t* c = Connection();
  const XcbReply<xcb_get_window_attributes_reply_t> reply(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
  return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

QRect Place(xcb_window_t window) {
  xcb_connection_t* c = Connection();
  const XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr),
                                                    &std::free);
  const XcbReply<xcb_translate_coordinates_reply_t> origin(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, Root(), 0, 0), nullptr), &std::free);
  if (!geometry || !origin) return {};
  return {origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

// The height of the title bar and frame above the window; 0 without one.
std::uint32_t FrameTop(xcb_window_t window) {
  const auto extents = Values(window, "_NET_FRAME_EXTENTS");
  return extents.size() == 4 ? extents[2] : 0;
}

xcb_window_t InputFocus() {
  xcb_connection_t* c = Connection();
  const XcbReply<xcb_get_input_focus_reply_t> reply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr),
                                                    &std::free);
  return reply ? reply->focus : xcb_window_t{XCB_NONE};
}

// Where `window` stands among the root's children, bottom first: the place
// of the frame that the manager put it in.
int StackingPlace(xcb_window_t window) {
  xcb_connection_t* c = Connection();
  for (xcb_window_t w = window; w != XCB_NONE;) {
    const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &std::free);
    if (!tree) return -1;
    if (tree->parent == Root()) {
      const XcbReply<xcb_query_tree_reply_t> top(xcb_query_tree_reply(c, xcb_query_tree(c, Root()), nullptr),
                                                 &std::free);
      const xcb_window_t* children = xcb_query_tree_children(top.get());
      for (int i = 0; i < xcb_query_tree_children_length(top.get()); ++i) {
        if (children[i] == w) return i;
      }
      return -1;
    }
    w = tree->parent;
  }
  return -1;
}

// ---------------------------------------------------------------- X11 asks

// A request to the manager about `window`, sent as a pager or a script
// sends it.
void AskManager(xcb_window_t window, const char* message, std::array<std::uint32_t, 5> data) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = Atom(message);
  std::copy(data.begin(), data.end(), event.data.data32);
  xcb_send_event(Connection(), 0, Root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(Connection());
}

constexpr std::uint32_t kIconicState = 3;
constexpr std::uint32_t kAddState = 1;
constexpr std::uint32_t kFromPager = 2;

// Keys pressed on the keyboard, through XTEST: the window manager sees
// them as a user's.
xcb_keycode_t Keycode(xcb_keysym_t keysym) {
  xcb_connection_t* c = Connection();
  const xcb_setup_t* setup = xcb_get_setup(c);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  const XcbReply<xcb_get_keyboard_mapping_reply_t> map(
      xcb_get_keyboard_mapping_reply(
          c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<std::uint8_t>(count)), nullptr),
      &std::free);
  if (!map) return 0;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
  for (int i = 0; i < count; ++i) {
    if (syms[i * map->keysyms_per_keycode] == keysym) return static_cast<xcb_keycode_t>(setup->min_keycode + i);
  }
  return 0;
}

// Presses the keys in order and lets them go in reverse, as a chord.
void Press(std::initializer_list<xcb_keysym_t> keysyms) {
  xcb_connection_t* c = Connection();
  std::vector<xcb_keycode_t> codes;
  for (const xcb_keysym_t keysym : keysyms) codes.push_back(Keycode(keysym));
  for (const xcb_keycode_t code : codes) xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  for (auto it = codes.rbegin(); it != codes.rend(); ++it) {
    xcb_test_fake_input(c, XCB_KEY_RELEASE, *it, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  }
  xcb_flush(c);
  QTest::qWait(50);
}

constexpr xcb_keysym_t kKeyA = 0x61, kKeyC = 0x63, kKeyT = 0x74, kReturn = 0xff0d, kAltL = 0xffe9;
constexpr xcb_keysym_t kF4 = 0xffc1, kF9 = 0xffc6, kF10 = 0xffc7, kF11 = 0xffc8;

bool Within(const std::function<bool()>& holds, int ms = 5000) { return QTest::qWaitFor(holds, ms); }

// ---------------------------------------------------------------- managers

// fluxbox sets the style's wallpaper through a helper that is seldom there,
// and says so in a window of its own that takes the keys; the overlay that
// it reads over every style tells it to leave the wallpaper.
void WriteFluxboxSettings(const fs::path& home) {
  fs::create_directories(home / ".fluxbox");
  std::ofstream(home / ".fluxbox" / "overlay") << "background: none\n";
}

struct Manager {
  const char* name;
  const char* program;  // what must be installed, and its Debian package
  const char* package;
  std::vector<std::string> command;
  void (*prepare)(const fs::path& home) = nullptr;  // settings it needs, in its home
};

void PrintTo(const Manager& manager, std::ostream* out) { *out << manager.name; }

const Manager kManagers[] = {
    {"openbox", "openbox", "openbox", {"openbox", "--sm-disable"}},
    {"metacity", "metacity", "metacity", {"metacity", "--sm-disable"}},
    // xfwm4 reads its settings from xfconf over D-Bus: a session bus of its
    // own, which ends with it.
    {"xfwm4", "xfwm4", "xfwm4, xfconf and dbus-daemon",
     {"dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable"}},
    {"fluxbox", "fluxbox", "fluxbox", {"fluxbox"}, WriteFluxboxSettings},
    {"icewm", "icewm", "icewm", {"icewm"}},
};

class X11Test : public ::testing::TestWithParam<Manager> {
 protected:
  void SetUp() override {
    const XServer& server = Server();
    if (!server.failure.empty()) FAIL() << server.failure;
    if (!server.skip.empty()) GTEST_SKIP() << server.skip << "; ./test.sh installs it";
    const Manager& manager = GetParam();
    if (!Installed(manager.program)) {
      const std::string why = std::string(manager.program) + " is not installed (Debian package " +
                              manager.package + "); ./test.sh installs it";
      if (Required()) FAIL() << why;
      GTEST_SKIP() << why;
    }
    ASSERT_NO_FATAL_FAILURE(StartManager(manager));
  }

  void TearDown() override {
    program_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    manager_.stop();
  }

  // Starts the manager on the server and waits until it manages windows: it
  // names itself on the root window before its event loop runs, and a map
  // request that reaches it in between can sit unread until some other
  // event wakes it, so a probe window is mapped and the root touched until
  // the manager has taken the probe on.
  void StartManager(const Manager& manager) {
    xcb_connection_t* c = Connection();
    const xcb_window_t root = Root();
    // A manager that ended before leaves its name behind.
    xcb_delete_property(c, root, Atom("_NET_SUPPORTING_WM_CHECK"));
    xcb_flush(c);

    const fs::path home = Server().files.path() / manager.name;
    fs::create_directories(home);
    if (manager.prepare != nullptr) manager.prepare(home);
    // Whatever a manager writes of its own settings goes to this home.
    log_ = Server().files.path() / (std::string(manager.name) + ".log");
    manager_ = Spawn(manager.command, log_,
                     {{"HOME", home.string()},
                      {"XDG_CONFIG_HOME", (home / ".config").string()},
                      {"XDG_CACHE_HOME", (home / ".cache").string()},
                      {"XDG_DATA_HOME", (home / ".local/share").string()}});

    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const auto cleanUp = qScopeGuard([&] {
      xcb_destroy_window(c, probe);
      xcb_delete_property(c, root, Atom("_QUILLORA_TEST_NUDGE"));
      xcb_flush(c);
    });
    bool named = false;
    bool managed = false;
    for (std::uint32_t i = 0; i < 750 && !managed && manager_.running(); ++i) {
      if (!named && !Values(root, "_NET_SUPPORTING_WM_CHECK").empty()) {
        named = true;
        xcb_map_window(c, probe);
      }
      if (named) {
        managed = WmState(probe) != 0;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, Atom("_QUILLORA_TEST_NUDGE"), XCB_ATOM_CARDINAL, 32,
                            1, &i);
        xcb_flush(c);
      }
      if (!managed) QTest::qWait(20);
    }
    ASSERT_TRUE(managed) << manager.name << (manager_.running() ? " did not take a window on within 15 s"
                                                                  : " ended")
                         << ". It said:\n"
                         << Tail(log_);
  }

  // Starts the program on its splash window, as the manager shows it.
  xcb_window_t ShowSplash() {
    program_ = std::make_unique<Program>(dir_.path());
    program_->Start();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(program_->splash()));
    const xcb_window_t splash = Id(program_->splash());
    EXPECT_TRUE(Within([&] { return WmState(splash) == 1; })) << "not taken on by the manager";
    return splash;
  }

  // Hands the splash window over with a typed key, as a user does.
  xcb_window_t ShowForm1() {
    const xcb_window_t splash = ShowSplash();
    EXPECT_TRUE(Within([&] { return InputFocus() == splash; })) << "the keys do not reach the splash window";
    Press({kKeyA});
    if (!Within([&] { return program_->form1() != nullptr; })) {
      ADD_FAILURE() << "the key did not hand the splash window over";
      return XCB_NONE;
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(program_->form1()));
    const xcb_window_t form1 = Id(program_->form1());
    EXPECT_TRUE(Within([&] { return WmState(form1) == 1; })) << "not taken on by the manager";
    return form1;
  }

  // What the manager allows, once it has said.
  static std::vector<std::string> Allowed(xcb_window_t window) {
    std::vector<std::string> actions;
    Within([&] { return !(actions = AtomNames(window, "_NET_WM_ALLOWED_ACTIONS")).empty(); });
    return actions;
  }

  static xcb_window_t Id(QWidget* window) { return static_cast<xcb_window_t>(window->winId()); }

  testing::TempFolder dir_;
  std::unique_ptr<Program> program_;
  Child manager_;
  fs::path log_;
};

TEST_P(X11Test, TheSplashWindowHasNoTitleBarAndNoTaskbarButton) {
  const xcb_window_t splash = ShowSplash();
  EXPECT_EQ(FrameTop(splash), 0u);
  EXPECT_EQ(Place(splash), QRect(152, 112, 488, 333));
  const auto states = AtomNames(splash, "_NET_WM_STATE");
  EXPECT_TRUE(Holds(states, "_NET_WM_STATE_SKIP_TASKBAR"));
  EXPECT_FALSE(Holds(states, "_NET_WM_STATE_ABOVE"));
  EXPECT_EQ(testing::VisibleWindows(), 1);
}

TEST_P(X11Test, TheMainWindowHasATitleBarAndACloseBoxAlone) {
  const xcb_window_t form1 = ShowForm1();
  ASSERT_NE(form1, XCB_NONE);
  EXPECT_GE(FrameTop(form1), 10u) << "no title bar";
  EXPECT_EQ(TextProperty(form1, "_NET_WM_NAME"), "Quillora - Version 1 : Every word deserves a partner");
  const auto actions = Allowed(form1);
  EXPECT_TRUE(Holds(actions, "_NET_WM_ACTION_CLOSE"));
  EXPECT_TRUE(Holds(actions, "_NET_WM_ACTION_MOVE"));
  for (const char* refused : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                              "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"}) {
    EXPECT_FALSE(Holds(actions, refused)) << refused;
  }
  EXPECT_TRUE(Holds(AtomNames(form1, "_NET_WM_STATE"), "_NET_WM_STATE_SKIP_TASKBAR"));
  EXPECT_EQ(Place(form1).size(), QSize(489, 332));
  EXPECT_TRUE(Within([&] { return InputFocus() == form1; })) << "the keys do not reach the main window";
  EXPECT_EQ(testing::VisibleWindows(), 1);
}

// Another program's window, raised over the main window, stands above it:
// the main window is not kept above the others.
TEST_P(X11Test, TheMainWindowStacksLikeAnyOther) {
  const xcb_window_t form1 = ShowForm1();
  ASSERT_NE(form1, XCB_NONE);
  EXPECT_FALSE(Holds(AtomNames(form1, "_NET_WM_STATE"), "_NET_WM_STATE_ABOVE"));

  xcb_connection_t* c = Connection();
  const xcb_window_t other = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, other, Root(), 100, 100, 300, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  const auto destroy = qScopeGuard([&] {
    xcb_destroy_window(c, other);
    xcb_flush(c);
  });
  xcb_map_window(c, other);
  xcb_flush(c);
  ASSERT_TRUE(Within([&] { return WmState(other) == 1; }));
  AskManager(other, "_NET_ACTIVE_WINDOW", {kFromPager, XCB_CURRENT_TIME, 0, 0, 0});
  EXPECT_TRUE(Within([&] { return StackingPlace(other) > StackingPlace(form1); }))
      << "the main window stays above another program's window";
}

// Whatever minimises the windows, fills the screen with the main window or
// maximises it (a pager's or a script's request, the manager's own keys),
// each comes straight back as it was.
TEST_P(X11Test, NeitherWindowIsLostOrResized) {
  const auto cameBack = [](xcb_window_t window, QSize size) {
    QTest::qWait(300);
    return Within([&] {
      const auto states = AtomNames(window, "_NET_WM_STATE");
      return Viewable(window) && WmState(window) == 1 && Place(window).size() == size &&
             !Holds(states, "_NET_WM_STATE_HIDDEN") && !Holds(states, "_NET_WM_STATE_FULLSCREEN") &&
             !Holds(states, "_NET_WM_STATE_MAXIMIZED_VERT");
    });
  };
  const xcb_window_t splash = ShowSplash();
  AskManager(splash, "WM_CHANGE_STATE", {kIconicState, 0, 0, 0, 0});
  EXPECT_TRUE(cameBack(splash, {488, 333})) << "the splash window, minimised by a pager";
  Press({kAltL, kF9});
  EXPECT_TRUE(cameBack(splash, {488, 333})) << "the splash window, after Alt+F9";
  program_.reset();

  const xcb_window_t form1 = ShowForm1();
  ASSERT_NE(form1, XCB_NONE);
  const struct {
    const char* how;
    std::function<void()> ask;
  } asks[] = {
      {"minimised by a pager", [&] { AskManager(form1, "WM_CHANGE_STATE", {kIconicState, 0, 0, 0, 0}); }},
      {"Alt+F9", [] { Press({kAltL, kF9}); }},
      {"a pager's full screen",
       [&] {
         AskManager(form1, "_NET_WM_STATE", {kAddState, Atom("_NET_WM_STATE_FULLSCREEN"), 0, kFromPager, 0});
       }},
      {"a pager's maximise",
       [&] {
         AskManager(form1, "_NET_WM_STATE",
                    {kAddState, Atom("_NET_WM_STATE_MAXIMIZED_VERT"), Atom("_NET_WM_STATE_MAXIMIZED_HORZ"),
                     kFromPager, 0});
       }},
      {"Alt+F10", [] { Press({kAltL, kF10}); }},
      {"Alt+F11", [] { Press({kAltL, kF11}); }},
  };
  for (const auto& ask : asks) {
    // The manager's keys act on the window that has the keys.
    Within([&] { return InputFocus() == form1; }, 1000);
    ask.ask();
    EXPECT_TRUE(cameBack(form1, {489, 332})) << "the main window, " << ask.how;
  }
}

// The box has its title bar with a close box and no taskbar button; once
// it is dismissed, what the user types lands in the word box again.
TEST_P(X11Test, TheMessageBoxHasItsTitleBarAndGivesTheKeysBack) {
  const xcb_window_t form1 = ShowForm1();
  ASSERT_NE(form1, XCB_NONE);
  ASSERT_TRUE(Within([&] { return InputFocus() == form1; }));

  std::string title;
  std::uint32_t frameTop = 0;
  std::vector<std::string> states, actions;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    // However the checks end, the box is dismissed and the lookup returns.
    const auto dismiss = qScopeGuard([box] { QTest::keyClick(box, Qt::Key_Return); });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    const xcb_window_t id = Id(box);
    ASSERT_TRUE(Within([&] { return WmState(id) == 1; }));
    actions = Allowed(id);
    Within([&] { return FrameTop(id) != 0; }, 2000);
    frameTop = FrameTop(id);
    states = AtomNames(id, "_NET_WM_STATE");
    title = TextProperty(id, "_NET_WM_NAME");
  });
  auto* text1 = program_->form1()->findChild<QLineEdit*>("Text1");
  QTest::keyClick(text1, Qt::Key_Return);  // an empty word: the box
  EXPECT_EQ(title, "Search Word Required");
  EXPECT_GE(frameTop, 10u) << "no title bar";
  EXPECT_TRUE(Holds(actions, "_NET_WM_ACTION_CLOSE"));
  EXPECT_TRUE(Holds(states, "_NET_WM_STATE_SKIP_TASKBAR"));

  EXPECT_TRUE(Within([&] { return InputFocus() == form1; })) << "the keys went nowhere";
  Press({kKeyC});
  Press({kKeyA});
  Press({kKeyT});
  EXPECT_TRUE(Within([&] { return text1->text() == "cat"; })) << text1->text().toStdString();
}

// The program itself, started as a user starts it: the manager's close key
// ends it, as the close box does.
TEST_P(X11Test, AltF4EndsTheProgram) {
  const fs::path log = dir_ / "quillora.log";
  Child quillora = Spawn({QUILLORA_PROGRAM}, log, {{"DISPLAY", Server().display}, {"QT_QPA_PLATFORM", "xcb"}});
  // The program's windows, as the manager lists them.
  const auto window = [](pid_t pid, const std::string& titleStart) -> xcb_window_t {
    for (const std::uint32_t w : Values(Root(), "_NET_CLIENT_LIST")) {
      const auto owner = Values(w, "_NET_WM_PID");
      if (!owner.empty() && owner[0] == static_cast<std::uint32_t>(pid) &&
          TextProperty(w, "_NET_WM_NAME").starts_with(titleStart)) {
        return w;
      }
    }
    return XCB_NONE;
  };
  const pid_t pid = quillora.pid();
  xcb_window_t splash = XCB_NONE;
  ASSERT_TRUE(Within([&] { return (splash = window(pid, "Quillora")) != XCB_NONE; }, 10000))
      << "no window of the program. It said:\n" << Tail(log);
  ASSERT_TRUE(Within([&] { return InputFocus() == splash; }));
  Press({kKeyA});
  xcb_window_t form1 = XCB_NONE;
  ASSERT_TRUE(Within([&] { return (form1 = window(pid, "Quillora - Version 1")) != XCB_NONE; }));
  ASSERT_TRUE(Within([&] { return InputFocus() == form1; }));
  Press({kAltL, kF4});
  EXPECT_EQ(quillora.exitCode(5000), 0) << "the program did not end. It said:\n" << Tail(log);
}

INSTANTIATE_TEST_SUITE_P(Managers, X11Test, ::testing::ValuesIn(kManagers),
                         [](const ::testing::TestParamInfo<Manager>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillora

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no server.
  if (!::testing::GTEST_FLAG(list_tests)) quillora::StartXvfb();
  const auto& server = quillora::Server();
  if (!server.display.empty()) {
    qputenv("DISPLAY", server.display.c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  int result = 0;
  {
    QApplication app(argc, argv);
    result = RUN_ALL_TESTS();
  }
  return result;
}
