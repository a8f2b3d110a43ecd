#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_set>

#include "lookup/text.h"

// The words a songwriter can use: a plain list of English words, and the
// rules that say which spellings of the pronouncing dictionary stand for
// them. The pronouncing dictionary also knows surnames, abbreviations,
// spelled letters and possessives; a rhyme list of those buries the words.
namespace quillora::builder {

// What the list makes of one spelling of the pronouncing dictionary.
enum class Listing {
  kListed,         // a word of the list, or a contraction of one
  kUnlisted,       // not in the list (surnames, most names, rare or foreign words)
  kAbbreviation,   // written with a period: "a.d.", "ph.d."
  kSpelledLetter,  // a lone letter other than "a" and "i"
  kPossessive,     // "bar's", "r's", "actors'"
  kHyphenTwin,     // "cease-fire" where the list holds "ceasefire"
};

class WordList {
 public:
  // Words parted by blanks or line ends (one a line, as the exporter writes
  // them), UTF-8. Letter case plays no part: "Mary" in the list lists "mary".
  [[nodiscard]] static WordList Parse(std::string_view utf8_text);

  [[nodiscard]] bool Holds(TextView word) const;
  [[nodiscard]] std::size_t size() const { return words_.size(); }

  // The rules, in this order:
  //  - a period marks an abbreviation, and a lone letter is spelled out,
  //    whatever the list holds (word lists hold the letters as words);
  //  - a final "'" or "'s" is a possessive, except "'s" after a pronoun, a
  //    question word, here, there or let, where it stands for is, has or us
  //    ("it's", "let's"); such a contraction, and one ending in "'m", "'re",
  //    "'ve", "'ll" or "'d", is listed when the word before its apostrophe
  //    is; "n't" follows only auxiliaries ("can't", "won't"), so every word
  //    ending in it is listed;
  //  - a leading apostrophe drops the start of a listed word ("'cause");
  //  - a hyphenated spelling is a twin when the list holds it without the
  //    hyphens, and listed when the list holds it or each of its parts.
  // Any other spelling is listed when the list holds it as spelt. The list
  // tells apart what an apostrophe tells apart: "won't" and "wont", "we'll"
  // and "well" are each listed on their own.
  [[nodiscard]] Listing Judge(TextView word) const;

 private:
  [[nodiscard]] bool HoldsUpper(TextView upper_word) const;

  std::unordered_set<Text> words_;  // upper-cased
};

}  // namespace quillora::builder
