// Fuzzes one whole lookup, from the click to the closing of both files,
// through the window's plain interfaces: no window, real files on disk.
//
// An input is cut into the typed word, a word file and a rhyme file:
//
//   byte 0     flags (below)
//   byte 1     a record number, for kTypeAStoredWord
//   bytes 2-3  length of the typed word in bytes, little-endian
//   bytes 4-5  length of the word file in bytes, little-endian
//   then       the typed word, the word file, and the rest: the rhyme file
//
// Lengths are cut to the bytes that are there. The flags steer the input
// towards what reaches deep into the searches: sorted files, a typed word
// that a record holds, a rhyme file whose keys a word file shares.
//
// Every lookup is checked against a model of the lookup as its steps are
// written (double-precision bounds and all), and against what must hold
// whatever the files and the word: reads only of records 1 to N, at most
// floor(log2 N) + 1 reads per bisection, both files closed, no descriptor
// left open, neither file changed and no file created.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lookup/searches.h"
#include "tests/support/fake_form.h"
#include "ui/lookup_command.h"

namespace quillora {
namespace {

enum Flags : std::uint8_t {
  kOption1Chosen = 1 << 0,
  kWordFileMissing = 1 << 1,
  kRhymeFileMissing = 1 << 2,
  kSortWordFile = 1 << 3,
  kSortRhymeFile = 1 << 4,
  kTypeAStoredWord = 1 << 5,  // the typed word starts with a stored word
  kTypedAsUtf16 = 1 << 6,     // the typed bytes are 16-bit characters, else code page 1252
  kRhymeFileSharesKeys = 1 << 7,  // the rhyme file starts with the word file's records
};

[[noreturn]] void Fail(const char* what, int line) {
  std::fprintf(stderr, "lookup_fuzz: check failed at line %d: %s\n", line, what);
  std::abort();
}
#define CHECK(condition) \
  do {                   \
    if (!(condition)) Fail(#condition, __LINE__); \
  } while (false)

struct Input {
  std::uint8_t flags = 0;
  Text typed;
  std::string wordBytes;
  std::string rhymeBytes;
};

std::vector<WordRecord> Records(const std::string& bytes) {
  std::vector<WordRecord> records(bytes.size() / kRecordLength);
  for (std::size_t i = 0; i < records.size(); ++i) {
    RecordBytes raw;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * kRecordLength), kRecordLength,
                raw.begin());
    DecodeRecord(raw, records[i]);
  }
  return records;
}

// Sorts the whole records of `bytes` by `key`; a trailing partial record
// stays at the end.
template <typename Key>
void SortRecords(std::string& bytes, Key key) {
  const std::size_t whole = bytes.size() / kRecordLength * kRecordLength;
  std::vector<std::pair<Text, std::string>> records;
  const std::vector<WordRecord> decoded = Records(bytes);
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    records.emplace_back(key(decoded[i]), bytes.substr(i * kRecordLength, kRecordLength));
  }
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string sorted;
  for (const auto& record : records) sorted += record.second;
  bytes = sorted + bytes.substr(whole);
}

Input Parse(const std::uint8_t* data, std::size_t size) {
  Input in;
  auto byte = [&](std::size_t i) -> std::uint8_t { return i < size ? data[i] : 0; };
  in.flags = byte(0);
  const std::uint8_t storedIndex = byte(1);
  std::size_t at = std::min<std::size_t>(size, 6);
  const std::size_t typedLength = std::min<std::size_t>(byte(2) | byte(3) << 8, size - at);
  const std::string typedBytes(reinterpret_cast<const char*>(data) + at, typedLength);
  at += typedLength;
  const std::size_t wordLength = std::min<std::size_t>(byte(4) | byte(5) << 8, size - at);
  in.wordBytes.assign(reinterpret_cast<const char*>(data) + at, wordLength);
  at += wordLength;
  in.rhymeBytes.assign(reinterpret_cast<const char*>(data) + at, size - at);

  if (in.flags & kSortWordFile) {
    SortRecords(in.wordBytes, [](const WordRecord& r) { return UCase(r.word); });
  }
  if (in.flags & kRhymeFileSharesKeys) {
    in.rhymeBytes = in.wordBytes.substr(0, in.wordBytes.size() / kRecordLength * kRecordLength) +
                    in.rhymeBytes;
  }
  if (in.flags & kSortRhymeFile) {
    SortRecords(in.rhymeBytes, [](const WordRecord& r) { return r.rhymekey; });
  }

  if (in.flags & kTypeAStoredWord) {
    const std::vector<WordRecord> words = Records(in.wordBytes);
    if (!words.empty()) in.typed = Trim(words[storedIndex % words.size()].word);
  }
  if (in.flags & kTypedAsUtf16) {
    for (std::size_t i = 0; i + 1 < typedBytes.size(); i += 2) {
      in.typed.push_back(static_cast<char16_t>(static_cast<std::uint8_t>(typedBytes[i]) |
                                               static_cast<std::uint8_t>(typedBytes[i + 1]) << 8));
    }
  } else {
    for (char b : typedBytes) in.typed.push_back(Cp1252ToChar(static_cast<std::uint8_t>(b)));
  }
  return in;
}

