// The whole road of one lookup on the generated dictionary, as a user takes it.
#include <gtest/gtest.h>

#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "tests/support/fake_form.h"
#include "tests/support/gui_helpers.h"
#include "ui/form1.h"

namespace quillora {
namespace {

// The folder is fixed when the test is built. The tests skip themselves when it holds no word
// file.
const std::filesystem::path kData = QUILLORA_DATA_DIR;

TEST(RealDictionary, CatRhymesWithHatAndBat) {
  if (!std::filesystem::exists(kData / "WORDLIST.DBS")) GTEST_SKIP() << "no generated dictionary";
  // Taken before the form opens anything, to show at the end that the lookups left the rhyme
  // file's length alone.
  const auto sizeBefore = std::filesystem::file_size(kData / "RHYMELIST.DBS");
  Module1 module;
  testing::RecordingMessageBox messages;
  Form1 form(module, kData, &messages);
  auto* text1 = form.findChild<QLineEdit*>("Text1");
  QTest::keyClicks(text1, "Cat");
  QTest::keyClick(text1, Qt::Key_Return);

  // The typed "Cat" is replaced by the stored spelling, padded with blanks to the field's width,
  // hence the trimming.
  EXPECT_EQ(text1->text().trimmed(), "cat");
  EXPECT_EQ(form.findChild<QLineEdit*>("Text2")->text().trimmed(), "K AE1 T");
  EXPECT_EQ(form.findChild<QLineEdit*>("Text3")->text(), "1");
  auto* combo = form.findChild<QComboBox*>("Combo1");
  for (const char* rhyme : {"hat", "bat", "cat", "that"}) EXPECT_GE(combo->findText(rhyme), 0) << rhyme;
  // No option has been chosen yet, so this also pins the starting state: only words with as many
  // syllables as the typed one are listed.
  EXPECT_EQ(combo->findText("acrobat"), -1);  // three syllables
  const QString marquee = QString::fromStdU16String(module.marqueetext);
  EXPECT_TRUE(marquee.startsWith(QString(31, ' ') + "at "));  // rhyme file order

  // Option2 lifts the syllable filter, so "nation" may list the longer "imagination".
  form.findChild<QRadioButton*>("Option2")->setChecked(true);
  text1->setText("nation");
  form.Command1_Click();
  EXPECT_GT(combo->count(), 700);
  EXPECT_GE(combo->findText("imagination"), 0);
  EXPECT_GE(combo->findText("reeducation"), 0);  // no primary stress: rhymes on its last secondary
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(std::filesystem::file_size(kData / "RHYMELIST.DBS"), sizeBefore);
}

// What a songwriter expects to find, and the weak forms ("can" as K AH0 N,
// "good" as G IH0 D) that must not pass for rhymes.
TEST(RealDictionary, ListsTheRhymesASongwriterExpects) {
  if (!std::filesystem::exists(kData / "WORDLIST.DBS")) GTEST_SKIP() << "no generated dictionary";
  struct Case {
    const char* word;
    std::vector<const char*> lists;
    std::vector<const char*> never;
  };
  const Case cases[] = {
      {"day", {"yesterday", "holiday", "today", "away"}, {}},
      {"yesterday", {"day", "play"}, {}},
      {"fun", {"sun", "done"}, {"can", "been", "than", "an"}},
      {"kid", {"did", "lid"}, {"good"}},
      {"drum", {"come", "from"}, {"them", "i'm"}},
      {"dull", {"gull", "skull"}, {"will"}},
      {"butterfly", {"fly", "by"}, {}},
      {"sunshine", {"shine", "fine"}, {}},
      {"realize", {"eyes", "rise"}, {}},
      {"television", {"vision", "decision"}, {}},
  };
  Module1 module;
  testing::RecordingMessageBox messages;
  Form1 form(module, kData, &messages);
  // Chosen once for all the cases, because many pairs differ in syllables, such as "day" and
  // "yesterday".
  form.findChild<QRadioButton*>("Option2")->setChecked(true);
  auto* combo = form.findChild<QComboBox*>("Combo1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    form.findChild<QLineEdit*>("Text1")->setText(c.word);
    form.Command1_Click();
    // findText compares whole entries and case by default, so "fun" listing a longer word that
    // contains "an" would not count as listing "an" itself.
    for (const char* rhyme : c.lists) EXPECT_GE(combo->findText(rhyme), 0) << rhyme;
    for (const char* rhyme : c.never) EXPECT_EQ(combo->findText(rhyme), -1) << rhyme;
  }
  // Checked once after the loop: no lookup in the table may have opened a message box.
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace quillora
