#include "tools/dictionary_builder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <tuple>

#include "lookup/record_files.h"
#include "lookup/searches.h"

namespace quillora::builder {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxSyllables = 9;

// The searches cut a rhyme key at the first blank after the first "1".
bool HasRhymeKey(const Text& rhymekey) {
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

Text Pad(Text text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), u' ');
  return text;
}

// Which kind of misfit an entry is, or nullptr when it fits the records.
std::size_t* Misfit(const Entry& entry, SkipCounts& counts) {
  const auto vowels =
      static_cast<std::size_t>(std::count_if(entry.phones.begin(), entry.phones.end(),
                                             [](const Text& p) { return IsVowel(p); }));
  const bool phones_encodable = std::all_of(entry.phones.begin(), entry.phones.end(),
                                            [](const Text& p) { return Encodable(p); });
  if (!Encodable(entry.word) || !phones_encodable) return &counts.no_cp1252;
  if (entry.word.size() > kWordWidth) return &counts.word_too_long;
  if (vowels == 0) return &counts.no_vowel;
  if (Join(entry.phones).size() > kPhoneticsWidth) return &counts.phones_too_long;
  // Phones of the field's full width whose rhyme vowel is the first phone put
  // its "1" in the key's last character, with no blank left to end the key.
  if (!HasRhymeKey(MakeRhymekey(entry.phones))) return &counts.uncut_rhyme_key;
  if (vowels > kMaxSyllables) return &counts.too_many_syllables;
  return nullptr;
}

std::string ToUtf8Path(const fs::path& path) { return path.string(); }

}  // namespace

Text MakeRhymekey(const std::vector<Text>& phones) {
  // `reversed` runs from the word's end, so the rhyme vowel is its first
  // stressed vowel, else its first vowel; no vowel before it is stressed.
  std::vector<Text> reversed(phones.rbegin(), phones.rend());
  auto rhyme_vowel = std::find_if(reversed.begin(), reversed.end(), [](const Text& p) { return IsStressed(p); });
  if (rhyme_vowel == reversed.end()) {
    rhyme_vowel = std::find_if(reversed.begin(), reversed.end(), [](const Text& p) { return IsVowel(p); });
  }
  if (rhyme_vowel != reversed.end()) rhyme_vowel->back() = u'1';
  return Pad(Join(reversed), kRhymekeyWidth);
}

Dictionary BuildDictionary(const std::vector<Entry>& entries) {
  Dictionary dictionary;

  struct Candidate {
    Text key;  // the upper-cased, padded word: one word per key
    const Entry* entry;
    std::size_t order;  // position in the input
  };
  std::vector<Candidate> candidates;
  candidates.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (std::size_t* reason = Misfit(entries[i], dictionary.skipped)) {
      ++*reason;
      continue;
    }
    candidates.push_back({UCase(Pad(entries[i].word, kWordWidth)), &entries[i], i});
  }

  // A word's pronunciations in the order they count: the entry without a
  // marker first, then the variants by their number, and among equals (the
  // same marker twice, or spellings that differ in letter case only) the one
  // met first in the input. The first of them is the word's pronunciation in
  // the word file, and its spelling is the word's spelling in both files.
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return std::tie(a.key, a.entry->has_variant, a.entry->variant, a.order) <
           std::tie(b.key, b.entry->has_variant, b.entry->variant, b.order);
  });

  std::vector<Text> word_rhymes;  // the rhyme keys one word already has
  for (std::size_t first = 0; first < candidates.size();) {
    std::size_t next = first;
    while (next < candidates.size() && candidates[next].key == candidates[first].key) ++next;

    const Text word = Pad(candidates[first].entry->word, kWordWidth);
    word_rhymes.clear();
    for (std::size_t i = first; i < next; ++i) {
      const Entry& entry = *candidates[i].entry;
      WordRecord record;
      const auto vowels = std::count_if(entry.phones.begin(), entry.phones.end(),
                                        [](const Text& p) { return IsVowel(p); });
      record.syllables = Text(1, static_cast<char16_t>(u'0' + vowels));
      record.word = word;
      record.phonetics = Pad(Join(entry.phones), kPhoneticsWidth);
      record.rhymekey = MakeRhymekey(entry.phones);
      record.spare = Text(kSpareWidth, u' ');

      // The word-file pronunciation rhymes even without a stress, so that a
      // lookup always finds its own run; a further variant must be stressed.
      if (i == first) {
        dictionary.words.push_back(record);
      } else if (std::none_of(entry.phones.begin(), entry.phones.end(),
                              [](const Text& p) { return IsStressed(p); })) {
        ++dictionary.skipped.unstressed_variant;
        continue;
      }
      Text rhyme = Get_Rhyme_Key(record.rhymekey);
      if (std::find(word_rhymes.begin(), word_rhymes.end(), rhyme) != word_rhymes.end()) {
        ++dictionary.skipped.repeated_rhyme;
        continue;
      }
      word_rhymes.push_back(std::move(rhyme));
      dictionary.rhymes.push_back(std::move(record));
    }
    first = next;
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
  out.close();
  if (!out) {
    error = "cannot write " + ToUtf8Path(path);
    return false;
  }
  return true;
}

std::string ValidateFiles(const fs::path& word_file, const fs::path& rhyme_file) {
  std::error_code ec;
  for (const fs::path& path : {word_file, rhyme_file}) {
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
      << s.unstressed_variant << " unstressed variants and " << s.repeated_rhyme
      << " variants repeating a rhyme of their word";
  return out.str();
}

bool BuildDictionaryFiles(const fs::path& input, const fs::path& outdir, std::string& summary,
                          std::string& error) {
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    error = "cannot open " + ToUtf8Path(input);
    return false;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    error = "cannot read " + ToUtf8Path(input);
    return false;
  }

  const Dictionary dictionary = BuildDictionary(ParseCmudict(text));
  if (dictionary.words.empty()) {
    error = ToUtf8Path(input) + " holds no usable entry";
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
