#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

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

  // The bytes as they stand, for the searches' own compares.
  RecordBytes bytes;
  files.GetBytes(kRhymeFile, 2, bytes);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), testing::ReadBytes(path).substr(142, 142));
}

// The byte compares must order a field exactly as its decoded text orders
// against a key, code page 1252's characters over 0x80..0x9F included, whose
// codes do not follow their bytes. Random records against random keys, of
// every length around the fields' widths.
TEST(RecordCompares, OrderAsTheDecodedFieldsDo) {
  std::mt19937 random(2024);
  // Bytes whose characters crowd together: blanks, letters of both cases,
  // digits and the code page's upper half, whose 0x80..0x9F jump far above.
  const std::string pool = std::string(" aAzZ1\x01") + "\x80\x8a\x9a\x9f\xe9\xc9\xff\xf7";
  auto pick = [&] { return static_cast<std::uint8_t>(pool[random() % pool.size()]); };
  auto sign = [](int order) { return (order > 0) - (order < 0); };
  for (int round = 0; round < 20000; ++round) {
    RecordBytes bytes;
    for (auto& b : bytes) b = pick();
    WordRecord record;
    DecodeRecord(bytes, record);
    // A key that often shares a leading part with the field, so that the
    // character that decides lies anywhere along it.
    const Text& source = round % 3 == 0 ? UCase(record.word) : round % 3 == 1 ? record.rhymekey : record.syllables;
    Text key = source.substr(0, random() % (source.size() + 2));
    if (!key.empty() && random() % 2) key.back() = Cp1252ToChar(pick());
    if (random() % 4 == 0) key += Cp1252ToChar(pick());
    if (random() % 8 == 0) key.resize(kRhymekeyWidth + 1 + random() % 3, Cp1252ToChar(pick()));

    EXPECT_EQ(sign(CompareUpperWord(bytes, key)), sign(UCase(record.word).compare(key)));
    EXPECT_EQ(sign(CompareRhymekeyPrefix(bytes, key)),
              sign(record.rhymekey.substr(0, key.size()).compare(key)));
    EXPECT_EQ(sign(CompareSyllables(bytes, key)), sign(record.syllables.compare(key)));
    Text trimmed = u"kept";
    AppendTrimmedWord(bytes, trimmed);
    EXPECT_EQ(trimmed, u"kept" + Trim(record.word));
    ASSERT_FALSE(HasFailure()) << "round " << round;
  }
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
