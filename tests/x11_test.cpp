// The windows on a real X server: Xvfb, started by this test, with openbox
// where it is installed. Reads what each window asks of the desktop.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTimer>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/fake_form.h"
#include "tests/support/gui_helpers.h"
#include "ui/program.h"

namespace quillora {
namespace {

// A child process that the test started and stops again.
class Child {
 public:
  Child() = default;
  explicit Child(pid_t pid) : pid_(pid) {}
  Child(Child&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}
  Child& operator=(Child&& other) noexcept {
    std::swap(pid_, other.pid_);
    return *this;
  }
  ~Child() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  [[nodiscard]] bool running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  pid_t pid_ = -1;
};

bool OnPath(const char* program) {
  return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// Starts `argv` with its standard output and error on /dev/null; `keepFd`
// stays open in the child.
Child Spawn(std::vector<std::string> argv, int keepFd = -1) {
  const pid_t pid = fork();
  if (pid == 0) {
    // Ends with the test, also when the test dies without cleaning up.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    for (int fd = 3; fd < 1024; ++fd) {
      if (fd != keepFd) close(fd);
    }
    std::vector<char*> args;
    for (std::string& arg : argv) args.push_back(arg.data());
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  return Child(pid);
}

// The X server of this test, and why there is none when there is none.
struct XServer {
  Child process;
  Child openbox;
  std::string display;
  std::string whyNot;
  bool windowManager = false;
};

XServer& Server() {
  static XServer server;
  return server;
}

void StartXvfb() {
  XServer& server = Server();
  if (!OnPath("Xvfb")) {
    server.whyNot = "Xvfb is not installed (Debian package xvfb)";
    return;
  }
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    server.whyNot = "no pipe for Xvfb's display number";
    return;
  }
  // Xvfb picks a free display itself and writes its number to the pipe.
  server.process = Spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1024x768x24",
                          "-nolisten", "tcp"},
                         pipeFds[1]);
  close(pipeFds[1]);
  std::string number;
  pollfd wait{pipeFds[0], POLLIN, 0};
  char c = 0;
  while (poll(&wait, 1, 10000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeFds[0]);
  if (number.empty()) {
    server.whyNot = "Xvfb did not start";
    return;
  }
  server.display = ":" + number;
}

xcb_connection_t* Connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atom(const char* name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(Connection(), xcb_intern_atom(Connection(), 0, std::strlen(name), name), nullptr),
      &std::free);
  return reply ? reply->atom : 0;
}

// The atoms of an ATOM-list property, by name.
std::vector<std::string> AtomNames(xcb_window_t window, const char* property) {
  xcb_connection_t* c = Connection();
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, Atom(property), XCB_ATOM_ATOM, 0, 1024), nullptr),
      &std::free);
  std::vector<std::string> names;
  if (!reply || reply->format != 32) return names;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int i = 0; i < count; ++i) {
    const std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> name(
        xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr), &std::free);
    if (name) names.emplace_back(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
  }
  return names;
}

xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root; }

bool HasProperty(xcb_window_t window, xcb_atom_t property) {
  xcb_connection_t* c = Connection();
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr),
      &std::free);
  return reply && reply->type != XCB_ATOM_NONE;
}

