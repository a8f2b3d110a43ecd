#pragma once

#include <array>
#include <vector>

#include "lookup/text.h"
#include "tools/cmudict.h"

// How each letter is said when a word is spelled out. The dictionary says
// many short words letter by letter ("tv" as T IY1 V IY1, "ab" also as
// EY1 B IY1); such a pronunciation rhymes only by way of its last letter's
// name, and a list of them ("cd", "md", "tb" for "me") buries the words.
namespace quillora::builder {

class LetterNames {
 public:
  // The letters' names as the dictionary's one-letter entries "a" to "z"
  // give them, stressed pronunciations only ("a" as EY1, not as AH0).
  [[nodiscard]] static LetterNames From(const std::vector<Entry>& entries);

  // Whether `phones` say `word`, of two letters or more, one letter name per
  // letter, stresses aside. A lone letter is a word of its own ("a", "i").
  [[nodiscard]] bool SpellsOut(TextView word, const std::vector<Text>& phones) const;

 private:
  // Per letter, each name's phones without their stress marks.
  std::array<std::vector<std::vector<Text>>, 26> names_;
};

}  // namespace quillora::builder
