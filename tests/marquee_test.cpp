/*
 * Checks the scrolling text tick by tick without a timer, then once through a real window.
 * MarqueeLoad prepares a Module1; each MarqueeTick then moves marqueepos on by one, gives the
 * caption from that position together with a colour, and goes back to 1 once the position passes
 * the text's length plus 20. The tests overwrite text and position between ticks, so every
 * expected number depends on the calls before it. After a load the first tick shows position 2,
 * not 1.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "lookup/searches.h"
#include "tests/support/fake_form.h"
#include "tests/support/gui_helpers.h"
#include "ui/form1.h"
#include "ui/marquee.h"

namespace quillora {
namespace {

using testing::T;

class MarqueeTest : public ::testing::Test {
 protected:
  MarqueeTest() { MarqueeLoad(module_); }

  // Ticks `count` times and gives the last frame.
  MarqueeFrame Tick(int count = 1) {
    MarqueeFrame frame{};
    for (int i = 0; i < count; ++i) frame = MarqueeTick(module_);
    return frame;
  }

  Module1 module_;
};

TEST_F(MarqueeTest, LoadSetsTheStartingState) {
  Module1 fresh;
  EXPECT_EQ(fresh.marqueepos, 0);
  EXPECT_EQ(fresh.colortick, 0);
  fresh.marqueetext = u"left over";
  MarqueeLoad(fresh);
  EXPECT_TRUE(fresh.marqueetext.empty());
  EXPECT_EQ(fresh.marqueepos, 1);
  EXPECT_EQ(fresh.colorphase, 1);
  EXPECT_EQ(fresh.colortick, 1);
}

TEST_F(MarqueeTest, ColourChangesEvery29TicksWhateverTheLookupsDo) {
  // A load leaves colortick at 1, so the first green lasts 28 ticks, while the colours after it
  // last 29: red from 29 to 57, blue from 58 to 86, green again from 87.
  const struct {
    int tick;
    Rgb colour;
  } cases[] = {{1, kMarqueeGreen}, {28, kMarqueeGreen}, {29, kMarqueeRed},   {57, kMarqueeRed},
               {58, kMarqueeBlue}, {86, kMarqueeBlue},  {87, kMarqueeGreen}, {115, kMarqueeGreen},
               {116, kMarqueeRed}};
  int done = 0;
  for (const auto& c : cases) {
    // The table counts ticks from the load, so only the difference is run: 27 ticks lead from 1 to
    // 28.
    MarqueeFrame frame = Tick(c.tick - done);
    done = c.tick;
    EXPECT_EQ(frame.colour, c.colour) << "tick " << c.tick;
    module_.marqueetext = T("a lookup in between " + std::to_string(c.tick));
  }
}

TEST_F(MarqueeTest, EmptyTextGivesPassesOf20Ticks) {
  MarqueeFrame first = Tick();
  EXPECT_EQ(first.caption, u"");
  EXPECT_EQ(module_.marqueepos, 2);
  Tick(18);
  EXPECT_EQ(module_.marqueepos, 20);
  Tick();
  EXPECT_EQ(module_.marqueepos, 1);
  Tick(20);
  EXPECT_EQ(module_.marqueepos, 1);
}

TEST_F(MarqueeTest, TextOf31CharactersScrollsOutAndComesBackWhole) {
  const Text text = u"abcdefghijklmnopqrstuvwxyz01234";
  ASSERT_EQ(text.size(), 31u);
  module_.marqueetext = text;
  Tick(50);  // position 51: the last empty one
  EXPECT_EQ(module_.marqueepos, 51);
  EXPECT_EQ(Tick().caption, text);  // wraps to position 1
  EXPECT_EQ(Tick().caption, text.substr(1));
  EXPECT_EQ(Tick(29).caption, u"4");  // position 31 shows the last alone
  for (int pos = 32; pos <= 51; ++pos) EXPECT_EQ(Tick().caption, u"") << pos;
  EXPECT_EQ(Tick().caption, text);
}

TEST_F(MarqueeTest, BannersPassIn89And95Ticks) {
  for (const auto& [banner, pass] : {std::pair{kNotFoundBanner, 89}, std::pair{kRhymeNotFoundBanner, 95}}) {
    MarqueeLoad(module_);
    module_.marqueetext = banner;
    module_.marqueepos = 0;  // so that the next tick shows position 1
    std::vector<Text> first;
    for (int i = 0; i < pass; ++i) first.push_back(Tick().caption);
    // A pass is the banner plus 20 empty positions: 69 + 20 = 89 and 75 + 20 = 95.
    EXPECT_EQ(module_.marqueepos, pass);
    EXPECT_EQ(first.front(), banner.substr(0, 31));
    EXPECT_EQ(first[29], Mid(banner, 30, 31));
    for (int i = 0; i < pass; ++i) EXPECT_EQ(Tick().caption, first[static_cast<std::size_t>(i)]);
  }
}

TEST_F(MarqueeTest, NewTextGoesOnFromThePositionReached) {
  module_.marqueetext = Text(200, u'x');
  Tick(99);  // position 100
  const struct {
    std::size_t newLength;
    std::int64_t nextPos;  // position the next tick shows
    bool empty;
  } cases[] = {
      {150, 101, false},  // inside the new text: mid-text, not from its start
      {95, 101, true},    // just past its end: empty until it wraps
      {70, 1, false},     // more than 20 past its end: wraps at once
  };
  // Each case steps from 100 to 101. With 95 characters the pass runs to 115, so 101 is an empty
  // frame; with 70 it ends at 90, so the position wraps to 1.
  for (const auto& c : cases) {
    module_.marqueepos = 100;
    module_.marqueetext = Text(c.newLength, u'y');
    const MarqueeFrame frame = Tick();
    EXPECT_EQ(module_.marqueepos, c.nextPos) << c.newLength;
    EXPECT_EQ(frame.caption.empty(), c.empty) << c.newLength;
  }
  // Just past the end: empty for the rest of the tail, then the beginning.
  module_.marqueepos = 100;
  module_.marqueetext = Text(95, u'y');
  for (int pos = 101; pos <= 115; ++pos) EXPECT_EQ(Tick().caption, u"");
  EXPECT_EQ(Tick().caption, Text(31, u'y'));
  EXPECT_EQ(module_.marqueepos, 1);
}

TEST_F(MarqueeTest, LongTextsScrollInFullPastSixteenBits) {
  // With 32747 characters the last position is 32767, the largest signed 16-bit number, and the
  // step that wraps has to pass 32768. The lengths on either side show that nothing changes there.
  for (std::size_t length : {32746u, 32747u, 100000u}) {
    module_.marqueetext = Text(length, u'z');
    module_.marqueetext.back() = u'!';
    module_.marqueepos = static_cast<std::int64_t>(length) - 1;
    EXPECT_EQ(Tick().caption, u"!") << length;
    module_.marqueepos = static_cast<std::int64_t>(length) + 19;
    EXPECT_EQ(Tick().caption, u"");
    EXPECT_EQ(module_.marqueepos, static_cast<std::int64_t>(length) + 20);
    Tick();
    EXPECT_EQ(module_.marqueepos, 1);
  }
}

TEST(MarqueeWindow, RealTimerTicksAndColoursTheLabel) {
  testing::TempFolder dir;
  Module1 module;
  Form1 form(module, dir.path());
  form.show();
  auto* label = form.findChild<QLabel*>("Label1");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "WWWWWWWWWWWWWWWW");
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 192));
  // The window is 31 characters wide, so position 1 shows blanks alone and "cat" is wholly in view
  // from position 4, well before the colour changes at tick 29.
  module.marqueetext = Text(31, u' ') + u"cat hat";
  EXPECT_TRUE(QTest::qWaitFor([&] { return label->text().contains("cat"); }, 5000));
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 192, 0));
  EXPECT_TRUE(QTest::qWaitFor([&] { return label->palette().color(QPalette::WindowText) == QColor(192, 0, 0); }, 8000));
  EXPECT_GE(module.colorphase, 2);
}

}  // namespace
}  // namespace quillora
