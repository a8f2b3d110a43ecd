#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "lookup/searches.h"
#include "lookup/word_record.h"
#include "tools/dictionary_builder.h"
#include "tools/letter_names.h"

namespace {

namespace fs = std::filesystem;
using quillora::Text;
using quillora::Trim;
using quillora::WordRecord;
using namespace quillora::builder;

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

Text Padded(const Text& text, std::size_t width) { return text + Text(width - text.size(), u' '); }

// ---------------------------------------------------------------- parsing

struct ParseCase {
  const char* name;
  std::string line;
  bool gives_entry;
  Text word;
  bool has_variant;
  std::uint64_t variant;
  Text phones;  // joined by single blanks
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseLine : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseLine, ReadsWordMarkerAndPhones) {
  const ParseCase& c = GetParam();
  const std::vector<Entry> entries = ParseCmudict(c.line);
  if (!c.gives_entry) {
    EXPECT_TRUE(entries.empty());
    return;
  }
  ASSERT_EQ(entries.size(), 1u);
  const Entry& e = entries[0];
  EXPECT_EQ(e.word, c.word);
  EXPECT_EQ(e.has_variant, c.has_variant);
  EXPECT_EQ(e.variant, c.variant);
  Text joined;
  for (const Text& p : e.phones) joined += (joined.empty() ? u"" : u" ") + p;
  EXPECT_EQ(joined, c.phones);
}

INSTANTIATE_TEST_SUITE_P(
    Cmudict, ParseLine,
    testing::Values(
        ParseCase{"comment_line", ";;; a comment  K AE1 T", false, u"", false, 0, u""},
        ParseCase{"empty_line", "", false, u"", false, 0, u""},
        ParseCase{"blank_line", "  \t \r", false, u"", false, 0, u""},
        ParseCase{"hash_comment_line", "# a note  K AE1 T", false, u"", false, 0, u""},
        ParseCase{"plain", "cat  K AE1 T", true, u"cat", false, 0, u"K AE1 T"},
        ParseCase{"trailing_comment", "hat  HH AE1 T   # place, irish", true, u"hat", false, 0,
                  u"HH AE1 T"},
        ParseCase{"trailing_comment_tight", "hat HH AE1 T #note", true, u"hat", false, 0,
                  u"HH AE1 T"},
        ParseCase{"tabs_and_crlf", "CAT\tK  AE1\tT \r", true, u"CAT", false, 0, u"K AE1 T"},
        ParseCase{"variant", "a(2)  EY1", true, u"a", true, 2, u"EY1"},
        ParseCase{"two_digit_variant", "tomato(12)  T AH0", true, u"tomato", true, 12, u"T AH0"},
        ParseCase{"huge_variant_saturates", "big(123456789012345678901234567890)  B IH1 G", true,
                  u"big", true, std::numeric_limits<std::uint64_t>::max(), u"B IH1 G"},
        ParseCase{"letters_are_no_marker", "x(a)  EH1 K S", true, u"x(a)", false, 0, u"EH1 K S"},
        ParseCase{"marker_alone_is_a_word", "(2)  T UW1", true, u"(2)", false, 0, u"T UW1"},
        ParseCase{"hash_word", "#sharp-sign  SH AA1 R P", true, u"#sharp-sign", false, 0,
                  u"SH AA1 R P"},
        ParseCase{"utf8_word", "caf\xC3\xA9  K AE0 F EY1", true, u"caf\u00E9", false, 0,
                  u"K AE0 F EY1"},
        ParseCase{"no_phones", "sh", true, u"sh", false, 0, u""}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ rhyme keys

struct RhymeCase {
  const char* name;
  std::vector<Text> phones;
  Text rhymekey;  // unpadded
  Text cut;       // what the rhyme search cuts from it
};

void PrintTo(const RhymeCase& c, std::ostream* os) { *os << c.name; }

class Rhymekey : public testing::TestWithParam<RhymeCase> {};

TEST_P(Rhymekey, ReversesAndMarksTheRhymeVowel) {
  const RhymeCase& c = GetParam();
  const Text rhymekey = MakeRhymekey(c.phones);
  EXPECT_EQ(rhymekey, Padded(c.rhymekey, quillora::kRhymekeyWidth));
  EXPECT_EQ(quillora::Get_Rhyme_Key(rhymekey), c.cut);
}

INSTANTIATE_TEST_SUITE_P(
    Stresses, Rhymekey,
    testing::Values(
        RhymeCase{"primary", {u"K", u"AE1", u"T"}, u"T AE1 K", u"T AE1 "},
        RhymeCase{"primary_is_first_phone", {u"EY1"}, u"EY1", u"EY1 "},
        RhymeCase{"several_primaries_rhyme_from_last",
                  {u"EH1", u"M", u"T", u"IY1", u"V", u"IY1"}, u"IY1 V IY1 T M EH1", u"IY1 "},
        RhymeCase{"secondary_after_primary_rhymes",
                  {u"Y", u"EH1", u"S", u"T", u"ER0", u"D", u"EY2"}, u"EY1 D ER0 T S EH1 Y",
                  u"EY1 "},
        RhymeCase{"primary_after_secondary_rhymes",
                  {u"D", u"IY2", u"K", u"OW1", u"D"}, u"D OW1 K IY2 D", u"D OW1 "},
        RhymeCase{"last_of_two_secondaries_rhymes",
                  {u"EY2", u"B", u"IY0", u"S", u"IY2"}, u"IY1 S IY0 B EY2", u"IY1 "},
        RhymeCase{"no_stress_keeps_marks_and_ends_in_a_lone_one",
                  {u"S", u"OW0", u"F", u"AH0"}, u"AH0 F OW0 S 1", u"AH0 F OW0 S 1 "},
        RhymeCase{"secondary_beats_later_unstressed",
                  {u"AH0", u"N", u"D", u"UW2", u"IH0", u"NG"}, u"NG IH0 UW1 D N AH0",
                  u"NG IH0 UW1 "}),
    [](const testing::TestParamInfo<RhymeCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------- word list

struct ListingCase {
  const char* name;
  Text spelling;
  Listing listing;
};

void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.name; }

class Judge : public testing::TestWithParam<ListingCase> {};

// A list that holds, among plain words, what the rules must still keep out.
const WordList& SongWords() {
  static const WordList list = WordList::Parse(
      "heart\nMary\r\n  texas \n\nbar\nbar's\nit\nhe\nlet\nwe\nwell\nwont\ni\na\nb\n"
      "a.d.\nceasefire\nice\ncream\ncause\n");
  return list;
}

TEST_P(Judge, SaysWhatTheListMakesOfASpelling) {
  EXPECT_EQ(SongWords().Judge(GetParam().spelling), GetParam().listing);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Judge,
    testing::Values(
        ListingCase{"listed_word", u"heart", Listing::kListed},
        ListingCase{"letter_case_plays_no_part", u"HEART", Listing::kListed},
        ListingCase{"name_of_the_list", u"mary", Listing::kListed},
        ListingCase{"blanks_around_a_line_are_not_the_word", u"texas", Listing::kListed},
        ListingCase{"surname", u"banghart", Listing::kUnlisted},
        ListingCase{"abbreviation_though_listed", u"a.d.", Listing::kAbbreviation},
        ListingCase{"abbreviation_unlisted", u"ph.d.", Listing::kAbbreviation},
        ListingCase{"spelled_letter_though_listed", u"b", Listing::kSpelledLetter},
        ListingCase{"word_a", u"a", Listing::kListed},
        ListingCase{"word_i", u"i", Listing::kListed},
        ListingCase{"possessive_though_listed", u"bar's", Listing::kPossessive},
        ListingCase{"possessive_of_a_letter", u"r's", Listing::kPossessive},
        ListingCase{"plural_possessive", u"actors'", Listing::kPossessive},
        ListingCase{"is_after_a_pronoun", u"it's", Listing::kListed},
        ListingCase{"is_after_he", u"he's", Listing::kListed},
        ListingCase{"us_after_let", u"let's", Listing::kListed},
        ListingCase{"is_after_an_unlisted_pronoun", u"she's", Listing::kUnlisted},
        ListingCase{"not_after_any_auxiliary", u"won't", Listing::kListed},
        ListingCase{"not_with_the_stem_unlisted", u"doesn't", Listing::kListed},
        ListingCase{"apostrophe_tells_wont_apart", u"wont", Listing::kListed},
        ListingCase{"am_after_i", u"i'm", Listing::kListed},
        ListingCase{"will_after_we", u"we'll", Listing::kListed},
        ListingCase{"well_is_its_own_word", u"well", Listing::kListed},
        ListingCase{"will_after_an_unlisted_word", u"huckelby'll", Listing::kUnlisted},
        ListingCase{"elision_of_a_listed_word", u"'cause", Listing::kListed},
        ListingCase{"elision_down_to_a_letter", u"'n", Listing::kUnlisted},
        ListingCase{"other_apostrophe_as_spelt", u"o'clock", Listing::kUnlisted},
        ListingCase{"hyphenated_twin", u"cease-fire", Listing::kHyphenTwin},
        ListingCase{"hyphenated_listed_parts", u"ice-cream", Listing::kListed},
        ListingCase{"hyphenated_unlisted_part", u"ice-zzyzx", Listing::kUnlisted},
        ListingCase{"empty_part_between_hyphens", u"ice--cream", Listing::kUnlisted},
        ListingCase{"empty_spelling", u"", Listing::kUnlisted}),
    [](const testing::TestParamInfo<ListingCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------- letter names

struct SpellCase {
  const char* name;
  Text word;
  std::vector<Text> phones;
  bool spells_out;
};

void PrintTo(const SpellCase& c, std::ostream* os) { *os << c.name; }

class SpellsOut : public testing::TestWithParam<SpellCase> {};

TEST_P(SpellsOut, TellsALetterByLetterPronunciation) {
  static const LetterNames letters = LetterNames::From(ParseCmudict(
      "a  AH0\na(2)  EY1\nb  B IY1\nt  T IY1\nv  V IY1\nw  D AH1 B AH0 L Y UW0\nbe  B IY1\n"));
  EXPECT_EQ(letters.SpellsOut(GetParam().word, GetParam().phones), GetParam().spells_out);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, SpellsOut,
    testing::Values(
        SpellCase{"initialism", u"tv", {u"T", u"IY1", u"V", u"IY1"}, true},
        SpellCase{"stresses_aside", u"TV", {u"T", u"IY2", u"V", u"IY0"}, true},
        SpellCase{"variant_that_spells", u"ab", {u"EY1", u"B", u"IY1"}, true},
        SpellCase{"name_of_several_phones", u"vw", {u"V", u"IY1", u"D", u"AH1", u"B", u"AH0",
                                                   u"L", u"Y", u"UW0"}, true},
        SpellCase{"word_said_as_a_word", u"ab", {u"AE1", u"B"}, false},
        SpellCase{"unstressed_name_is_none", u"aa", {u"AH0", u"AH0"}, false},
        SpellCase{"a_letter_short", u"be", {u"B", u"IY1"}, false},
        SpellCase{"a_phone_over", u"tv", {u"T", u"IY1", u"V", u"IY1", u"Z"}, false},
        SpellCase{"lone_letter_is_a_word", u"a", {u"EY1"}, false},
        SpellCase{"letter_without_a_name", u"tx", {u"T", u"IY1", u"EH1", u"K", u"S"}, false},
        SpellCase{"not_a_letter", u"t-v", {u"T", u"IY1", u"V", u"IY1"}, false}),
    [](const testing::TestParamInfo<SpellCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------- building

// Each line shows one rule; the comments say what the builder must make of it.
std::string Fixture() {
  return ";;; Quillora builder fixture\n"
         ";;; words upper or lower case, markers of any number\n"
         "\n"
         "zebra(2)  Z IY1 B R AH0\n"        // met before the entry without marker
         "zebra  Z EH1 B R AH0\n"           // ... which is still the word's first
         "batt  B AE1 T\n"                  // same rhymekey as Bat: ties by word
         "cat  K AE1 T\n"
         "hat  HH AE1 T   # trailing comment\n"
         "Bat  B AE1 T\n"                   // first met of the BATs: its spelling wins
         "BAT  B AH1 T\n"                   // same word, another rhyme: kept as "Bat"
         "bat(2)  B AE1 T\n"                // same word, rhyme and syllables repeated: dropped
         "read  R IY1 D\n"
         "read(2)  R EH1 D\n"
         "tomato  T AH0 M EY1 T OW0\n"
         "tomato(12)  T OW0 M AA1 T OW0\n"  // repeats (3), which counts first: dropped
         "tomato(3)  T AH0 M AA1 T OW0\n"
         "cyanide  S AY1 AH0 N AY2 D\n"
         "cyanide(2)  S AY1 N AY2 D\n"      // same rhyme, a syllable fewer: kept
         "decide  D IH2 S AY1 D\n"
         "day  D EY1\n"
         "yesterday  Y EH1 S T ER0 D EY2\n" // a later secondary rhymes: with day
         "fun  F AH1 N\n"
         "fund  F AH1 N D\n"
         "can  K AE1 N\n"
         "can(2)  K AH0 N\n"                // unstressed weak form: not a rhyme of can
         "and  AH0 N D\n"                   // weak form first: the word file takes
         "and(2)  AE1 N D\n"                // ... the stressed one, so "and" rhymes
         "band  B AE1 N D\n"                // ... with band, not with fund
         "paved  P EY1 V D\n"
         "unpaved  AH2 P EY2 V D\n"         // no primary: the last secondary rhymes
         "undo  AH0 N D UW2\n"              // ... the only one
         "ebeesee  EY2 B IY0 S IY2\n"
         "sofa  S OW0 F AH0\n"              // no stress at all: rhymes only with
         "sopha  S OW0 F AH0\n"             // ... the very same pronunciation,
         "duh  D AH1\n"                     // ... not with a stressed AH1
         "a  AH0\n"                         // weak form first again, and
         "a(2)  EY1\n"                      // ... the name of the letter a
         "b  B IY1\n"                       // a spelled letter, and the name of b
         "be  B IY1\n"
         "ab  AE1 B\n"
         "ab(2)  EY1 B IY1\n"               // says a, b: no rhyme of be
         "a.d.  EY2 D IY1\n"                // an abbreviation, though listed
         "heart  HH AA1 R T\n"
         "apart  AH0 P AA1 R T\n"
         "banghart  B AE1 NG HH AA2 R T\n"  // not in the word list
         "tejan  T EY0 JH AH0 N\n"          // not listed, and unstressed: no rhyme
         "bar's  B AA1 R Z\n"               // a possessive, though listed
         "cease-fire  S IY1 S F AY1 ER0\n"  // the listed ceasefire with a hyphen
         "ceasefire  S IY1 S F AY1 ER0\n"
         "mtv  EH1 M T IY1 V IY1\n"         // several primaries: the last one rhymes
         "hmm  HH M\n"                      // no vowel
         "sh\n"                             // no phones at all
         "\xC4\x89u  CH UW1\n"              // c circumflex: not in code page 1252
         "abcdefghijklmnopqrstuvw  AE1 B\n" // 23 characters
         "abcdefghijklmnopqrstuv  AE1 B\n"  // 22 characters: fits
         "toolong  K AE1 NG" + Repeat(" K", 26) + "\n" // phones of 60 characters
         "uncut  AE1" + Repeat(" K", 28) + "\n"        // 59, rhyme vowel first: key uncut
         "longest  AE1 NG" + Repeat(" K", 26) + "\n"   // 58, rhyme vowel first: fit
         "weakuncut  AH0 NG" + Repeat(" K", 24) + " TH\n" // 57 unstressed: no room for " 1 "
         "weaklongest  AH0 NG" + Repeat(" K", 25) + "\n"  // 56 unstressed: fit
         // 59 characters, 22 letters: fits both fields
         "deinstitutionalization  D IY2 IH2 N S T IH0 T UW2 SH AH0 N AH0 L AH0 Z EY1 SH AH0 N\n"
         "ten  " + Repeat("AH0 ", 9) + "AH1\n"         // ten syllables
         "nine  " + Repeat("AH0 ", 8) + "AH1\n"        // nine: fit
         "caf\xC3\xA9  K AE0 F EY1\n"
         "\xC3\xA9" "clair  EY0 K L EH1 R\n";         // E acute sorts after Z
}

// The fixture's word list: every word but banghart and tejan, in any letter
// case, with blanks and CRLF line ends; listing a.d., b and bar's does not
// bring them in.
std::string FixtureWords() {
  return "a\nab\nabcdefghijklmnopqrstuv\na.d.\nAND\napart\nb\nband\nbar's\nbat\nbatt\r\n"
         "be\nCaf\xC3\xA9\ncan\ncat\nceasefire\ncyanide\nday\ndecide\ndeinstitutionalization\n"
         "duh\nebeesee\nfun\nfund\nhat\n  heart  \n\nlongest\nmtv\nnine\npaved\nread\nsofa\n"
         "sopha\ntomato\nundo\nunpaved\nweaklongest\nyesterday\nzebra\n\xC3\xA9" "clair\n";
}

Dictionary BuildFixture() {
  return BuildDictionary(ParseCmudict(Fixture()), WordList::Parse(FixtureWords()));
}

struct Expected {
  Text word;
  Text phonetics;
  Text rhymekey;
};

const Text kDeinst = u"D IY2 IH2 N S T IH0 T UW2 SH AH0 N AH0 L AH0 Z EY1 SH AH0 N";
const Text kDeinstKey = u"N AH0 SH EY1 Z AH0 L AH0 N AH0 SH UW2 T IH0 T S N IH2 IY2 D";
const Text kLongest = u"AE1 NG" + quillora::FromUtf8(Repeat(" K", 26));
const Text kLongestKey = quillora::FromUtf8(Repeat("K ", 26)) + u"NG AE1";
const Text kWeakLongest = u"AH0 NG" + quillora::FromUtf8(Repeat(" K", 25));
const Text kWeakLongestKey = quillora::FromUtf8(Repeat("K ", 25)) + u"NG AH0 1";
const Text kNine = quillora::FromUtf8(Repeat("AH0 ", 8) + "AH1");
const Text kNineKey = quillora::FromUtf8("AH1" + Repeat(" AH0", 8));
const Text kCeasefire = u"S IY1 S F AY1 ER0";
const Text kCeasefireKey = u"ER0 AY1 F S IY1 S";

const std::vector<Expected> kWordFile = {
    {u"a", u"EY1", u"EY1"},
    {u"a.d.", u"EY2 D IY1", u"IY1 D EY2"},
    {u"ab", u"AE1 B", u"B AE1"},
    {u"abcdefghijklmnopqrstuv", u"AE1 B", u"B AE1"},
    {u"and", u"AE1 N D", u"D N AE1"},
    {u"apart", u"AH0 P AA1 R T", u"T R AA1 P AH0"},
    {u"b", u"B IY1", u"IY1 B"},
    {u"band", u"B AE1 N D", u"D N AE1 B"},
    {u"banghart", u"B AE1 NG HH AA2 R T", u"T R AA1 HH NG AE1 B"},
    {u"bar's", u"B AA1 R Z", u"Z R AA1 B"},
    {u"Bat", u"B AE1 T", u"T AE1 B"},
    {u"batt", u"B AE1 T", u"T AE1 B"},
    {u"be", u"B IY1", u"IY1 B"},
    {u"caf\u00E9", u"K AE0 F EY1", u"EY1 F AE0 K"},
    {u"can", u"K AE1 N", u"N AE1 K"},
    {u"cat", u"K AE1 T", u"T AE1 K"},
    {u"cease-fire", kCeasefire, kCeasefireKey},
    {u"ceasefire", kCeasefire, kCeasefireKey},
    {u"cyanide", u"S AY1 AH0 N AY2 D", u"D AY1 N AH0 AY1 S"},
    {u"day", u"D EY1", u"EY1 D"},
    {u"decide", u"D IH2 S AY1 D", u"D AY1 S IH2 D"},
    {u"deinstitutionalization", kDeinst, kDeinstKey},
    {u"duh", u"D AH1", u"AH1 D"},
    {u"ebeesee", u"EY2 B IY0 S IY2", u"IY1 S IY0 B EY2"},
    {u"fun", u"F AH1 N", u"N AH1 F"},
    {u"fund", u"F AH1 N D", u"D N AH1 F"},
    {u"hat", u"HH AE1 T", u"T AE1 HH"},
    {u"heart", u"HH AA1 R T", u"T R AA1 HH"},
    {u"longest", kLongest, kLongestKey},
    {u"mtv", u"EH1 M T IY1 V IY1", u"IY1 V IY1 T M EH1"},
    {u"nine", kNine, kNineKey},
    {u"paved", u"P EY1 V D", u"D V EY1 P"},
    {u"read", u"R IY1 D", u"D IY1 R"},
    {u"sofa", u"S OW0 F AH0", u"AH0 F OW0 S 1"},
    {u"sopha", u"S OW0 F AH0", u"AH0 F OW0 S 1"},
    {u"tejan", u"T EY0 JH AH0 N", u"N AH0 JH EY0 T 1"},
    {u"tomato", u"T AH0 M EY1 T OW0", u"OW0 T EY1 M AH0 T"},
    {u"undo", u"AH0 N D UW2", u"UW1 D N AH0"},
    {u"unpaved", u"AH2 P EY2 V D", u"D V EY1 P AH2"},
    {u"weaklongest", kWeakLongest, kWeakLongestKey},
    {u"yesterday", u"Y EH1 S T ER0 D EY2", u"EY1 D ER0 T S EH1 Y"},
    {u"zebra", u"Z EH1 B R AH0", u"AH0 R B EH1 Z"},
    {u"\u00E9clair", u"EY0 K L EH1 R", u"R EH1 L K EY0"},
};

const std::vector<Expected> kRhymeFile = {
    {u"sofa", u"S OW0 F AH0", u"AH0 F OW0 S 1"},
    {u"sopha", u"S OW0 F AH0", u"AH0 F OW0 S 1"},
    {u"zebra", u"Z EH1 B R AH0", u"AH0 R B EH1 Z"},
    {u"zebra", u"Z IY1 B R AH0", u"AH0 R B IY1 Z"},
    {u"nine", kNine, kNineKey},
    {u"duh", u"D AH1", u"AH1 D"},
    {u"ab", u"AE1 B", u"B AE1"},
    {u"abcdefghijklmnopqrstuv", u"AE1 B", u"B AE1"},
    {u"cyanide", u"S AY1 AH0 N AY2 D", u"D AY1 N AH0 AY1 S"},
    {u"cyanide", u"S AY1 N AY2 D", u"D AY1 N AY1 S"},
    {u"decide", u"D IH2 S AY1 D", u"D AY1 S IH2 D"},
    {u"read", u"R EH1 D", u"D EH1 R"},
    {u"read", u"R IY1 D", u"D IY1 R"},
    {u"and", u"AE1 N D", u"D N AE1"},
    {u"band", u"B AE1 N D", u"D N AE1 B"},
    {u"fund", u"F AH1 N D", u"D N AH1 F"},
    {u"paved", u"P EY1 V D", u"D V EY1 P"},
    {u"unpaved", u"AH2 P EY2 V D", u"D V EY1 P AH2"},
    {u"ceasefire", kCeasefire, kCeasefireKey},
    {u"a", u"EY1", u"EY1"},
    {u"day", u"D EY1", u"EY1 D"},
    {u"yesterday", u"Y EH1 S T ER0 D EY2", u"EY1 D ER0 T S EH1 Y"},
    {u"caf\u00E9", u"K AE0 F EY1", u"EY1 F AE0 K"},
    {u"be", u"B IY1", u"IY1 B"},
    {u"ebeesee", u"EY2 B IY0 S IY2", u"IY1 S IY0 B EY2"},
    {u"mtv", u"EH1 M T IY1 V IY1", u"IY1 V IY1 T M EH1"},
    {u"longest", kLongest, kLongestKey},
    {u"weaklongest", kWeakLongest, kWeakLongestKey},
    {u"can", u"K AE1 N", u"N AE1 K"},
    {u"deinstitutionalization", kDeinst, kDeinstKey},
    {u"fun", u"F AH1 N", u"N AH1 F"},
    {u"tomato", u"T AH0 M AA1 T OW0", u"OW0 T AA1 M AH0 T"},
    {u"tomato", u"T AH0 M EY1 T OW0", u"OW0 T EY1 M AH0 T"},
    {u"\u00E9clair", u"EY0 K L EH1 R", u"R EH1 L K EY0"},
    {u"Bat", u"B AE1 T", u"T AE1 B"},
    {u"batt", u"B AE1 T", u"T AE1 B"},
    {u"hat", u"HH AE1 T", u"T AE1 HH"},
    {u"cat", u"K AE1 T", u"T AE1 K"},
    {u"Bat", u"B AH1 T", u"T AH1 B"},
    {u"heart", u"HH AA1 R T", u"T R AA1 HH"},
    {u"apart", u"AH0 P AA1 R T", u"T R AA1 P AH0"},
    {u"undo", u"AH0 N D UW2", u"UW1 D N AH0"},
};

void ExpectRecords(const std::vector<WordRecord>& records, const std::vector<Expected>& expected,
                   const char* file) {
  ASSERT_EQ(records.size(), expected.size()) << file;
  for (std::size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(std::string(file) + " record " + std::to_string(i + 1) + " \"" +
                 quillora::ToUtf8(expected[i].word) + "\"");
    const WordRecord& r = records[i];
    EXPECT_EQ(r.word, Padded(expected[i].word, quillora::kWordWidth));
    EXPECT_EQ(r.phonetics, Padded(expected[i].phonetics, quillora::kPhoneticsWidth));
    EXPECT_EQ(r.rhymekey, Padded(expected[i].rhymekey, quillora::kRhymekeyWidth));
    std::size_t vowels = 0;
    for (char16_t ch : expected[i].phonetics) vowels += (ch == u'0' || ch == u'1' || ch == u'2');
    EXPECT_EQ(r.syllables, Text(1, static_cast<char16_t>(u'0' + vowels)));
    EXPECT_EQ(r.spare, u" ");
  }
}

TEST(Build, AppliesEveryRuleToTheFixture) {
  const Dictionary d = BuildFixture();

  SkipCounts expected;
  expected.no_cp1252 = 1;
  expected.word_too_long = 1;
  expected.no_vowel = 2;
  expected.phones_too_long = 1;
  expected.uncut_rhyme_key = 2;
  expected.too_many_syllables = 1;
  expected.unlisted = 2;
  expected.abbreviation = 1;
  expected.spelled_letter = 1;
  expected.possessive = 1;
  expected.hyphen_twin = 1;
  expected.spelled_out = 1;
  expected.unstressed_variant = 3;
  expected.repeated_rhyme = 2;
  EXPECT_EQ(d.skipped, expected);

  ExpectRecords(d.words, kWordFile, "word file");
  ExpectRecords(d.rhymes, kRhymeFile, "rhyme file");

  EXPECT_EQ(Summary(d),
            "wrote 43 word records and 42 rhyme records; left out 8 entries: 1 with a character "
            "outside code page 1252, 1 with a word over 22 characters, 2 without a vowel, 1 with "
            "phones over 59 characters, 2 whose rhyme key has no blank after its \"1\" within 59 "
            "characters, 1 with ten syllables or more; left out of the rhyme file: 2 words not in "
            "the word list, 1 abbreviations, 1 spelled letters, 1 possessives, 1 hyphenated twins "
            "of a listed word, 1 spelled-out pronunciations, 3 unstressed variants and 2 variants "
            "repeating a rhyme and syllable count of their word");
}

// What a lookup of each word lists: the rhyme file's run of the key cut
// from its word-file record, in file order, filtered by syllables as "Match
// Syllables" does when asked.
struct ListCase {
  const char* name;
  Text word;
  bool match_syllables;
  std::vector<Text> rhymes;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class RhymeList : public testing::TestWithParam<ListCase> {};

TEST_P(RhymeList, ListsTheWordsThatShareItsRhyme) {
  const ListCase& c = GetParam();
  const Dictionary d = BuildFixture();
  const auto found = std::find_if(d.words.begin(), d.words.end(),
                                  [&](const WordRecord& r) { return Trim(r.word) == c.word; });
  ASSERT_NE(found, d.words.end());
  const Text key = quillora::Get_Rhyme_Key(found->rhymekey);
  std::vector<Text> listed;
  for (const WordRecord& r : d.rhymes) {
    if (r.rhymekey.starts_with(key) && (!c.match_syllables || r.syllables == found->syllables)) {
      listed.push_back(Trim(r.word));
    }
  }
  EXPECT_EQ(listed, c.rhymes) << "key \"" << quillora::ToUtf8(key) << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, RhymeList,
    testing::Values(
        ListCase{"day_lists_yesterday", u"day", false, {u"a", u"day", u"yesterday", u"caf\u00E9"}},
        ListCase{"yesterday_lists_day", u"yesterday", false,
                 {u"a", u"day", u"yesterday", u"caf\u00E9"}},
        ListCase{"a_rhymes_on_its_stressed_form", u"a", false,
                 {u"a", u"day", u"yesterday", u"caf\u00E9"}},
        ListCase{"and_rhymes_on_its_stressed_form", u"and", false, {u"and", u"band"}},
        ListCase{"fund_lists_no_weak_form", u"fund", false, {u"fund"}},
        ListCase{"fun_lists_no_weak_form", u"fun", false, {u"fun"}},
        ListCase{"can_keeps_its_stressed_rhyme", u"can", false, {u"can"}},
        ListCase{"paved_lists_unpaved", u"paved", false, {u"paved", u"unpaved"}},
        ListCase{"unstressed_word_rhymes_only_with_its_own_sound", u"sofa", false,
                 {u"sofa", u"sopha"}},
        ListCase{"stressed_word_lists_no_unstressed_one", u"duh", false, {u"nine", u"duh"}},
        ListCase{"unstressed_key_of_full_width_rhymes", u"weaklongest", false, {u"weaklongest"}},
        ListCase{"heart_lists_only_listed_words", u"heart", false, {u"heart", u"apart"}},
        ListCase{"unlisted_word_lists_the_listed_words_of_its_run", u"banghart", false,
                 {u"heart", u"apart"}},
        ListCase{"unlisted_word_with_no_listed_rhyme_lists_nothing", u"tejan", false, {}},
        ListCase{"be_lists_no_letter_no_spelling_no_abbreviation", u"be", false,
                 {u"be", u"ebeesee", u"mtv"}},
        ListCase{"ab_rhymes_on_its_word_not_its_letters", u"ab", false,
                 {u"ab", u"abcdefghijklmnopqrstuv"}},
        ListCase{"hyphenated_twin_stays_out", u"ceasefire", false, {u"ceasefire"}},
        ListCase{"variant_brings_its_word_to_another_syllable_count", u"decide", true,
                 {u"cyanide", u"decide"}},
        ListCase{"variant_of_the_same_rhyme_lists_its_word_twice", u"decide", false,
                 {u"cyanide", u"cyanide", u"decide"}},
        ListCase{"full_width_phones_rhyme", u"deinstitutionalization", false,
                 {u"deinstitutionalization"}},
        ListCase{"cat_lists_the_ats", u"cat", false, {u"Bat", u"batt", u"hat", u"cat"}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// ----------------------------------------------------------------- files

class TempDir : public testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    dir_ = fs::temp_directory_path() /
           ("quillora-builder-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::vector<WordRecord> Decode(const std::string& bytes) {
    std::vector<WordRecord> records(bytes.size() / quillora::kRecordLength);
    for (std::size_t i = 0; i < records.size(); ++i) {
      quillora::RecordBytes raw;
      std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * quillora::kRecordLength),
                  raw.size(), raw.begin());
      quillora::DecodeRecord(raw, records[i]);
    }
    return records;
  }

  fs::path dir_;
};

TEST_F(TempDir, WritesBothFilesInPlaceWithTheRecordLayout) {
  WriteText(dir_ / "dict.txt", Fixture());
  WriteText(dir_ / "words.txt", FixtureWords());
  const fs::path out = dir_ / "out";
  std::string summary, error;
  ASSERT_TRUE(BuildDictionaryFiles(dir_ / "dict.txt", dir_ / "words.txt", out, summary, error)) << error;
  EXPECT_EQ(summary, Summary(BuildFixture()));

  // Only the two files: no temporary one is left behind.
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(out)) names.push_back(item.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"RHYMELIST.DBS", "WORDLIST.DBS"}));

  const std::string words = ReadBytes(out / "WORDLIST.DBS");
  const std::string rhymes = ReadBytes(out / "RHYMELIST.DBS");
  EXPECT_EQ(words.size(), kWordFile.size() * 142);
  EXPECT_EQ(rhymes.size(), kRhymeFile.size() * 142);
  ExpectRecords(Decode(words), kWordFile, "WORDLIST.DBS");
  ExpectRecords(Decode(rhymes), kRhymeFile, "RHYMELIST.DBS");

  // "café" in the word file: its bytes, field by field.
  const auto cafe_index = static_cast<std::size_t>(
      std::find_if(kWordFile.begin(), kWordFile.end(),
                   [](const Expected& e) { return e.word == u"caf\u00E9"; }) -
      kWordFile.begin());
  const std::string cafe = words.substr(cafe_index * 142, 142);
  EXPECT_EQ(cafe.substr(0, 1), "2");
  EXPECT_EQ(cafe.substr(1, 22), "caf\xE9" + std::string(18, ' '));
  EXPECT_EQ(cafe.substr(23, 59), "K AE0 F EY1" + std::string(48, ' '));
  EXPECT_EQ(cafe.substr(82, 59), "EY1 F AE0 K" + std::string(48, ' '));
  EXPECT_EQ(cafe.substr(141, 1), " ");
}

TEST_F(TempDir, FailsWithoutTouchingOldFilesWhenAnInputIsUnusable) {
  const fs::path out = dir_ / "out";
  fs::create_directories(out);
  WriteText(out / "WORDLIST.DBS", "old");
  WriteText(dir_ / "dict.txt", Fixture());
  WriteText(dir_ / "words.txt", FixtureWords());
  WriteText(dir_ / "empty.txt", ";;; nothing but comments\nhmm  HH M\n");
  WriteText(dir_ / "other-words.txt", "zzyzx\nqwerty\n");
  const struct {
    fs::path cmudict, word_list;
    const char* message;
  } cases[] = {
      {dir_ / "empty.txt", dir_ / "words.txt", "no usable entry"},
      {dir_ / "missing.txt", dir_ / "words.txt", "cannot open"},
      {dir_ / "dict.txt", dir_ / "missing.txt", "cannot open"},
      {dir_ / "dict.txt", dir_ / "other-words.txt", "is in the word list"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cmudict.filename().string() + " with " + c.word_list.filename().string());
    std::string summary, error;
    EXPECT_FALSE(BuildDictionaryFiles(c.cmudict, c.word_list, out, summary, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(out / "WORDLIST.DBS"), "old");
    EXPECT_FALSE(fs::exists(out / "RHYMELIST.DBS"));
  }
}

// A fault planted in sound files, and the words the check must find it with.
struct FaultCase {
  const char* name;
  std::function<void(std::vector<WordRecord>& words, std::vector<WordRecord>& rhymes)> plant;
  const char* trailing_bytes;  // appended to the word file
  const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class Validation : public TempDir, public testing::WithParamInterface<FaultCase> {};

TEST_P(Validation, FindsThePlantedFault) {
  const FaultCase& c = GetParam();
  Dictionary d = BuildFixture();
  const fs::path words = dir_ / "WORDLIST.DBS";
  const fs::path rhymes = dir_ / "RHYMELIST.DBS";
  std::string error;
  ASSERT_TRUE(WriteRecordFile(words, d.words, error)) << error;
  ASSERT_TRUE(WriteRecordFile(rhymes, d.rhymes, error)) << error;
  ASSERT_EQ(ValidateFiles(words, rhymes), "");

  if (c.plant) c.plant(d.words, d.rhymes);
  ASSERT_TRUE(WriteRecordFile(words, d.words, error)) << error;
  ASSERT_TRUE(WriteRecordFile(rhymes, d.rhymes, error)) << error;
  if (c.trailing_bytes) std::ofstream(words, std::ios::binary | std::ios::app) << c.trailing_bytes;
  if (!c.plant && !c.trailing_bytes) fs::remove(rhymes);

  const std::string fault = ValidateFiles(words, rhymes);
  EXPECT_NE(fault.find(c.message), std::string::npos) << "got: " << fault;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, Validation,
    testing::Values(
        FaultCase{"words_out_of_order",
                  [](auto& w, auto&) { std::swap(w[2], w[3]); }, nullptr, "not after"},
        FaultCase{"word_twice",
                  [](auto& w, auto&) { w.insert(w.begin() + 5, w[5]); }, nullptr, "not after"},
        FaultCase{"case_twin",
                  [](auto& w, auto&) {
                    WordRecord twin = w[4];
                    twin.word = quillora::UCase(twin.word);
                    w.insert(w.begin() + 5, twin);
                  },
                  nullptr, "not after"},
        FaultCase{"rhymes_out_of_order",
                  [](auto&, auto& r) { std::swap(r[0], r.back()); }, nullptr, "is before"},
        FaultCase{"no_primary_in_rhymekey",
                  [](auto& w, auto&) { w[4].rhymekey = Padded(u"T AE0 K", 59); }, nullptr,
                  "no \"1\""},
        FaultCase{"no_blank_after_the_one",
                  [](auto& w, auto&) { w[4].rhymekey = Text(58, u'K') + u"1"; }, nullptr,
                  "no \"1\""},
        FaultCase{"partial_record", nullptr, "half", "not a whole number of records"},
        FaultCase{"missing_file", nullptr, nullptr, "is missing"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
