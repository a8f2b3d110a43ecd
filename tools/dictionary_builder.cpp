#include "tools/dictionary_builder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <span>
#include <sstream>
#include <system_error>
#include <tuple>

#include "lookup/record_files.h"
#include "lookup/searches.h"
#include "tools/letter_names.h"

namespace quillora::builder {
namespace {

namespace fs = std::filesystem;

// The syllable count is stored as one character, '0' plus the number of vowels, so ten would come
// out as ':' instead of a digit.
constexpr std::size_t kMaxSyllables = 9;

// The searches cut a rhyme key at the first blank after the first "1".
bool HasRhymeKey(const Text& rhymekey) {
  // In "EY1 F AE0 K" the "1" is at index 2 and the blank at index 3, so the key can be cut. Blanks
  // before the "1" do not count.
  const std::size_t one = rhymekey.find(u'1');
  return one != Text::npos && rhymekey.find(u' ', one) != Text::npos;
}

bool Encodable(TextView text) {
  std::uint8_t byte = 0;
  return std::all_of(text.begin(), text.end(), [&](char16_t ch) { return CharToCp1252(ch, byte); });
}

Text Join(const std::vector<Text>& phones) {
  Text out;
  for (const Text& phone : phones) {
    if (!out.empty()) out += u' ';
    out += phone;
  }
  return out;
}

// Text already wider than `width` is returned whole, not cut; Misfit has turned such entries away
// before their fields are padded.
Text Pad(Text text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), u' ');
  return text;
}

// Which kind of misfit an entry is, or nullptr when it fits the records.
std::size_t* Misfit(const Entry& entry, SkipCounts& counts) {
  // The tests run in a fixed order and the first that fails names the reason, so an entry is
  // counted once. The result points into `counts`, and the caller does the adding.
  const auto vowels =
      static_cast<std::size_t>(std::count_if(entry.phones.begin(), entry.phones.end(),
                                             [](const Text& p) { return IsVowel(p); }));
  const bool phones_encodable = std::all_of(entry.phones.begin(), entry.phones.end(),
                                            [](const Text& p) { return Encodable(p); });
  if (!Encodable(entry.word) || !phones_encodable) return &counts.no_cp1252;
  if (entry.word.size() > kWordWidth) return &counts.word_too_long;
  // This has to come before the rhyme key test: without a vowel the key gets no "1" from
  // MakeRhymekey, and the entry would be counted under the wrong reason.
  if (vowels == 0) return &counts.no_vowel;
  if (Join(entry.phones).size() > kPhoneticsWidth) return &counts.phones_too_long;
  // Phones of the field's full width whose rhyme vowel is the first phone put
  // its "1" in the key's last character, with no blank left to end the key;
  // an unstressed pronunciation needs room for its " 1" and a blank after it
  // (a longer key has no blank after its "1" at all).
  if (!HasRhymeKey(MakeRhymekey(entry.phones))) return &counts.uncut_rhyme_key;
  if (vowels > kMaxSyllables) return &counts.too_many_syllables;
  return nullptr;
}

std::string ToUtf8Path(const fs::path& path) { return path.string(); }

bool ReadWholeFile(const fs::path& path, std::string& text, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + ToUtf8Path(path);
    return false;
  }
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "cannot read " + ToUtf8Path(path);
    return false;
  }
  return true;
}

}  // namespace

Text MakeRhymekey(const std::vector<Text>& phones) {
  // `reversed` runs from the word's end, so the rhyme vowel is its first
  // stressed vowel; no vowel before it is stressed.
  std::vector<Text> reversed(phones.rbegin(), phones.rend());
  const auto rhyme_vowel = std::find_if(reversed.begin(), reversed.end(), IsStressed);
  if (rhyme_vowel == reversed.end()) return Pad(Join(reversed) + u" 1", kRhymekeyWidth);
  rhyme_vowel->back() = u'1';
  return Pad(Join(reversed), kRhymekeyWidth);
}

