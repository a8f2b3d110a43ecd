#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "tests/support/fake_form.h"
#include "tests/support/gui_helpers.h"
#include "ui/program.h"

namespace quillora {
namespace {

class SplashTest : public ::testing::Test {
 protected:
  SplashTest() : program_(dir_.path()) {
    program_.Start();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(program_.splash()));
  }
  ~SplashTest() override { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  void ExpectHandedOver() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program_.splash(), nullptr);
    ASSERT_NE(program_.form1(), nullptr);
    EXPECT_TRUE(program_.form1()->isVisible());
    EXPECT_EQ(testing::VisibleWindows(), 1);
    EXPECT_EQ(program_.form1()->findChild<QLineEdit*>("Text1")->text(), "");
  }
  void ExpectStillOnSplash() {
    ASSERT_NE(program_.splash(), nullptr);
    EXPECT_TRUE(program_.splash()->isVisible());
    EXPECT_EQ(program_.form1(), nullptr);
  }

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
  EXPECT_EQ(splash->windowType(), Qt::Tool);  // no taskbar button
  EXPECT_EQ(splash->size(), QSize(488, 333));
  EXPECT_EQ(splash->minimumSize(), splash->maximumSize());
  EXPECT_EQ(splash->geometry().topLeft(), QPoint(152, 112));
  auto* label = splash->findChild<QLabel*>("Label1");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Version 1");
  EXPECT_EQ(label->geometry(), QRect(416, 16, 57, 33));
  EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 14.25);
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

TEST(Splash, ATypedCharacterHandsOverOnceAndDoesNotReachTheWordBox) {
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
  Form1* first = program_.form1();
  ASSERT_NE(first, nullptr);
  ASSERT_FALSE(splash.isNull());  // its deletion is still pending
  QMouseEvent dblClick(QEvent::MouseButtonDblClick, QPointF(at), splash->mapToGlobal(QPointF(at)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(splash, &dblClick);
  QTest::mouseRelease(splash, Qt::LeftButton, {}, at);
  ExpectHandedOver();
  EXPECT_EQ(program_.form1(), first);
}

TEST_F(SplashTest, ClosingTheSplashAnyOtherWayEndsTheProgram) {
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
    QTimer::singleShot(200, [&] {
      handedOver = program_.form1() != nullptr && program_.form1()->isVisible();
      program_.form1()->close();
    });
  }));
  EXPECT_TRUE(handedOver);
}

}  // namespace
}  // namespace quillora