// What the window holds before the lookup: the traces of an earlier one.
struct Window {
  Text text1, text2 = u"PREVIOUS PHONETICS", text3 = u"9", text4 = u"Text4";
  std::vector<Text> combo = {u"previous", u"rhymes"};
  Text marquee = u" previous marquee ";
  std::vector<std::int64_t> wordReads, rhymeReads;
  std::size_t rhymeBisectionReads = 0;
  bool askedForAWord = false;
};

// The lookup as its steps are written, with the record count and the bounds
// as double-precision numbers. `.at()` fails on any record outside 1 to N.
Window Model(const Input& in, Window w) {
  w.text1 = in.typed;
  if (w.text1.empty()) {
    w.askedForAWord = true;
    return w;
  }
  const std::vector<WordRecord> words =
      Records(in.flags & kWordFileMissing ? std::string() : in.wordBytes);
  Text key = UCase(w.text1);
  while (key.size() < kWordWidth) key += u' ';
  double low = 1;
  double high = (in.flags & kWordFileMissing ? 0.0 : static_cast<double>(in.wordBytes.size())) / 142;
  const WordRecord* found = nullptr;
  while (low <= high) {
    const double middle = std::floor((low + high) / 2);
    w.wordReads.push_back(static_cast<std::int64_t>(middle));
    const WordRecord& record = words.at(static_cast<std::size_t>(middle) - 1);
    const Text probe = UCase(record.word);
    if (probe == key) {
      found = &record;
      break;
    }
    if (probe < key) low = middle + 1;
    if (probe > key) high = middle - 1;
  }
  if (found == nullptr) {
    w.marquee = kNotFoundBanner;
    w.text1.clear();
    w.text2.clear();
    w.text3.clear();
    return w;
  }
  w.text1 = found->word;
  w.text2 = found->phonetics;
  w.text3 = found->syllables;
  w.text4 = found->rhymekey;

  // The rhyme key: up to the first blank after the first "1", each scan
  // stopping at the end of the text.
  const Text& t = w.text4;
  std::size_t p = 0;
  do ++p; while (p <= t.size() && t[p - 1] != u'1');
  do ++p; while (p <= t.size() && t[p - 1] != u' ');
  const Text rhymeKey = t.substr(0, std::min(p, t.size()));

  const std::vector<WordRecord> rhymes =
      Records(in.flags & kRhymeFileMissing ? std::string() : in.rhymeBytes);
  const double count =
      (in.flags & kRhymeFileMissing ? 0.0 : static_cast<double>(in.rhymeBytes.size())) / 142;
  double middle = 0;
  Text probe;
  auto read = [&]() -> const WordRecord& {
    w.rhymeReads.push_back(static_cast<std::int64_t>(middle));
    return rhymes.at(static_cast<std::size_t>(middle) - 1);
  };
  auto prefix = [&](const WordRecord& record) { return record.rhymekey.substr(0, rhymeKey.size()); };
  low = 1;
  high = count;
  while (probe != rhymeKey) {
    if (low > high) {
      w.rhymeBisectionReads = w.rhymeReads.size();
      w.marquee = kRhymeNotFoundBanner;
      return w;
    }
    middle = std::floor((low + high) / 2);
    probe = prefix(read());
    if (probe < rhymeKey) low = middle + 1;
    if (probe > rhymeKey) high = middle - 1;
  }
  w.rhymeBisectionReads = w.rhymeReads.size();
  w.marquee = Text(31, u' ');
  w.combo.clear();
  while (probe == rhymeKey) {
    if (middle == 1) {
      middle = 0;
      break;
    }
    middle -= 1;
    probe = prefix(read());
  }
  for (;;) {
    middle += 1;
    if (middle > count) break;
    const WordRecord& record = read();
    if (prefix(record) != rhymeKey) break;
    if ((in.flags & kOption1Chosen) && w.text3 != record.syllables) continue;
    const Text word = Trim(record.word);
    w.combo.push_back(word);
    w.marquee += word + u' ';
  }
  std::stable_sort(w.combo.begin(), w.combo.end());
  return w;
}

// The marquee texts a lookup may leave: the earlier one, a banner, or the
// lead-in followed by words that each end with one blank.
bool MarqueeIsAllowed(const Text& marquee, const Window& before) {
  if (marquee == before.marquee || marquee == kNotFoundBanner || marquee == kRhymeNotFoundBanner) {
    return true;
  }
  return marquee.starts_with(kRhymeLeadIn) && marquee.back() == u' ';
}