namespace {

// One fitting pronunciation of a word.
struct Candidate {
  Text key;  // the upper-cased, padded word: one word per key
  const Entry* entry;
  std::size_t order;  // position in the input
};

// The entries that fit the records, the others counted by reason, sorted so
// that each word's pronunciations stand together in the order they count:
// the entry without a marker first, then the variants by their number, and
// among equals (the same marker twice, or spellings that differ in letter
// case only) the one met first in the input. The first of them gives the
// word its spelling in both files.
std::vector<Candidate> FittingPronunciations(const std::vector<Entry>& entries, SkipCounts& skipped) {
  std::vector<Candidate> candidates;
  candidates.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (std::size_t* reason = Misfit(entries[i], skipped)) {
      ++*reason;
      continue;
    }
    candidates.push_back({UCase(Pad(entries[i].word, kWordWidth)), &entries[i], i});
  }
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return std::tie(a.key, a.entry->has_variant, a.entry->variant, a.order) <
           std::tie(b.key, b.entry->has_variant, b.entry->variant, b.order);
  });
  return candidates;
}

// A word's pronunciations as its records take them: the word-file one first
// (its first with a stressed vowel, else its first), then the others in
// their order. A weak form first in the dictionary ("and" as AH0 N D) would
// otherwise give the word a rhyme it is not known by.
std::vector<const Entry*> WordFileFirst(std::span<const Candidate> pronunciations) {
  std::vector<const Entry*> ordered;
  for (const Candidate& c : pronunciations) ordered.push_back(c.entry);
  const auto stressed = std::find_if(ordered.begin(), ordered.end(),
                                     [](const Entry* e) { return HasStress(e->phones); });
  if (stressed != ordered.end()) std::rotate(ordered.begin(), stressed, stressed + 1);
  return ordered;
}

WordRecord MakeRecord(const Entry& entry, const Text& word) {
  WordRecord record;
  const auto vowels = std::count_if(entry.phones.begin(), entry.phones.end(), IsVowel);
  record.syllables = Text(1, static_cast<char16_t>(u'0' + vowels));
  record.word = word;
  record.phonetics = Pad(Join(entry.phones), kPhoneticsWidth);
  record.rhymekey = MakeRhymekey(entry.phones);
  record.spare = Text(kSpareWidth, u' ');
  return record;
}

// The counter for a word the list does not list.
std::size_t& UnlistedCount(Listing listing, SkipCounts& skipped) {
  switch (listing) {
    case Listing::kAbbreviation: return skipped.abbreviation;
    case Listing::kSpelledLetter: return skipped.spelled_letter;
    case Listing::kPossessive: return skipped.possessive;
    case Listing::kHyphenTwin: return skipped.hyphen_twin;
    default: return skipped.unlisted;
  }
}

// The rhyme-file records of a listed word: its word-file pronunciation, which
// rhymes even without a stress so that the word finds its own run, and each
// stressed variant that brings a rhyme and syllable count the word does not
// have yet; none that spells the word out. So cyanide's two-syllable
// S AY1 N AY2 D, beside its three-syllable S AY1 AH0 N AY2 D, lists it for
// "decide" under Match Syllables.
void AddRhymes(const std::vector<const Entry*>& pronunciations, const Text& word,
               const LetterNames& letters, Dictionary& dictionary) {
  std::vector<std::pair<Text, Text>> seen;  // rhyme key and syllables
  for (std::size_t i = 0; i < pronunciations.size(); ++i) {
    const Entry& entry = *pronunciations[i];
    if (letters.SpellsOut(Trim(word), entry.phones)) {
      ++dictionary.skipped.spelled_out;
      continue;
    }
    if (i > 0 && !HasStress(entry.phones)) {
      ++dictionary.skipped.unstressed_variant;
      continue;
    }
    WordRecord record = MakeRecord(entry, word);
    std::pair<Text, Text> rhyme{Get_Rhyme_Key(record.rhymekey), record.syllables};
    if (std::find(seen.begin(), seen.end(), rhyme) != seen.end()) {
      ++dictionary.skipped.repeated_rhyme;
      continue;
    }
    seen.push_back(std::move(rhyme));
    dictionary.rhymes.push_back(std::move(record));
  }
}

}  // namespace

