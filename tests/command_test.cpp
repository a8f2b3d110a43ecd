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

// A data file that exists but cannot be opened, made in ways that hold for
// root as well: no read permission (with the override dropped), or a folder
// standing in the file's place.
enum class Fault { kNoReadPermission, kFolderInItsPlace };
struct UnreadableCase {
  Fault fault;
  const char* file;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) {
  *out << (c.fault == Fault::kNoReadPermission ? "no read permission on " : "a folder in place of ")
       << c.file;
}

class UnreadableDataFileTest : public LookupCommandTest,
                               public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableDataFileTest, IsReportedChangesNothingAndTheNextLookupWorks) {
  const auto [fault, file] = GetParam();
  WriteDictionary();
  form_.Text1.value = u"cat";
  Command1_Click(form_.runtime);
  const Text text2 = form_.Text2.value, text3 = form_.Text3.value, text4 = form_.Text4.value;
  const std::vector<Text> items = form_.Combo1.items;
  const Text marquee = form_.marqueetext;
  const std::string wordBytes = testing::ReadBytes(dir_ / "WORDLIST.DBS");
  const std::string rhymeBytes = testing::ReadBytes(dir_ / "RHYMELIST.DBS");

  const std::filesystem::path broken = dir_ / file;
  if (fault == Fault::kNoReadPermission) {
    std::filesystem::permissions(broken, std::filesystem::perms::none);
  } else {
    std::filesystem::remove(broken);
    std::filesystem::create_directory(broken);
  }
  const auto brokenStatus = std::filesystem::status(broken);

  form_.Text1.value = u"dog";
  form_.counting.calls.clear();
  {
    testing::ObeyFilePermissions obey;
    Command1_Click(form_.runtime);
  }
  ASSERT_EQ(form_.messages.shown.size(), 1u);
  const auto& box = form_.messages.shown[0];
  EXPECT_NE(box.prompt.find(T(broken.string())), Text::npos) << testing::Ascii(box.prompt);
  EXPECT_EQ(box.style, kMsgCritical);
  EXPECT_EQ(box.title, u"Dictionary File Error");
  EXPECT_TRUE(box.openFiles.empty());
  EXPECT_TRUE(form_.counting.openNow().empty());
  EXPECT_EQ(Trace(), file[0] == 'W' ? "O1 C1 C2 " : "O1 O2 C1 C2 ");

  EXPECT_EQ(form_.Text1.value, u"dog");
  EXPECT_EQ(form_.Text2.value, text2);
  EXPECT_EQ(form_.Text3.value, text3);
  EXPECT_EQ(form_.Text4.value, text4);
  EXPECT_EQ(form_.Combo1.items, items);
  EXPECT_EQ(form_.marqueetext, marquee);

  // The folder holds what it held, the broken file as it was left.
  const auto status = std::filesystem::status(broken);
  EXPECT_EQ(status.type(), brokenStatus.type());
  EXPECT_EQ(status.permissions(), brokenStatus.permissions());
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"RHYMELIST.DBS", "WORDLIST.DBS"}));
  if (fault == Fault::kNoReadPermission) {
    std::filesystem::permissions(broken, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_write);
  } else {
    EXPECT_TRUE(std::filesystem::is_empty(broken));
    std::filesystem::remove(broken);
    WriteDictionary();
  }
  EXPECT_EQ(testing::ReadBytes(dir_ / "WORDLIST.DBS"), wordBytes);
  EXPECT_EQ(testing::ReadBytes(dir_ / "RHYMELIST.DBS"), rhymeBytes);

  // The program goes on: once mended, the next lookup works.
  form_.Text1.value = u"dog";
  Command1_Click(form_.runtime);
  EXPECT_EQ(form_.messages.shown.size(), 1u);
  EXPECT_EQ(form_.Text2.value.substr(0, 7), u"D AO1 G");
  EXPECT_EQ(form_.marqueetext, kRhymeNotFoundBanner);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnreadableDataFileTest,
    ::testing::Values(UnreadableCase{Fault::kNoReadPermission, "WORDLIST.DBS"},
                      UnreadableCase{Fault::kNoReadPermission, "RHYMELIST.DBS"},
                      UnreadableCase{Fault::kFolderInItsPlace, "WORDLIST.DBS"},
                      UnreadableCase{Fault::kFolderInItsPlace, "RHYMELIST.DBS"}),
    [](const auto& info) {
      return std::string(info.param.fault == Fault::kNoReadPermission ? "NoReadPermission"
                                                                       : "FolderInItsPlace") +
             (info.param.file[0] == 'W' ? "OfWordFile" : "OfRhymeFile");
    });

// The box names the file so that it can be found, whatever bytes its
// folder's name holds, and gives the reason as a sentence.
TEST(LookupCommandReport, NamesTheFileByteForByteAndGivesTheReason) {
  TempFolder top;
  const std::filesystem::path folder = top.path() / "lat\xe9 baddata";
  std::filesystem::create_directory(folder);
  ASSERT_EQ(::mkfifo((folder / "WORDLIST.DBS").c_str(), 0600), 0);
  FakeForm form(folder);
  form.Text1.value = u"cat";
  Command1_Click(form.runtime);
  ASSERT_EQ(form.messages.shown.size(), 1u);
  const Text& prompt = form.messages.shown[0].prompt;
  EXPECT_NE(prompt.find(u"/lat\\xE9 baddata/WORDLIST.DBS\n"), Text::npos) << testing::Ascii(prompt);
  EXPECT_TRUE(prompt.ends_with(u"\n\nNot a regular file.")) << testing::Ascii(prompt);
}

TEST_F(LookupCommandTest, ReadThatFailsIsReportedAndChangesNothing) {
  WriteDictionary();
  form_.Text1.value = u"cat";
  Command1_Click(form_.runtime);
  const Text marquee = form_.marqueetext;

  form_.counting.calls.clear();
  form_.counting.failOnRead = 1;
  form_.Text1.value = u"dog";
  Command1_Click(form_.runtime);
  ASSERT_EQ(form_.messages.shown.size(), 1u);
  EXPECT_EQ(form_.messages.shown[0].style, kMsgCritical);
  EXPECT_EQ(form_.Text1.value, u"dog");
  EXPECT_EQ(form_.marqueetext, marquee);
  EXPECT_TRUE(form_.counting.openNow().empty());
}

}  // namespace
}  // namespace quillora
