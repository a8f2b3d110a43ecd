#include <gtest/gtest.h>
#include <sys/stat.h>

#include "lookup/searches.h"
#include "tests/support/fake_form.h"
#include "ui/lookup_command.h"

namespace quillora {
namespace {

using testing::FakeForm;
using testing::T;
using testing::TempFolder;

class LookupCommandTest : public ::testing::Test {
 protected:
  LookupCommandTest() : form_(dir_.path()) {}

  void WriteDictionary() {
    testing::WriteDataFile(dir_ / "WORDLIST.DBS", {{"bat", "T AE1 B", '1', "B AE1 T"},
                                                   {"Cat", "T AE1 K", '1', "K AE1 T"},
                                                   {"dog", "G AO1 D", '1', "D AO1 G"}});
    testing::WriteDataFile(dir_ / "RHYMELIST.DBS", {{"bat", "T AE1 B"},
                                                    {"hat", "T AE1 HH"},
                                                    {"cat", "T AE1 K"},
                                                    {"acrobat", "T AE2 B AH0 R K AE1", '3'}});
  }
  std::string Trace() const { return form_.counting.trace(); }

  TempFolder dir_;
  FakeForm form_;
};

TEST_F(LookupCommandTest, EmptyWordAsksForOneWithBothFilesOpen) {
  WriteDictionary();
  form_.marqueetext = u"scrolling";
  form_.Combo1.items = {u"kept"};
  Command1_Click(form_.runtime);
  ASSERT_EQ(form_.messages.shown.size(), 1u);
  const auto& box = form_.messages.shown[0];
  EXPECT_EQ(box.prompt, u"Please Enter A Word");
  EXPECT_EQ(box.title, u"Search Word Required");
  EXPECT_EQ(box.style, 64);
  EXPECT_EQ(box.openFiles, (std::vector<int>{1, 2}));
  EXPECT_EQ(Trace(), "O1 O2 C1 C2 ");
  EXPECT_TRUE(form_.counting.reads(1).empty());
  EXPECT_EQ(form_.marqueetext, u"scrolling");
  EXPECT_EQ(form_.Combo1.items, std::vector<Text>{u"kept"});
  EXPECT_EQ(form_.Text4.value, u"Text4");
}

TEST_F(LookupCommandTest, FoundWordListsItsRhymesAndLeavesTheFilesAsTheyWere) {
  WriteDictionary();
  const std::string words = testing::ReadBytes(dir_ / "WORDLIST.DBS");
  const std::string rhymes = testing::ReadBytes(dir_ / "RHYMELIST.DBS");
  form_.Text1.value = u"cAt";
  form_.Option1.chosen = true;
  Command1_Click(form_.runtime);
  EXPECT_EQ(form_.Text1.value, u"Cat" + Text(19, u' '));
  EXPECT_EQ(form_.Text3.value, u"1");
  EXPECT_EQ(form_.marqueetext, kRhymeLeadIn + u"bat hat cat ");
  EXPECT_EQ(form_.Combo1.items, (std::vector<Text>{u"bat", u"cat", u"hat"}));
  EXPECT_EQ(Trace(), "O1 O2 L1 L2 C1 C2 ");
  EXPECT_TRUE(form_.messages.shown.empty());

  // Enter again on the stored word, trailing blanks and all, finds it again.
  std::int16_t KeyAscii = 13;
  form_.Option1.chosen = false;
  Text1_KeyPress(form_.runtime, KeyAscii);
  EXPECT_EQ(KeyAscii, 13);
  EXPECT_EQ(form_.marqueetext, kRhymeLeadIn + u"bat hat cat ");

  EXPECT_EQ(testing::ReadBytes(dir_ / "WORDLIST.DBS"), words);
  EXPECT_EQ(testing::ReadBytes(dir_ / "RHYMELIST.DBS"), rhymes);
}

TEST_F(LookupCommandTest, MissSkipsTheRhymeStep) {
  WriteDictionary();
  form_.Text1.value = u"cat";
  Command1_Click(form_.runtime);
  for (const char* typed : {" ", "cow", " cat"}) {  // a blank is a word, not an empty text
    form_.Text1.value = T(typed);
    form_.counting.calls.clear();
    Command1_Click(form_.runtime);
    EXPECT_EQ(form_.marqueetext, kNotFoundBanner) << typed;
    EXPECT_TRUE(form_.counting.reads(2).empty());
    EXPECT_EQ(form_.Combo1.items.size(), 3u);
    EXPECT_EQ(form_.Text4.value.substr(0, 7), u"T AE1 K");
    EXPECT_EQ(Trace(), "O1 O2 L1 C1 C2 ");
  }
  EXPECT_TRUE(form_.messages.shown.empty());
}

TEST_F(LookupCommandTest, OnlyEnterRunsTheLookup) {
  WriteDictionary();
  for (std::int16_t key : {10, 32, 65, 27, 9}) {
    form_.Text1.value = u"cat";
    std::int16_t KeyAscii = key;
    Text1_KeyPress(form_.runtime, KeyAscii);
    EXPECT_EQ(KeyAscii, key);
  }
  EXPECT_TRUE(form_.counting.calls.empty());
}

TEST_F(LookupCommandTest, MissingDataFilesAreEmptyAndNeverCreated) {
  form_.Text1.value = u"cat";
  Command1_Click(form_.runtime);
  EXPECT_EQ(form_.marqueetext, kNotFoundBanner);
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
  EXPECT_EQ(Trace(), "O1 O2 L1 C1 C2 ");
}

TEST_F(LookupCommandTest, UnreadableDataFileIsReportedAndChangesNothing) {
  WriteDictionary();
  form_.Text1.value = u"cat";
  Command1_Click(form_.runtime);
  const Text marquee = form_.marqueetext;

  std::filesystem::remove(dir_ / "RHYMELIST.DBS");
  std::filesystem::create_directory(dir_ / "RHYMELIST.DBS");
  form_.Text1.value = u"dog";
  Command1_Click(form_.runtime);
  ASSERT_EQ(form_.messages.shown.size(), 1u);
  const auto& box = form_.messages.shown[0];
  EXPECT_NE(box.prompt.find(T((dir_ / "RHYMELIST.DBS").string())), Text::npos);
  EXPECT_EQ(box.style, kMsgCritical);
  EXPECT_TRUE(box.openFiles.empty());
  EXPECT_EQ(form_.Text1.value, u"dog");
  EXPECT_EQ(form_.marqueetext, marquee);
  EXPECT_TRUE(form_.counting.openNow().empty());

  // A read that fails: reported, nothing changed, both closed.
  std::filesystem::remove(dir_ / "RHYMELIST.DBS");
  WriteDictionary();
  form_.counting.calls.clear();
  form_.counting.failOnRead = 1;
  form_.Text1.value = u"dog";
  Command1_Click(form_.runtime);
  EXPECT_EQ(form_.messages.shown.size(), 2u);
  EXPECT_EQ(form_.Text1.value, u"dog");
  EXPECT_EQ(form_.marqueetext, marquee);
  EXPECT_TRUE(form_.counting.openNow().empty());
}

}  // namespace
}  // namespace quillora