// floor(log2 n) + 1, and 0 for no records.
int FloorLog2PlusOne(std::int64_t n) { return std::bit_width(static_cast<std::uint64_t>(n)); }

std::size_t CountEntries(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(
      std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

const std::filesystem::path& Folder() {
  static const testing::TempFolder folder;
  return folder.path();
}

void Place(const std::filesystem::path& path, bool missing, const std::string& bytes) {
  std::filesystem::remove(path);
  if (missing) return;
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  CHECK(out.good());
}

void RunOne(const std::uint8_t* data, std::size_t size) {
  const Input in = Parse(data, size);
  const std::filesystem::path wordFile = Folder() / "WORDLIST.DBS";
  const std::filesystem::path rhymeFile = Folder() / "RHYMELIST.DBS";
  const bool wordMissing = in.flags & kWordFileMissing;
  const bool rhymeMissing = in.flags & kRhymeFileMissing;
  Place(wordFile, wordMissing, in.wordBytes);
  Place(rhymeFile, rhymeMissing, in.rhymeBytes);

  testing::FakeForm form(Folder());
  const Window before;
  form.Text1.value = in.typed;
  form.Text2.value = before.text2;
  form.Text3.value = before.text3;
  form.Text4.value = before.text4;
  form.Combo1.items = before.combo;
  form.marqueetext = before.marquee;
  form.Option1.chosen = in.flags & kOption1Chosen;
  const std::size_t descriptors = CountEntries("/proc/self/fd");

  Command1_Click(form.runtime);

  // Both files were opened first and closed last, and nothing stays open.
  const auto& calls = form.counting.calls;
  CHECK(calls.size() >= 4);
  CHECK(calls[0].what == 'O' && calls[0].fileNumber == kWordFile);
  CHECK(calls[1].what == 'O' && calls[1].fileNumber == kRhymeFile);
  CHECK(calls[calls.size() - 2].what == 'C' && calls[calls.size() - 2].fileNumber == kWordFile);
  CHECK(calls.back().what == 'C' && calls.back().fileNumber == kRhymeFile);
  CHECK(form.counting.openNow().empty());
  CHECK(CountEntries("/proc/self/fd") == descriptors);

  // Reads stay within the whole records, and each bisection within its bound.
  const std::int64_t wordCount = wordMissing ? 0 : static_cast<std::int64_t>(in.wordBytes.size() / kRecordLength);
  const std::int64_t rhymeCount = rhymeMissing ? 0 : static_cast<std::int64_t>(in.rhymeBytes.size() / kRecordLength);
  const std::vector<std::int64_t> wordReads = form.counting.reads(kWordFile);
  const std::vector<std::int64_t> rhymeReads = form.counting.reads(kRhymeFile);
  for (std::int64_t n : wordReads) CHECK(n >= 1 && n <= wordCount);
  for (std::int64_t n : rhymeReads) CHECK(n >= 1 && n <= rhymeCount);
  CHECK(static_cast<int>(wordReads.size()) <= FloorLog2PlusOne(wordCount));

  // The outcome is the model's, read for read.
  const Window expected = Model(in, before);
  CHECK(static_cast<int>(expected.rhymeBisectionReads) <= FloorLog2PlusOne(rhymeCount));
  CHECK(wordReads == expected.wordReads);
  CHECK(rhymeReads == expected.rhymeReads);
  CHECK(form.Text1.value == expected.text1);
  CHECK(form.Text2.value == expected.text2);
  CHECK(form.Text3.value == expected.text3);
  CHECK(form.Text4.value == expected.text4);
  CHECK(form.Combo1.items == expected.combo);
  CHECK(form.marqueetext == expected.marquee);
  CHECK(MarqueeIsAllowed(form.marqueetext, before));

  // Regular readable files: no error box; only an empty word asks, with
  // both files open.
  const auto& shown = form.messages.shown;
  CHECK(shown.size() == (expected.askedForAWord ? 1u : 0u));
  if (expected.askedForAWord) {
    CHECK(shown[0].prompt == u"Please Enter A Word");
    CHECK(shown[0].title == u"Search Word Required");
    CHECK(shown[0].style == kMsgInformation);
    CHECK((shown[0].openFiles == std::vector<int>{kWordFile, kRhymeFile}));
  }

  // The files are byte for byte what they were, and nothing was created.
  CHECK(std::filesystem::exists(wordFile) == !wordMissing);
  CHECK(std::filesystem::exists(rhymeFile) == !rhymeMissing);
  if (!wordMissing) CHECK(testing::ReadBytes(wordFile) == in.wordBytes);
  if (!rhymeMissing) CHECK(testing::ReadBytes(rhymeFile) == in.rhymeBytes);
  CHECK(CountEntries(Folder()) ==
        static_cast<std::size_t>(!wordMissing) + static_cast<std::size_t>(!rhymeMissing));
}

}  // namespace
}  // namespace quillora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quillora::RunOne(data, size);
  return 0;
}