// Starts openbox on the server, where installed, once Qt is connected, and
// waits until it manages windows. openbox names itself on the root window
// before its event loop runs, and a map request that reaches it in between
// can sit unread until some other event wakes it; so a probe window is
// mapped and the root window touched until openbox has taken the probe on.
void StartOpenbox() {
  XServer& server = Server();
  if (!OnPath("openbox")) return;
  server.openbox = Spawn({"openbox", "--sm-disable"});
  xcb_connection_t* c = Connection();
  const xcb_window_t root = Root();
  for (int i = 0; i < 250 && !server.windowManager; ++i) {
    server.windowManager = HasProperty(root, Atom("_NET_SUPPORTING_WM_CHECK"));
    if (!server.windowManager) QTest::qWait(20);
  }
  if (!server.windowManager) return;

  const xcb_window_t probe = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_map_window(c, probe);
  const xcb_atom_t wmState = Atom("WM_STATE");
  const xcb_atom_t nudge = Atom("_QUILLORA_TEST_NUDGE");
  bool managed = false;
  for (int i = 0; i < 250 && !managed; ++i) {
    managed = HasProperty(probe, wmState);
    if (managed) break;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, nudge, XCB_ATOM_CARDINAL, 32, 1, &i);
    xcb_flush(c);
    QTest::qWait(20);
  }
  xcb_destroy_window(c, probe);
  xcb_delete_property(c, root, nudge);
  xcb_flush(c);
  server.windowManager = managed;
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

xcb_window_t Id(QWidget* window) { return static_cast<xcb_window_t>(window->winId()); }

class X11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Server().whyNot.empty()) GTEST_SKIP() << "no X server: " << Server().whyNot;
  }
  void TearDown() override { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Starts the program on its splash window.
  void ShowSplash(Program& program, xcb_window_t& splash) {
    program.Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.splash()));
    splash = Id(program.splash());
  }

  // Hands the splash window over with a typed key, as a user does.
  void ShowForm1(Program& program, xcb_window_t& form1) {
    QTest::keyClick(program.splash(), Qt::Key_A);
    ASSERT_NE(program.form1(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.form1()));
    form1 = Id(program.form1());
  }

  // What the window manager allows, once it has taken the window on.
  static std::vector<std::string> allowed(xcb_window_t window) {
    std::vector<std::string> actions;
    for (int i = 0; i < 250 && actions.empty(); ++i) {
      actions = AtomNames(window, "_NET_WM_ALLOWED_ACTIONS");
      if (actions.empty()) QTest::qWait(20);
    }
    return actions;
  }
};

TEST_F(X11Test, NeitherWindowHasATaskbarButton) {
  testing::TempFolder dir;
  Program program(dir.path());
  xcb_window_t splash = 0;
  ASSERT_NO_FATAL_FAILURE(ShowSplash(program, splash));
  const auto splashStates = AtomNames(splash, "_NET_WM_STATE");
  EXPECT_TRUE(Holds(splashStates, "_NET_WM_STATE_SKIP_TASKBAR"));
  ASSERT_FALSE(AtomNames(splash, "_NET_WM_WINDOW_TYPE").empty());
  EXPECT_EQ(AtomNames(splash, "_NET_WM_WINDOW_TYPE").front(), "_NET_WM_WINDOW_TYPE_TOOLBAR");
  // Qt's own types stay behind it, for desktops that know no toolbar.
  EXPECT_TRUE(Holds(AtomNames(splash, "_NET_WM_WINDOW_TYPE"), "_NET_WM_WINDOW_TYPE_UTILITY"));

  xcb_window_t form1 = 0;
  ASSERT_NO_FATAL_FAILURE(ShowForm1(program, form1));
  EXPECT_TRUE(Holds(AtomNames(form1, "_NET_WM_STATE"), "_NET_WM_STATE_SKIP_TASKBAR"));
  ASSERT_FALSE(AtomNames(form1, "_NET_WM_WINDOW_TYPE").empty());
  EXPECT_EQ(AtomNames(form1, "_NET_WM_WINDOW_TYPE").front(), "_NET_WM_WINDOW_TYPE_TOOLBAR");
  EXPECT_EQ(testing::VisibleWindows(), 1);
}

