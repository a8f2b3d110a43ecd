#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/text.h"
#include "lookup/word_record.h"
#include "tools/cmudict.h"

// Turns a pronouncing dictionary in the plain CMUdict text format into the
// two data files the program searches:
//   WORDLIST.DBS   one record per word, ascending by upper-cased word, for the
//                  binary search that looks a word up;
//   RHYMELIST.DBS  one record per word for its word-file pronunciation, and
//                  one more for each stressed variant that gives the word a
//                  rhyme of its own, ascending by rhymekey, so that the words
//                  sharing a rhyme key form one run that the rhyme search walks.
//
// A rhyme is everything from the rhyme vowel to the end: the last vowel that
// carries a primary or secondary stress, or the last vowel when none does. So
// "yesterday" (Y EH1 S T ER0 D EY2) rhymes with "day" (D EY1).
namespace quillora::builder {

inline constexpr std::string_view kWordFileName = "WORDLIST.DBS";
inline constexpr std::string_view kRhymeFileName = "RHYMELIST.DBS";

// Why entries stay out of the data files. Each skipped entry counts once,
// under the first reason that applies, in the order of the fields here.
struct SkipCounts {
  std::size_t no_cp1252 = 0;           // a character with no code page 1252 byte
  std::size_t word_too_long = 0;       // more than 22 characters
  std::size_t no_vowel = 0;            // nothing to rhyme on
  std::size_t phones_too_long = 0;     // more than 59 characters joined
  std::size_t uncut_rhyme_key = 0;     // no blank after the rhymekey's "1" in its field
  std::size_t too_many_syllables = 0;  // ten or more: the field holds one digit
  // Not misfits: variants of a word that stay out of the rhyme file only.
  // A weak form with no stressed vowel ("can" as K AH0 N) would rhyme the
  // word on a sound it is not known by.
  std::size_t unstressed_variant = 0;
  // A variant whose rhyme key an earlier pronunciation of the same word
  // already has adds nothing.
  std::size_t repeated_rhyme = 0;

  [[nodiscard]] std::size_t Misfits() const {
    return no_cp1252 + word_too_long + no_vowel + phones_too_long + uncut_rhyme_key +
           too_many_syllables;
  }
  bool operator==(const SkipCounts&) const = default;
};

// The rhymekey field of a pronunciation: its phones in reverse order, joined
// by single blanks and padded to the field's width, with the rhyme vowel's
// stress written as "1" and every other phone as given. Its first "1" is then
// the rhyme vowel, so the rhyme key cut from it is exactly the rhyme.
[[nodiscard]] Text MakeRhymekey(const std::vector<Text>& phones);

// Both files' records, sorted, every field padded to its width.
struct Dictionary {
  std::vector<WordRecord> words;
  std::vector<WordRecord> rhymes;
  SkipCounts skipped;
};

[[nodiscard]] Dictionary BuildDictionary(const std::vector<Entry>& entries);

// Writes `records` as a record file; false with `error` set on failure.
[[nodiscard]] bool WriteRecordFile(const std::filesystem::path& path,
                                   const std::vector<WordRecord>& records, std::string& error);

// Reads a word file and a rhyme file back through the program's own record
// reader and checks what the searches rely on. Returns the first fault found,
// or the empty string when both files are sound.
[[nodiscard]] std::string ValidateFiles(const std::filesystem::path& word_file,
                                        const std::filesystem::path& rhyme_file);

// The one-line report of a build: records written, entries left out by reason.
[[nodiscard]] std::string Summary(const Dictionary& dictionary);

// Reads `input`, writes both files into `outdir` (each to a temporary file
// that is checked and then renamed into place) and reports the summary.
// Returns false with `error` set when anything fails; the files already in
// `outdir` are then left as they were (short of a failure between the two
// renames themselves).
[[nodiscard]] bool BuildDictionaryFiles(const std::filesystem::path& input,
                                        const std::filesystem::path& outdir,
                                        std::string& summary, std::string& error);

}  // namespace quillora::builder
