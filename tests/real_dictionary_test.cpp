// The whole road of one lookup on the generated dictionary, as a user takes it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "tests/support/fake_form.h"
#include "tests/support/gui_helpers.h"
#include "ui/form1.h"

namespace quillora {
namespace {

const std::filesystem::path kData = QUILLORA_DATA_DIR;

TEST(RealDictionary, CatRhymesWithHatAndBat) {
  if (!std::filesystem::exists(kData / "WORDLIST.DBS")) GTEST_SKIP() << "no generated dictionary";
  const auto sizeBefore = std::filesystem::file_size(kData / "RHYMELIST.DBS");
  Module1 module;
  testing::RecordingMessageBox messages;
  Form1 form(module, kData, &messages);
  auto* text1 = form.findChild<QLineEdit*>("Text1");
  QTest::keyClicks(text1, "Cat");
  QTest::keyClick(text1, Qt::Key_Return);

  EXPECT_EQ(text1->text().trimmed(), "cat");
  EXPECT_EQ(form.findChild<QLineEdit*>("Text2")->text().trimmed(), "K AE1 T");
  EXPECT_EQ(form.findChild<QLineEdit*>("Text3")->text(), "1");
  auto* combo = form.findChild<QComboBox*>("Combo1");
  for (const char* rhyme : {"hat", "bat", "cat", "that"}) EXPECT_GE(combo->findText(rhyme), 0) << rhyme;
  EXPECT_EQ(combo->findText("acrobat"), -1);  // three syllables
  const QString marquee = QString::fromStdU16String(module.marqueetext);
  EXPECT_TRUE(marquee.startsWith(QString(31, ' ') + "at "));  // rhyme file order

  form.findChild<QRadioButton*>("Option2")->setChecked(true);
  text1->setText("nation");
  form.Command1_Click();
  EXPECT_GT(combo->count(), 700);
  EXPECT_GE(combo->findText("imagination"), 0);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(std::filesystem::file_size(kData / "RHYMELIST.DBS"), sizeBefore);
}

}  // namespace
}  // namespace quillora