Dictionary BuildDictionary(const std::vector<Entry>& entries, const WordList& list) {
  Dictionary dictionary;
  const std::vector<Candidate> candidates = FittingPronunciations(entries, dictionary.skipped);
  const LetterNames letters = LetterNames::From(entries);

  for (std::size_t first = 0; first < candidates.size();) {
    std::size_t next = first;
    while (next < candidates.size() && candidates[next].key == candidates[first].key) ++next;
    const std::vector<const Entry*> pronunciations =
        WordFileFirst(std::span(candidates).subspan(first, next - first));
    const Text word = Pad(candidates[first].entry->word, kWordWidth);
    first = next;

    dictionary.words.push_back(MakeRecord(*pronunciations.front(), word));
    if (const Listing listing = list.Judge(Trim(word)); listing != Listing::kListed) {
      ++UnlistedCount(listing, dictionary.skipped);
      continue;
    }
    AddRhymes(pronunciations, word, letters, dictionary);
  }

  // Candidates were sorted by upper-cased word, so the word file already is.
  std::sort(dictionary.rhymes.begin(), dictionary.rhymes.end(),
            [](const WordRecord& a, const WordRecord& b) {
              const Text ua = UCase(a.word), ub = UCase(b.word);
              return std::tie(a.rhymekey, ua, a.word, a.phonetics) <
                     std::tie(b.rhymekey, ub, b.word, b.phonetics);
            });
  return dictionary;
}

