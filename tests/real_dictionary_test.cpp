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

// What a songwriter expects to find, and what must not pass for a rhyme:
// weak forms ("can" as K AH0 N, "good" as G IH0 D, "and" as AH0 N D), words
// of no word list (surnames, unstressed entries), abbreviations and
// possessives.
TEST(RealDictionary, ListsTheRhymesASongwriterExpects) {
  if (!std::filesystem::exists(kData / "WORDLIST.DBS")) GTEST_SKIP() << "no generated dictionary";
  struct Case {
    const char* word;
    bool match_syllables;
    std::vector<const char*> lists;
    std::vector<const char*> never;
  };
  const Case cases[] = {
      {"day", false, {"yesterday", "holiday", "today", "away", "friday"}, {}},
      {"very", false, {"merry", "mary"}, {}},  // names and days the list holds
      {"yesterday", false, {"day", "play"}, {}},
      {"fun", false, {"sun", "done"}, {"can", "been", "than", "an"}},
      {"kid", false, {"did", "lid"}, {"good"}},
      {"drum", false, {"come", "from"}, {"them", "i'm"}},
      {"dull", false, {"gull", "skull"}, {"will"}},
      {"butterfly", false, {"fly", "by"}, {}},
      {"sunshine", false, {"shine", "fine"}, {}},
      {"realize", false, {"eyes", "rise"}, {}},
      {"television", false, {"vision", "decision"}, {}},
      {"and", false, {"band", "hand"}, {"fund"}},
      {"heart", false, {"apart", "start"}, {"banghart"}},
      {"don't", false, {"won't"}, {}},
      {"decide", true, {"cyanide"}, {}},
      {"me", false, {"free", "be"}, {"a.d."}},
      {"stars", false, {"cars", "guitars"}, {"bar's"}},
      {"run", false, {"sun", "fun"}, {"tejan"}},
  };
  Module1 module;
  testing::RecordingMessageBox messages;
  Form1 form(module, kData, &messages);
  auto* combo = form.findChild<QComboBox*>("Combo1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    form.findChild<QRadioButton*>(c.match_syllables ? "Option1" : "Option2")->setChecked(true);
    form.findChild<QLineEdit*>("Text1")->setText(c.word);
    form.Command1_Click();
    for (const char* rhyme : c.lists) EXPECT_GE(combo->findText(rhyme), 0) << rhyme;
    for (const char* rhyme : c.never) EXPECT_EQ(combo->findText(rhyme), -1) << rhyme;
  }
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace quillora
