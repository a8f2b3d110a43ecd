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
#include "tools/word_list.h"

// Turns a pronouncing dictionary in the plain CMUdict text format and a list
// of the words a songwriter can use into the two data files the program
// searches:
//   WORDLIST.DBS   one record per word of the dictionary, ascending by
//                  upper-cased word, for the binary search that looks a word
//                  up: whatever the user types that the dictionary knows is
//                  found;
//   RHYMELIST.DBS  one record per listed word for its word-file
//                  pronunciation, and one more for each stressed variant that
//                  gives the word a new rhyme or a new syllable count within
//                  a rhyme, ascending by rhymekey, so that the words sharing a
//                  rhyme key form one run that the rhyme search walks. Only
//                  words of the list (tools/word_list.h) rhyme.
//
// A rhyme is everything from the rhyme vowel to the end: the last vowel that
// carries a primary or secondary stress. So "yesterday" (Y EH1 S T ER0 D EY2)
// rhymes with "day" (D EY1). A pronunciation with no stressed vowel has no
// rhyme vowel and rhymes only with the very same pronunciation.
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
  // Not misfits: words that stay in the word file but out of the rhyme
  // file, one count per word, by what the word list makes of them.
  std::size_t unlisted = 0;
  std::size_t abbreviation = 0;
  std::size_t spelled_letter = 0;
  std::size_t possessive = 0;
  std::size_t hyphen_twin = 0;
  // Pronunciations of a listed word that stay out of the rhyme file: one
  // that says the word letter by letter ("tv" as T IY1 V IY1, see
  // tools/letter_names.h), and a variant with no stressed vowel, a weak form
  // ("can" as K AH0 N) that would rhyme the word on a sound it is not known
  // by.
  std::size_t spelled_out = 0;
  std::size_t unstressed_variant = 0;
  // A variant whose rhyme and syllable count an earlier pronunciation of the
  // same word already has adds nothing.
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
// the rhyme vowel, so the rhyme key cut from it is exactly the rhyme. With no
// stressed vowel, the phones keep their marks and a lone "1" follows them:
// the cut key is then the whole pronunciation, which no stressed key begins
// with, since there every "1" ends a vowel's name.
[[nodiscard]] Text MakeRhymekey(const std::vector<Text>& phones);

// Both files' records, sorted, every field padded to its width.
struct Dictionary {
  std::vector<WordRecord> words;
  std::vector<WordRecord> rhymes;
  SkipCounts skipped;
};

// The word file holds every word that fits the records, each with its first
// pronunciation that has a stressed vowel, else its first; the rhyme file
// holds the words that `list` lists.
[[nodiscard]] Dictionary BuildDictionary(const std::vector<Entry>& entries, const WordList& list);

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

// Reads the pronouncing dictionary `cmudict` and the word list `word_list`,
// writes both files into `outdir` (each to a temporary file that is checked
// and then renamed into place) and reports the summary. Returns false with
// `error` set when anything fails; the files already in `outdir` are then
// left as they were (short of a failure between the two renames themselves).
[[nodiscard]] bool BuildDictionaryFiles(const std::filesystem::path& cmudict,
                                        const std::filesystem::path& word_list,
                                        const std::filesystem::path& outdir,
                                        std::string& summary, std::string& error);

}  // namespace quillora::builder