// On failure a partly written file may remain; BuildDictionaryFiles removes it.
bool WriteRecordFile(const fs::path& path, const std::vector<WordRecord>& records,
                     std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot create " + ToUtf8Path(path);
    return false;
  }
  RecordBytes bytes;
  for (const WordRecord& record : records) {
    if (!EncodeRecord(record, bytes)) {
      error = "cannot encode the record of \"" + ToUtf8(Trim(record.word)) + "\" for " +
              ToUtf8Path(path);
      return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Closing flushes what is still buffered, so the test after it also catches a write that fails
  // at the very end, such as on a full disk.
  out.close();
  if (!out) {
    error = "cannot write " + ToUtf8Path(path);
    return false;
  }
  return true;
}

// Returns an empty string when both files pass, else a description of the first fault found. It
// reads the records back from disk, so it checks what was written and not what was in memory.
std::string ValidateFiles(const fs::path& word_file, const fs::path& rhyme_file) {
  std::error_code ec;
  for (const fs::path& path : {word_file, rhyme_file}) {
    // An error while looking at the path also gives false here, so it is reported as missing too.
    if (!fs::is_regular_file(path, ec)) return ToUtf8Path(path) + " is missing";
  }

  auto where = [](const fs::path& path, std::int64_t n, const WordRecord& record) {
    return ToUtf8Path(path) + " record " + std::to_string(n) + " (\"" + ToUtf8(Trim(record.word)) +
           "\"): ";
  };

  try {
    DiskRecordFiles files;
    files.Open(word_file, kWordFile);
    files.Open(rhyme_file, kRhymeFile);
    for (const auto& [path, number] : {std::pair{word_file, kWordFile}, std::pair{rhyme_file, kRhymeFile}}) {
      const std::int64_t length = files.Length(number);
      if (length % static_cast<std::int64_t>(kRecordLength) != 0) {
        return ToUtf8Path(path) + " is " + std::to_string(length) +
               " bytes long, not a whole number of records";
      }
      if (length == 0) return ToUtf8Path(path) + " is empty";
    }

    WordRecord record;
    Text previous;
    for (std::int64_t n = 1, count = RecordCount(files, kWordFile); n <= count; ++n) {
      files.Get(kWordFile, n, record);
      Text key = UCase(record.word);
      // Strictly rising, so two records whose words differ in letter case only are a fault as
      // well.
      if (n > 1 && !(previous < key)) {
        return where(word_file, n, record) + "not after the record before it";
      }
      if (!HasRhymeKey(record.rhymekey)) {
        return where(word_file, n, record) + "its rhymekey has no \"1\" followed by a blank";
      }
      if (record.syllables[0] < u'1' || record.syllables[0] > u'9') {
        return where(word_file, n, record) + "its syllables are not a digit from 1 to 9";
      }
      previous = std::move(key);
    }
    for (std::int64_t n = 1, count = RecordCount(files, kRhymeFile); n <= count; ++n) {
      files.Get(kRhymeFile, n, record);
      // Equal keys are allowed here, since words that rhyme can share a whole key. The test on `n`
      // matters: at the first record `previous` still holds the last word of the other file.
      if (n > 1 && record.rhymekey < previous) {
        return where(rhyme_file, n, record) + "its rhymekey is before the one of the record before it";
      }
      if (!HasRhymeKey(record.rhymekey)) {
        return where(rhyme_file, n, record) + "its rhymekey has no \"1\" followed by a blank";
      }
      previous = record.rhymekey;
    }
  } catch (const RecordFileError& e) {
    return ToUtf8Path(e.path()) + ": " + e.reason();
  }
  return {};
}

std::string Summary(const Dictionary& dictionary) {
  const SkipCounts& s = dictionary.skipped;
  std::ostringstream out;
  out << "wrote " << dictionary.words.size() << " word records and " << dictionary.rhymes.size()
      << " rhyme records; left out " << s.Misfits() << " entries: " << s.no_cp1252
      << " with a character outside code page 1252, " << s.word_too_long
      << " with a word over 22 characters, " << s.no_vowel << " without a vowel, "
      << s.phones_too_long << " with phones over 59 characters, " << s.uncut_rhyme_key
      << " whose rhyme key has no blank after its \"1\" within 59 characters, "
      << s.too_many_syllables << " with ten syllables or more; left out of the rhyme file: "
      << s.unlisted << " words not in the word list, " << s.abbreviation << " abbreviations, "
      << s.spelled_letter << " spelled letters, " << s.possessive << " possessives, "
      << s.hyphen_twin << " hyphenated twins of a listed word, " << s.spelled_out
      << " spelled-out pronunciations, " << s.unstressed_variant
      << " unstressed variants and " << s.repeated_rhyme
      << " variants repeating a rhyme and syllable count of their word";
  return out.str();
}

bool BuildDictionaryFiles(const fs::path& cmudict, const fs::path& word_list,
                          const fs::path& outdir, std::string& summary, std::string& error) {
  std::string cmudict_text, word_list_text;
  if (!ReadWholeFile(cmudict, cmudict_text, error) || !ReadWholeFile(word_list, word_list_text, error)) {
    return false;
  }

  const WordList list = WordList::Parse(word_list_text);
  const Dictionary dictionary = BuildDictionary(ParseCmudict(cmudict_text), list);
  if (dictionary.words.empty()) {
    error = ToUtf8Path(cmudict) + " holds no usable entry";
    return false;
  }
  if (dictionary.rhymes.empty()) {
    error = "no word of " + ToUtf8Path(cmudict) + " is in the word list " + ToUtf8Path(word_list);
    return false;
  }

  std::error_code ec;
  fs::create_directories(outdir, ec);
  if (ec) {
    error = "cannot create " + ToUtf8Path(outdir) + ": " + ec.message();
    return false;
  }
  const fs::path word_file = outdir / kWordFileName;
  const fs::path rhyme_file = outdir / kRhymeFileName;
  fs::path word_tmp = word_file;
  word_tmp += ".tmp";
  fs::path rhyme_tmp = rhyme_file;
  rhyme_tmp += ".tmp";
  auto discard = [&] {
    fs::remove(word_tmp, ec);
    fs::remove(rhyme_tmp, ec);
  };

  if (!WriteRecordFile(word_tmp, dictionary.words, error) ||
      !WriteRecordFile(rhyme_tmp, dictionary.rhymes, error)) {
    discard();
    return false;
  }
  if (std::string fault = ValidateFiles(word_tmp, rhyme_tmp); !fault.empty()) {
    error = "the files written do not check out: " + fault;
    discard();
    return false;
  }
  fs::rename(word_tmp, word_file, ec);
  if (!ec) fs::rename(rhyme_tmp, rhyme_file, ec);
  if (ec) {
    error = "cannot move the new files into " + ToUtf8Path(outdir) + ": " + ec.message();
    discard();
    return false;
  }
  summary = Summary(dictionary);
  return true;
}

}  // namespace quillora::builder
