#include <gtest/gtest.h>
#include <sys/stat.h>

#include "lookup/record_files.h"
#include "tests/support/fake_form.h"

namespace quillora {
namespace {

using testing::Entry;
using testing::TempFolder;

TEST(RecordFiles, CountIsTheWholePartOfLengthOver142) {
  const struct {
    std::size_t records;
    std::size_t extra;
    std::int64_t count;
  } cases[] = {{0, 0, 0}, {0, 100, 0}, {1, 0, 1}, {2, 0, 2}, {2, 16, 2}, {3, 141, 3}};
  TempFolder dir;
  for (const auto& c : cases) {
    const auto path = dir / "DATA.DBS";
    testing::WriteDataFile(path, std::vector<Entry>(c.records, Entry{"w", "k"}), c.extra);
    DiskRecordFiles files;
    files.Open(path, kWordFile);
    EXPECT_EQ(files.Length(kWordFile), static_cast<std::int64_t>(c.records * 142 + c.extra));
    EXPECT_EQ(RecordCount(files, kWordFile), c.count) << c.records << "+" << c.extra;
    files.Close(kWordFile);
  }
}

TEST(RecordFiles, RecordNReadsItsOwn142Bytes) {
  TempFolder dir;
  const auto path = dir / "DATA.DBS";
  testing::WriteDataFile(path, {{"first", "k1", '1'}, {"second", "k2", '2'}}, 16);
  DiskRecordFiles files;
  files.Open(path, kRhymeFile);
  WordRecord record;
  files.Get(kRhymeFile, 2, record);
  EXPECT_EQ(record.word, testing::T("second") + Text(16, u' '));
  EXPECT_EQ(record.syllables, u"2");
  files.Get(kRhymeFile, 1, record);
  EXPECT_EQ(record.rhymekey.substr(0, 3), u"k1 ");
  // The trailing 16 bytes are no record.
  EXPECT_THROW(files.Get(kRhymeFile, 3, record), RecordFileError);
}

TEST(RecordFiles, MissingFileIsEmptyAndNeverCreated) {
  TempFolder dir;
  const auto path = dir / "WORDLIST.DBS";
  DiskRecordFiles files;
  files.Open(path, kWordFile);
  EXPECT_EQ(files.Length(kWordFile), 0);
  files.Close(kWordFile);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(RecordFiles, FileThatCannotBeOpenedIsReportedWithItsPath) {
  TempFolder dir;
  std::filesystem::create_directory(dir / "WORDLIST.DBS");
  ASSERT_EQ(::mkfifo((dir / "RHYMELIST.DBS").c_str(), 0600), 0);
  for (const char* name : {"WORDLIST.DBS", "RHYMELIST.DBS"}) {
    DiskRecordFiles files;
    try {
      files.Open(dir / name, kWordFile);
      ADD_FAILURE() << name << " opened";
    } catch (const RecordFileError& error) {
      EXPECT_EQ(error.path(), dir / name);
      EXPECT_FALSE(error.reason().empty());
    }
    // Nothing was left open under the number.
    EXPECT_NO_THROW(files.Open(dir / "NONE.DBS", kWordFile));
  }
}

TEST(RecordFiles, ClosingANumberThatIsNotOpenIsHarmlessUsingItIsNot) {
  DiskRecordFiles files;
  files.Close(kWordFile);
  files.Close(kRhymeFile);
  files.Close(7);
  WordRecord record;
  EXPECT_THROW((void)files.Length(kWordFile), std::logic_error);
  EXPECT_THROW(files.Get(kRhymeFile, 1, record), std::logic_error);
  EXPECT_THROW(files.Open("NONE.DBS", 3), std::out_of_range);
}

}  // namespace
}  // namespace quillora
