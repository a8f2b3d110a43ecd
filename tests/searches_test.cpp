/*
 * Tests the word search, the cutting of the rhyme key and the rhyme search on real files in a
 * temporary folder, with a fake form in place of the window. The fixture writes and opens both
 * files, a test sets the form's fields and calls a search, and then the form's boxes, list and
 * marquee are checked along with the log of record reads. Two randomised tests compare the
 * bisections with plain linear scans. Files must be sorted the way the searches compare, words by
 * upper-cased text and rhymes by rhyme key, or a bisection may miss a record that is there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <random>

#include "lookup/searches.h"
#include "tests/support/fake_form.h"

namespace quillora {
namespace {

using testing::Ascii;
using testing::Entry;
using testing::FakeForm;
using testing::T;
using testing::TempFolder;

// At most floor(log2 n) + 1 reads for a bisection of n records.
std::size_t MaxBisectionReads(std::int64_t n) {
  // For five records bit_width gives 3, the longest path: records 3, 4 and 5.
  return n == 0 ? 0 : static_cast<std::size_t>(std::bit_width(static_cast<std::uint64_t>(n)));
}

// Fills up to the width but never cuts: a text of 23 characters stays 23 long at width 22, which
// the over-long key in WordKeyEdgeCases relies on.
Text Padded(const std::string& s, std::size_t width) {
  Text t = T(s);
  t.resize(std::max(width, t.size()), u' ');
  return t;
}

// A word file and a rhyme file in a temporary folder, opened as a lookup
// opens them.
class SearchTest : public ::testing::Test {
 protected:
  // May be called again within a test, so both numbers are closed before the files are rewritten.
  // The entries are written in the order given, so the caller sorts them. extraBytes adds a
  // partial record at the end of both files.
  void Open(const std::vector<Entry>& words, const std::vector<Entry>& rhymes,
            std::size_t extraBytes = 0) {
    form_.counting.Close(kWordFile);
    form_.counting.Close(kRhymeFile);
    testing::WriteDataFile(dir_ / "WORDLIST.DBS", words, extraBytes);
    testing::WriteDataFile(dir_ / "RHYMELIST.DBS", rhymes, extraBytes);
    form_.counting.Open(dir_ / "WORDLIST.DBS", kWordFile);
    form_.counting.Open(dir_ / "RHYMELIST.DBS", kRhymeFile);
    // The log starts empty, so that a test counts only the reads of its own searches.
    form_.counting.calls.clear();
  }

  void Find(const std::string& word) {
    // Binary_Search fills its argument with blanks up to 22 characters, so it needs a variable of
    // its own. The word is not upper-cased here; the caller must pass capitals.
    Text key = T(word);
    Binary_Search(form_.runtime, key);
  }
  // The key goes in as it stands, without Get_Rhyme_Key, so it needs its closing blank to stand
  // for whole units.
  void Rhymes(const std::string& key) { Rhyme_Search(form_.runtime, T(key)); }

  std::vector<std::string> ComboItems() const {
    std::vector<std::string> items;
    for (const Text& t : form_.Combo1.items) items.push_back(Ascii(t));
    return items;
  }

  // Declared before form_, so the folder is destroyed after the form that works on files in it.
  TempFolder dir_;
  FakeForm form_;
};

// ---- Binary_Search ----

std::vector<Entry> Words(std::initializer_list<const char*> words) {
  // The words must come in upper-case order, as nothing sorts them here. Syllables count up from
  // '1', so that each record differs in that field too.
  std::vector<Entry> entries;
  char syllables = '1';
  for (const char* w : words) entries.push_back({w, std::string("K") + w + "1 ", syllables++});
  return entries;
}

TEST_F(SearchTest, WordLookupAgreesWithALinearScan) {
  std::mt19937 random(12345);
  const std::string alphabet = "abAB'- e";
  for (int round = 0; round < 300; ++round) {
    // The first ten rounds take 0 to 9 records, where the ends of the bisection matter most; later
    // ones take up to 299.
    const std::size_t n = round < 10 ? round : random() % 300;
    std::vector<Entry> entries;
    std::vector<Text> keys;
    while (entries.size() < n) {
      std::string w;
      for (std::size_t len = 1 + random() % 6; w.size() < len;) w += alphabet[random() % alphabet.size()];
      const Text key = UCase(Padded(w, kWordWidth));
      // "a", "A" and "a " all become the same key. With duplicates the bisection could stop at
      // another record than the first one the linear scan finds, so each key is kept once.
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
      keys.push_back(key);
      entries.push_back({w, "R1 "});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      // Sorted by the padded upper-case text, because that is what the search compares. By raw
      // characters "ab" would come after "B", though "AB" belongs before it.
      return UCase(Padded(a.word, kWordWidth)) < UCase(Padded(b.word, kWordWidth));
    });
    // Up to 141 stray bytes follow the last record and must never be counted as one.
    Open(entries, {}, random() % 142);

    for (int probe = 0; probe < 20; ++probe) {
      std::string typed;
      // Even probes type a stored word and so must hit; odd ones are random and mostly try the
      // misses.
      if (n > 0 && probe % 2 == 0) {
        typed = entries[random() % n].word;
      } else {
        for (std::size_t len = 1 + random() % 6; typed.size() < len;) typed += alphabet[random() % alphabet.size()];
      }
      const Text key = UCase(T(typed));
      const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
        return UCase(Padded(e.word, kWordWidth)) == UCase(Padded(typed, kWordWidth));
      });
      form_.counting.calls.clear();
      form_.marqueetext.clear();
      Text searchelement = key;
      Binary_Search(form_.runtime, searchelement);

      const auto reads = form_.counting.reads(kWordFile);
      EXPECT_LE(reads.size(), MaxBisectionReads(static_cast<std::int64_t>(n)));
      for (std::int64_t r : reads) ASSERT_TRUE(r >= 1 && r <= static_cast<std::int64_t>(n)) << r;
      if (found != entries.end()) {
        // The box takes the stored spelling at full width, whatever case was typed.
        EXPECT_EQ(form_.Text1.value, Padded(found->word, kWordWidth)) << typed;
        EXPECT_TRUE(form_.marqueetext.empty());
      } else {
        EXPECT_EQ(form_.marqueetext, kNotFoundBanner) << typed;
        EXPECT_EQ(form_.Text1.value, u"");
      }
    }
  }
}

TEST_F(SearchTest, WordHitShowsWholeFieldsAsStored) {
  // The rhyme key comes second in an entry and the phonetics last, so the two fields hold
  // different texts and a swap of Text2 and Text4 would show.
  Open({{"Cat", "T AE1 K", '1', "K AE1 T"}}, {});
  form_.Combo1.items = {u"kept"};
  Find("CAT");
  EXPECT_EQ(form_.Text1.value, Padded("Cat", 22));
  EXPECT_EQ(form_.Text2.value, Padded("K AE1 T", 59));
  EXPECT_EQ(form_.Text3.value, u"1");
  EXPECT_EQ(form_.Text4.value, Padded("T AE1 K", 59));
  // A word hit leaves the list alone; filling it is the rhyme search's work.
  EXPECT_EQ(form_.Combo1.items, std::vector<Text>{u"kept"});
  EXPECT_TRUE(form_.marqueetext.empty());
  EXPECT_EQ(form_.counting.reads(kWordFile).size(), 1u);
}

TEST_F(SearchTest, WordKeyEdgeCases) {
  const std::string w22 = "ABCDEFGHIJKLMNOPQRSTUV";
  // Already in upper-case order despite the mixed case: blanks, ABCD..., ANT, BEE, COW. The blank
  // record is there for the empty key to hit.
  Open({{"      ", "E1 "}, {w22, "X1 "}, {"ant", "A1 "}, {"BEE", "B1 "}, {"cow", "C1 "}}, {});
  const struct {
    std::string key;
    bool hit;
  } cases[] = {
      {"ANT", true},          {"COW", true},   {"BEE", true},       {w22, true},
      {w22 + " ", false},     // longer than 22: never cut, so no match
      {"ant", false},         // the caller upper-cases; a small letter matches nothing
      {"", true},             // becomes 22 blanks
      {"ANT ", true},         {" ANT", false}, {"AAA", false},      {"ZZZ", false},
  };
  for (const auto& c : cases) {
    form_.Text1.value = u"typed";
    form_.counting.calls.clear();
    Text key = T(c.key);
    Binary_Search(form_.runtime, key);
    EXPECT_EQ(key, Padded(c.key, 22)) << c.key;  // the caller's variable is filled
    // A hit on the blank record puts 22 blanks in the box, which is not empty; only a miss clears
    // it.
    EXPECT_EQ(form_.Text1.value.empty(), !c.hit) << c.key;
    EXPECT_LE(form_.counting.reads(kWordFile).size(), 3u);
  }
  // The record in the middle is found with one read.
  form_.counting.calls.clear();
  Find("ANT");
  // The middle of records 1 to 5 is (1 + 5) / 2 = 3, which is "ant".
  EXPECT_EQ(form_.counting.reads(kWordFile), std::vector<std::int64_t>{3});
}

TEST_F(SearchTest, WordMissKeepsRhymeKeyAndListButEmptiesTheBoxes) {
  Open(Words({"bat", "cat"}), {});
  form_.Text1.value = u"dog";
  form_.Text2.value = u"old phonetics";
  form_.Text3.value = u"1";
  form_.Text4.value = u"OLD1 KEY";
  form_.Combo1.items = {u"hat", u"mat"};
  Find("DOG");
  EXPECT_EQ(form_.marqueetext, kNotFoundBanner);
  // The length sets how long the banner scrolls: 69 characters and 20 empty positions make the 89
  // ticks of the marquee test.
  EXPECT_EQ(kNotFoundBanner.size(), 69u);
  EXPECT_EQ(form_.Text1.value, u"");
  EXPECT_EQ(form_.Text2.value, u"");
  EXPECT_EQ(form_.Text3.value, u"");
  // The rhyme key and the list still belong to the earlier word; a miss empties just the other
  // three boxes.
  EXPECT_EQ(form_.Text4.value, u"OLD1 KEY");
  EXPECT_EQ(form_.Combo1.items.size(), 2u);
}

TEST_F(SearchTest, ZeroPaddedWordIsNeverFoundAndEmptyOrShortFilesReadNothing) {
  // Fewer than 142 bytes make no whole record, so the bisection has nothing to read and ends as a
  // miss.
  for (std::size_t extra : {0u, 100u, 141u}) {
    Open({}, {}, extra);
    Find("CAT");
    EXPECT_TRUE(form_.counting.reads(kWordFile).empty());
    EXPECT_EQ(form_.marqueetext, kNotFoundBanner);
  }
  // The 3 letters and 19 zero bytes fill the 22-byte field. The key is padded with blanks, so the
  // two differ from the fourth character on.
  Open({{std::string("cat") + std::string(19, '\0'), "T1 "}}, {});
  Find("CAT");
  EXPECT_EQ(form_.marqueetext, kNotFoundBanner);
}

// ---- Get_Rhyme_Key ----

TEST(GetRhymeKey, CutsThroughTheBlankAfterTheFirstOne) {
  // The cut goes through the first blank after the first "1". In "XY Z1W Q" the "1" is character 5
  // and the blank after it character 7, so the key is the first 7 characters, closing blank
  // included.
  const struct {
    Text text;
    Text key;
  } cases[] = {
      {u"XY Z1W Q   ", u"XY Z1W "},   // blanks before the 1 stay in the key
      {u"1 ", u"1 "},
      {u"A1B1 C", u"A1B1 "},        // a second 1 is just a character
      {u"T AE1 K" + Text(52, u' '), u"T AE1 "},
      {u"EY1" + Text(56, u' '), u"EY1 "},
      // Texts that break the rule: the scans stop at the end of the text.
      {u"NO ONE HERE", u"NO ONE HERE"},
      {u"AB1CD", u"AB1CD"},
      {u"AB1", u"AB1"},
      {u"", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(Get_Rhyme_Key(c.text), c.key) << Ascii(c.text);
}

// ---- Rhyme_Search ----

struct Expected {
  // Kept apart from fileOrder, because records may match the key and yet all be dropped by the
  // syllable filter. That is a hit with an empty list, not a miss.
  bool hit = false;
  std::vector<std::string> fileOrder;
};

// The reference for Rhyme_Search, reading every record in file order. It needs a key that is not
// empty: here an empty one matches every record, while Rhyme_Search reports a miss.
Expected LinearRhymes(const std::vector<Entry>& rhymes, const Text& key, bool matchSyllables,
                      char syllables) {
  Expected e;
  for (const Entry& r : rhymes) {
    // Padded first, as in the file: a stored "T AE1" matches the key "T AE1 " only through the
    // blank that the padding adds.
    if (Left(Padded(r.rhymekey, kRhymekeyWidth), key.size()) != key) continue;
    e.hit = true;
    if (!matchSyllables || r.syllables == syllables) e.fileOrder.push_back(Ascii(Trim(T(r.word))));
  }
  return e;
}

TEST_F(SearchTest, RhymeLookupAgreesWithALinearScan) {
  std::mt19937 random(777);
  const char* phones[] = {"T", "AE1", "K", "AH0", "EY1", "S", "IY2", "R"};
  for (int round = 0; round < 300; ++round) {
    const std::size_t n = round < 10 ? round : random() % 250;
    std::vector<Entry> rhymes;
    for (std::size_t i = 0; i < n; ++i) {
      std::string key;
      for (std::size_t len = 1 + random() % 4, k = 0; k < len; ++k) {
        key += (k ? " " : "") + std::string(phones[random() % std::size(phones)]);
      }
      rhymes.push_back({"w" + std::to_string(i), key, static_cast<char>('1' + random() % 3)});
    }
    // Sorted by key alone; records with equal keys keep their order, and that order is what the
    // marquee must show.
    std::stable_sort(rhymes.begin(), rhymes.end(), [](const Entry& a, const Entry& b) {
      return Padded(a.rhymekey, kRhymekeyWidth) < Padded(b.rhymekey, kRhymekeyWidth);
    });
    Open({}, rhymes, random() % 142);

    for (int probe = 0; probe < 12; ++probe) {
      // Two probes in three cut their key from a stored record and must hit. The others join two
      // random units; without a "1" among them the key is the whole 59 characters, and only an
      // identical field matches.
      const Text key = n > 0 && probe % 3 != 0
                           ? Get_Rhyme_Key(Padded(rhymes[random() % n].rhymekey, kRhymekeyWidth))
                           : Get_Rhyme_Key(Padded(std::string(phones[random() % 8]) + " " + phones[random() % 8], 59));
      const bool matchSyllables = random() % 2 == 0;
      const char syllables = static_cast<char>('1' + random() % 3);
      form_.Option1.chosen = matchSyllables;
      form_.Text3.value = Text(1, static_cast<char16_t>(syllables));
      // A marker that tells a miss, which keeps the old list, from a hit whose filter takes
      // nothing and leaves the list empty.
      form_.Combo1.items = {u"previous"};
      form_.counting.calls.clear();
      Rhyme_Search(form_.runtime, key);

      const Expected want = LinearRhymes(rhymes, key, matchSyllables, syllables);
      const auto reads = form_.counting.reads(kRhymeFile);
      for (std::int64_t r : reads) ASSERT_TRUE(r >= 1 && r <= static_cast<std::int64_t>(n)) << r;
      if (!want.hit) {
        EXPECT_EQ(form_.marqueetext, kRhymeNotFoundBanner);
        EXPECT_EQ(ComboItems(), std::vector<std::string>{"previous"});
        // The bound holds for the bisection alone. A hit also walks back to the start of the run
        // and forward through it, so reads are bounded only on a miss.
        EXPECT_LE(reads.size(), MaxBisectionReads(static_cast<std::int64_t>(n)));
        continue;
      }
      Text marquee = kRhymeLeadIn;
      for (const std::string& w : want.fileOrder) marquee += T(w + " ");
      EXPECT_EQ(form_.marqueetext, marquee) << Ascii(key);
      // The list is in text order while the marquee keeps file order, so "w10" stands before "w2"
      // in the list only.
      std::vector<std::string> sorted = want.fileOrder;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(ComboItems(), sorted);
    }
  }
}

TEST_F(SearchTest, RhymeRunsAtTheFilesEndsReadNothingOutside) {
  // Every record matches: the run starts at record 1 and ends at the last.
  Open({}, {{"bat", "T AE1 B"}, {"cat", "T AE1 K"}, {"hat", "T AE1 HH"}}, 50);
  form_.Option1.chosen = false;
  Rhymes("T AE1 ");
  EXPECT_EQ(form_.marqueetext, kRhymeLeadIn + u"bat cat hat ");
  const auto reads = form_.counting.reads(kRhymeFile);
  // The bisection hits record 2, the walk back reads 1 and stops there without trying 0, and the
  // walk forward reads 1, 2 and 3. The 50 stray bytes are no record 4.
  EXPECT_EQ(reads, (std::vector<std::int64_t>{2, 1, 1, 2, 3}));
}

TEST_F(SearchTest, RhymeFilterTrimAndRepeats) {
  Open({}, {{"a", "K AA1 B"},
            {" ice cream ", "M IY1 R K", '2'},
            {"scream", "M IY1 R K", '1'},
            {"scream", "M IY1 R K", '1'},
            {"z", "Z IY1 "}});
  form_.Text3.value = u"1";
  form_.Option1.chosen = true;
  Rhymes("M IY1 ");
  // "ice cream" has two syllables and is dropped; the repeated record is shown twice, as repeats
  // are not merged.
  EXPECT_EQ(form_.marqueetext, kRhymeLeadIn + u"scream scream ");
  EXPECT_EQ(ComboItems(), (std::vector<std::string>{"scream", "scream"}));
  EXPECT_EQ(form_.Combo1.batches, 1);  // the list takes all its words at once

  form_.Option1.chosen = false;
  Rhymes("M IY1 ");
  // The outer blanks of " ice cream " are trimmed and the inner one stays, so one entry can look
  // like two words in the marquee.
  EXPECT_EQ(form_.marqueetext, kRhymeLeadIn + u"ice cream scream scream ");
  EXPECT_EQ(ComboItems(), (std::vector<std::string>{"ice cream", "scream", "scream"}));

  // Matches but none taken: an empty list and the lead-in alone, no banner.
  form_.Option1.chosen = true;
  form_.Text3.value = u"3";
  Rhymes("M IY1 ");
  EXPECT_EQ(form_.marqueetext, kRhymeLeadIn);
  EXPECT_TRUE(form_.Combo1.items.empty());

  // The filter compares whole texts: "1 " is not "1".
  form_.Text3.value = u"1 ";
  Rhymes("M IY1 ");
  EXPECT_TRUE(form_.Combo1.items.empty());
}

TEST_F(SearchTest, RhymeMissKeepsTheListAndWholeUnitsMatter) {
  Open({}, {{"cat", "T AE1 K"}, {"cats", "T AE1S K"}});
  form_.Option1.chosen = false;
  Rhymes("T AE1 ");
  // In "T AE1S K" the sixth character is "S" where the key has its closing blank, so "cats" does
  // not match.
  EXPECT_EQ(ComboItems(), std::vector<std::string>{"cat"});

  // The empty key, which every record would begin with, reads nothing.
  for (const std::string& key : {std::string("T AE1X "), std::string(60, 'T'), std::string("A "),
                                 std::string("Z "), std::string()}) {
    // "A " sorts before both records and "Z " after them, so the bisection runs off either end.
    // The 60 letters are one more than the field holds and can equal no prefix.
    form_.counting.calls.clear();
    Rhymes(key);
    EXPECT_EQ(form_.marqueetext, kRhymeNotFoundBanner) << key;
    EXPECT_EQ(ComboItems(), std::vector<std::string>{"cat"});
    if (key.empty()) {
      EXPECT_TRUE(form_.counting.reads(kRhymeFile).empty());
    }
  }
  EXPECT_EQ(kRhymeNotFoundBanner.size(), 75u);
}

// Code page 1252 gives 0x80..0x9F characters far above the bytes' order
// (the euro sign at byte 0x80 is U+20AC), so files sorted by character are
// not sorted by byte; every record must still be found.
TEST_F(SearchTest, BytesAboveAsciiAreComparedAsTheirCharacters) {
  // Listed by character code, which is not byte order: U+0161 is byte 0x9A, below the 0xE9 of
  // U+00E9, though its code is higher.
  const std::vector<Text> characters = {u"Z", u"\u0081", u"\u00e9", u"\u00ff", u"\u0161", u"\u20ac"};
  std::vector<WordRecord> words, rhymes;
  for (const Text& c : characters) {
    words.push_back({u"1", u"a" + c, u"PH", u"K" + c + u"1 ", u" "});
    rhymes.push_back({u"1", u"w" + c, u"PH", u"K" + c + u"1 ", u" "});
  }
  // Sorts its own copy of the records by the given key. A failed ASSERT_TRUE leaves only this
  // lambda, before the file is written, and the test goes on.
  auto write = [](const std::filesystem::path& path, std::vector<WordRecord> records, auto key) {
    std::stable_sort(records.begin(), records.end(),
                     [&](const WordRecord& a, const WordRecord& b) { return key(a) < key(b); });
    std::string bytes;
    for (const WordRecord& r : records) {
      RecordBytes raw;
      ASSERT_TRUE(EncodeRecord(r, raw));
      bytes.append(raw.begin(), raw.end());
    }
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is opened for the searches.
    std::ofstream(path, std::ios::binary) << bytes;
  };
  form_.counting.Close(kWordFile);
  form_.counting.Close(kRhymeFile);
  // Each file is sorted by what its search compares: the word in upper case, the rhyme key as
  // stored.
  write(dir_ / "WORDLIST.DBS", words, [](const WordRecord& r) { return UCase(r.word); });
  write(dir_ / "RHYMELIST.DBS", rhymes, [](const WordRecord& r) { return r.rhymekey; });
  form_.counting.Open(dir_ / "WORDLIST.DBS", kWordFile);
  form_.counting.Open(dir_ / "RHYMELIST.DBS", kRhymeFile);
  form_.Option1.chosen = false;

  for (const Text& c : characters) {
    Text key = UCase(u"a" + c);
    Binary_Search(form_.runtime, key);
    Text word = u"a" + c;
    word.resize(kWordWidth, u' ');
    EXPECT_EQ(form_.Text1.value, word) << Ascii(c);
    Rhyme_Search(form_.runtime, u"K" + c + u"1 ");
    EXPECT_EQ(form_.marqueetext, kRhymeLeadIn + u"w" + c + u" ") << Ascii(c);
  }
}

TEST_F(SearchTest, AReadThatFailsMidWalkChangesNothing) {
  Open({}, {{"bat", "T AE1 B"}, {"cat", "T AE1 K"}, {"hat", "T AE1 HH"}});
  form_.Option1.chosen = false;
  form_.Combo1.items = {u"before"};
  form_.marqueetext = u"before";
  form_.counting.failOnRead = 4;  // the second record of the walk forward
  EXPECT_THROW(Rhymes("T AE1 "), RecordFileError);
  // Records 2, 1 and 1 have been read by then, so "bat" was already met when the fourth read
  // fails. List and marquee must therefore change only after the last read.
  EXPECT_EQ(ComboItems(), std::vector<std::string>{"before"});
  EXPECT_EQ(form_.marqueetext, u"before");
}

}  // namespace
}  // namespace quillora
