/*
 * Drives the start-up window from its first appearance to its two ends: the hand-over to the main
 * window, or the end of the program. The fixture starts a program on a temporary folder, and its
 * two Expect helpers describe the states before and after the hand-over. The splash is deleted
 * through a deferred event, so checks that it is gone first flush those events. Two table tests
 * need no window: one feeds key events to KeyAsciiOf, the other runs a copied probe program
 * through the shell.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QTest>
#include <cstdio>
#include <optional>
#include <string>

#include "tests/support/fake_form.h"
#include "tests/support/gui_helpers.h"
#include "ui/key_press.h"
#include "ui/program.h"

namespace quillora {
namespace {

class SplashTest : public ::testing::Test {
 protected:
  // Input is sent only once the window is exposed. EXPECT is used because ASSERT returns from its
  // function, which a constructor does not allow.
  SplashTest() : program_(dir_.path()) {
    program_.Start();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(program_.splash()));
  }
  // This body runs before the members are destroyed, so pending window deletions are carried out
  // while program_ still exists.
  ~SplashTest() override { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  void ExpectHandedOver() {
    // No event loop runs here to carry out deferred deletions, so they are forced before splash()
    // is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program_.splash(), nullptr);
    ASSERT_NE(program_.form1(), nullptr);
    EXPECT_TRUE(program_.form1()->isVisible());
    EXPECT_EQ(testing::VisibleWindows(), 1);
    // An empty box shows that the key which closed the splash was not typed into the main window
    // as well.
    EXPECT_EQ(program_.form1()->findChild<QLineEdit*>("Text1")->text(), "");
  }
  // No flush is needed: a hand-over that has begun already shows as a non-null form1(), even while
  // the splash awaits deletion.
  void ExpectStillOnSplash() {
    ASSERT_NE(program_.splash(), nullptr);
    EXPECT_TRUE(program_.splash()->isVisible());
    EXPECT_EQ(program_.form1(), nullptr);
  }

  // Declared before program_, so the folder is made first and removed last.
  testing::TempFolder dir_;
  Program program_;
};

TEST_F(SplashTest, StartsOnTheSplashWindowAlone) {
  frmSplash* splash = program_.splash();
  ExpectStillOnSplash();
  EXPECT_EQ(testing::VisibleWindows(), 1);
  // The main window is not loaded, so its load has not run.
  EXPECT_EQ(program_.module().marqueepos, 0);
  EXPECT_EQ(program_.module().colorphase, 0);

  EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
  // Window types share bits, so the type is compared whole instead of being tested with a mask
  // like the frame hint.
  EXPECT_EQ(splash->windowType(), Qt::Tool);  // no taskbar button
  EXPECT_EQ(splash->size(), QSize(488, 333));
  // Equal limits keep the user from resizing the window.
  EXPECT_EQ(splash->minimumSize(), splash->maximumSize());
  EXPECT_EQ(splash->geometry().topLeft(), QPoint(152, 112));
  auto* label = splash->findChild<QLabel*>("Label1");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Version 1");
  EXPECT_EQ(label->geometry(), QRect(416, 16, 57, 33));
  EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 14.25);
  // This is the family asked for, not the one found, so the test passes without that font
  // installed.
  EXPECT_EQ(label->font().families().value(0), "Nuptial BT");
  // Whatever face stands in, the caption fits the label.
  EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width() + 1);
  EXPECT_EQ(label->palette().color(QPalette::WindowText),
            QApplication::palette().color(QPalette::HighlightedText));
}

TEST_F(SplashTest, KeysThatTypeNoCharacterLeaveItOpen) {
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_F1, Qt::Key_Shift, Qt::Key_Control}) {
    QTest::keyClick(program_.splash(), key);
    ExpectStillOnSplash();
  }
  QTest::keyClick(program_.splash(), Qt::Key_Shift, Qt::ShiftModifier);
  ExpectStillOnSplash();
}

// Keys as the X11 platform delivers them: the key, its modifiers and the
// text it types.
TEST(KeyPressRule, OnlyKeysThatTypeACharacterRaiseKeyPress) {
  constexpr auto kNone = Qt::NoModifier;
  // The typed text decides the code, not the key: Key_A gives 97 with "a" and 65 with "A". Ctrl+Z
  // without text still gives 26, the letter's place in the alphabet. Alt suppresses the event even
  // when there is text, while AltGr arrives as GroupSwitchModifier and does not.
  const struct {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    // Empty when no KeyPress is raised. The code is a signed 16-bit number, so U+FF21, which is
    // 65313, becomes 65313 - 65536 = -223.
    std::optional<std::int16_t> KeyAscii;
  } cases[] = {
      {"letter", Qt::Key_A, kNone, "a", 97},
      {"capital", Qt::Key_A, Qt::ShiftModifier, "A", 65},
      {"digit", Qt::Key_7, kNone, "7", 55},
      {"space", Qt::Key_Space, kNone, " ", 32},
      {"Enter", Qt::Key_Return, kNone, "\r", 13},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
      {"Escape", Qt::Key_Escape, kNone, "\x1b", 27},
      {"Backspace", Qt::Key_Backspace, kNone, "\b", 8},
      {"Tab", Qt::Key_Tab, kNone, "\t", 9},
      {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01", 1},
      {"Ctrl+Z without text", Qt::Key_Z, Qt::ControlModifier, "", 26},
      {"Ctrl+Shift+C", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "\x03", 3},
      {"AltGr+e", Qt::Key_Eacute, Qt::GroupSwitchModifier, QString::fromUtf16(u"\u00e9"), 233},
      {"beyond 16-bit signed", Qt::Key_unknown, kNone, QString::fromUtf16(u"\uff21"), std::int16_t(-223)},
      {"Delete", Qt::Key_Delete, kNone, "\x7f", std::nullopt},
      {"keypad Delete", Qt::Key_Delete, Qt::KeypadModifier, "\x7f", std::nullopt},
      {"Delete without text", Qt::Key_Delete, kNone, "", std::nullopt},
      {"character 127 from another key", Qt::Key_unknown, kNone, "\x7f", std::nullopt},
      {"Alt+X", Qt::Key_X, Qt::AltModifier, "x", std::nullopt},
      {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, "\r", std::nullopt},
      {"Ctrl+Alt+A", Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, "\x01", std::nullopt},
      {"arrow", Qt::Key_Left, Qt::KeypadModifier, "", std::nullopt},
      {"F1", Qt::Key_F1, kNone, "", std::nullopt},
      {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, "", std::nullopt},
      {"Ctrl alone", Qt::Key_Control, Qt::ControlModifier, "", std::nullopt},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
    EXPECT_EQ(KeyAsciiOf(event), c.KeyAscii) << c.what;
  }
}

TEST_F(SplashTest, DeleteAndAltKeysLeaveItOpen) {
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
  } keys[] = {
      {Qt::Key_Delete, Qt::NoModifier, "\x7f"},
      {Qt::Key_Delete, Qt::KeypadModifier, "\x7f"},
      {Qt::Key_X, Qt::AltModifier, "x"},
  };
  for (const auto& k : keys) {
    QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, QString::fromLatin1(k.text));
    // Sent directly so that the event carries exactly the text in the table; QTest::keyClick below
    // derives the text from the key.
    QApplication::sendEvent(program_.splash(), &press);
    ExpectStillOnSplash();
  }
  QTest::keyClick(program_.splash(), Qt::Key_Delete);
  QTest::keyClick(program_.splash(), Qt::Key_X, Qt::AltModifier);
  ExpectStillOnSplash();
  // The same key without Alt hands over, which proves that the window was listening all along.
  QTest::keyClick(program_.splash(), Qt::Key_X);
  ExpectHandedOver();
}

// Single quotes keep the shell from splitting at spaces or expanding anything. The path itself
// must contain no single quote.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The bytes that a command writes to its standard output.
std::string OutputOf(const std::string& command) {
  // Stays empty if the command cannot be started, which then shows as a mismatch in the caller's
  // comparison.
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// The data files lie beside the program, whatever the bytes of its folder's
// name and wherever it is started from.
TEST(ProgramFolder, IsTheFolderOfTheProgramFileByteForByte) {
  // A hex escape runs on to the first character that is not a hex digit, so a new name needs care
  // about what follows one.
  const struct {
    const char* what;
    const char* folder;
  } cases[] = {
      {"a Latin-1 byte, not UTF-8", "lat\xe9 dir"},
      {"spaces", "a folder with spaces"},
      {"UTF-8", "d\xc3\xa9j\xc3\xa0 vu \xe2\x9c\x93"},
  };
  for (const auto& c : cases) {
    // A new root for each case, since creating the link would fail if the previous one were still
    // there.
    testing::TempFolder root;
    const std::filesystem::path folder = root / c.folder;
    std::filesystem::create_directory(folder);
    // This has to be a real copy: through a link the probe would report the folder of the link's
    // target, as the last check shows.
    std::filesystem::copy_file(QUILLORA_FOLDER_PROBE, folder / "quillora");
    // A working folder that holds data files of its own, which must not count.
    const std::filesystem::path elsewhere = root / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    testing::WriteDataFile(elsewhere / "WORDLIST.DBS", {{"cat", "T AE1 K", '1', "K AE1 T"}});

    // The comparison is exact, so the probe must print the folder alone, without a newline.
    EXPECT_EQ(OutputOf("cd " + Quoted(elsewhere) + " && " + Quoted(folder / "quillora")), folder.string()) << c.what;
    // Started by its bare name, the program cannot take its folder from the command line.
    EXPECT_EQ(OutputOf("cd " + Quoted(elsewhere) + " && PATH=" + Quoted(folder) + " quillora"), folder.string())
        << c.what << ", found on the PATH";
    // Started through a link in the working folder: the folder of the file.
    std::filesystem::create_symlink(folder / "quillora", elsewhere / "link");
    EXPECT_EQ(OutputOf("cd " + Quoted(elsewhere) + " && ./link"), folder.string()) << c.what << ", through a link";
  }
}

TEST(Splash, ATypedCharacterHandsOverOnceAndDoesNotReachTheWordBox) {
  // A hand-over cannot be undone, so each key gets its own folder and program instead of the
  // shared fixture.
  for (Qt::Key key : {Qt::Key_A, Qt::Key_7, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape}) {
    testing::TempFolder dir;
    Program program(dir.path());
    program.Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.splash()));
    QTest::keyClick(program.splash(), key);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program.splash(), nullptr) << key;
    ASSERT_NE(program.form1(), nullptr) << key;
    EXPECT_EQ(program.form1()->findChild<QLineEdit*>("Text1")->text(), "") << key;
    // Its load ran at the hand-over.
    EXPECT_EQ(program.module().marqueepos, 1);
    EXPECT_EQ(testing::VisibleWindows(), 1);
  }
}

TEST_F(SplashTest, AClickOnTheLabelDoesNothingAClickBesideItHandsOver) {
  auto* label = program_.splash()->findChild<QLabel*>("Label1");
  // Positions are relative to the widget clicked: (5, 5) in the label is (421, 21) in the window.
  // The later click at (200, 200) lies outside the label.
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
  ExpectStillOnSplash();
  QTest::mouseClick(program_.splash(), Qt::LeftButton, {}, QPoint(200, 200));
  ExpectHandedOver();
}

TEST_F(SplashTest, ADoubleClickOpensTheMainWindowOnce) {
  // What a real double-click delivers: press, release, double-click, release.
  QPointer<frmSplash> splash = program_.splash();
  const QPoint at(100, 100);
  QTest::mousePress(splash, Qt::LeftButton, {}, at);
  QTest::mouseRelease(splash, Qt::LeftButton, {}, at);
  // The first click has already handed over. The pointer is kept to show at the end that the
  // second click did not replace this window.
  Form1* first = program_.form1();
  ASSERT_NE(first, nullptr);
  ASSERT_FALSE(splash.isNull());  // its deletion is still pending
  QMouseEvent dblClick(QEvent::MouseButtonDblClick, QPointF(at), splash->mapToGlobal(QPointF(at)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  // Addressed to the old splash, which must ignore it although it still exists.
  QApplication::sendEvent(splash, &dblClick);
  QTest::mouseRelease(splash, Qt::LeftButton, {}, at);
  ExpectHandedOver();
  EXPECT_EQ(program_.form1(), first);
}

TEST_F(SplashTest, ClosingTheSplashAnyOtherWayEndsTheProgram) {
  // Closing the splash must end the event loop by itself, without opening the main window first.
  EXPECT_TRUE(testing::EventLoopEnds([this] { program_.splash()->close(); }));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(program_.splash(), nullptr);
  EXPECT_EQ(program_.form1(), nullptr);
  EXPECT_EQ(testing::VisibleWindows(), 0);
}

TEST_F(SplashTest, TheProgramGoesOnAfterTheHandOver) {
  // The hand-over leaves no window open for a moment; the program must not
  // end there, and must end when the main window is closed.
  bool handedOver = false;
  EXPECT_TRUE(testing::EventLoopEnds([&] {
    QTest::keyClick(program_.splash(), Qt::Key_A);
    // The delay gives a wrong quit at the hand-over time to take effect; this callback would then
    // not set handedOver.
    QTimer::singleShot(200, [&] {
      handedOver = program_.form1() != nullptr && program_.form1()->isVisible();
      program_.form1()->close();
    });
  }));
  // The loop's end alone would not tell a quit at the hand-over from one after the main window
  // closed.
  EXPECT_TRUE(handedOver);
}

}  // namespace
}  // namespace quillora