// openbox ignores the Motif hint against minimising; the window type is
// what keeps minimise off its menu and title bar.
TEST_F(X11Test, UnderOpenboxNeitherWindowCanBeMinimised) {
  if (!Server().windowManager) GTEST_SKIP() << "openbox is not installed (Debian package openbox)";
  testing::TempFolder dir;
  Program program(dir.path());
  xcb_window_t splash = 0;
  ASSERT_NO_FATAL_FAILURE(ShowSplash(program, splash));
  const auto splashActions = allowed(splash);
  EXPECT_FALSE(splashActions.empty());
  EXPECT_FALSE(Holds(splashActions, "_NET_WM_ACTION_MINIMIZE"));
  EXPECT_TRUE(Holds(AtomNames(splash, "_NET_WM_STATE"), "_NET_WM_STATE_SKIP_TASKBAR"));

  xcb_window_t form1 = 0;
  ASSERT_NO_FATAL_FAILURE(ShowForm1(program, form1));
  const auto actions = allowed(form1);
  EXPECT_TRUE(Holds(actions, "_NET_WM_ACTION_CLOSE"));
  EXPECT_TRUE(Holds(actions, "_NET_WM_ACTION_MOVE"));
  EXPECT_FALSE(Holds(actions, "_NET_WM_ACTION_MINIMIZE"));
  EXPECT_FALSE(Holds(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
  EXPECT_FALSE(Holds(actions, "_NET_WM_ACTION_RESIZE"));
  EXPECT_TRUE(Holds(AtomNames(form1, "_NET_WM_STATE"), "_NET_WM_STATE_SKIP_TASKBAR"));

  // The window manager drops a withdrawn window's states; shown again, the
  // window asks again.
  program.form1()->hide();
  for (int i = 0; i < 250 && !AtomNames(form1, "_NET_WM_STATE").empty(); ++i) QTest::qWait(20);
  program.form1()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.form1()));
  EXPECT_TRUE(Holds(AtomNames(form1, "_NET_WM_STATE"), "_NET_WM_STATE_SKIP_TASKBAR"));
  program.form1()->close();
}

xcb_window_t InputFocus() {
  xcb_connection_t* c = Connection();
  const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
      xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free);
  return reply ? reply->focus : xcb_window_t{XCB_NONE};
}

// The message box leaves no button of its own on the taskbar and cannot be
// minimised out of reach while it holds the window; once it is dismissed,
// the keys go to the main window again.
TEST_F(X11Test, UnderOpenboxTheMessageBoxStaysWithTheWindowAndGivesTheKeysBack) {
  if (!Server().windowManager) GTEST_SKIP() << "openbox is not installed (Debian package openbox)";
  testing::TempFolder dir;
  Program program(dir.path());
  xcb_window_t splash = 0;
  ASSERT_NO_FATAL_FAILURE(ShowSplash(program, splash));
  xcb_window_t form1 = 0;
  ASSERT_NO_FATAL_FAILURE(ShowForm1(program, form1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return InputFocus() == form1; }));

  std::vector<std::string> states, actions;
  bool seen = false;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    actions = allowed(Id(box));
    states = AtomNames(Id(box), "_NET_WM_STATE");
    seen = true;
    // Dismissed as a user does it, with the key.
    QTest::keyClick(box, Qt::Key_Return);
  });
  auto* text1 = program.form1()->findChild<QLineEdit*>("Text1");
  QTest::keyClick(text1, Qt::Key_Return);  // an empty word: the box
  ASSERT_TRUE(seen);
  EXPECT_TRUE(Holds(states, "_NET_WM_STATE_SKIP_TASKBAR"));
  EXPECT_TRUE(Holds(actions, "_NET_WM_ACTION_CLOSE"));
  EXPECT_FALSE(Holds(actions, "_NET_WM_ACTION_MINIMIZE"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return InputFocus() == form1; }));
  program.form1()->close();
}

}  // namespace
}  // namespace quillora

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no server.
  if (!::testing::GTEST_FLAG(list_tests)) quillora::StartXvfb();
  const auto& server = quillora::Server();
  if (server.whyNot.empty() && !server.display.empty()) {
    qputenv("DISPLAY", server.display.c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  int result = 0;
  {
    QApplication app(argc, argv);
    if (server.whyNot.empty() && !server.display.empty()) quillora::StartOpenbox();
    result = RUN_ALL_TESTS();
  }
  return result;
}
