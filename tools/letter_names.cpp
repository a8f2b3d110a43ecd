#include "tools/letter_names.h"

#include <algorithm>

namespace quillora::builder {
namespace {

// The letter a to z of `ch` in either case as 0 to 25, or -1.
int LetterIndex(char16_t ch) {
  const char16_t upper = UCaseChar(ch);
  return upper >= u'A' && upper <= u'Z' ? upper - u'A' : -1;
}

Text Unstressed(TextView phone) {
  return Text(IsVowel(phone) ? phone.substr(0, phone.size() - 1) : phone);
}

}  // namespace

LetterNames LetterNames::From(const std::vector<Entry>& entries) {
  LetterNames letters;
  for (const Entry& entry : entries) {
    if (entry.word.size() != 1 || LetterIndex(entry.word[0]) < 0 || !HasStress(entry.phones)) continue;
    std::vector<Text> name;
    for (const Text& phone : entry.phones) name.push_back(Unstressed(phone));
    auto& names = letters.names_[LetterIndex(entry.word[0])];
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  }
  return letters;
}

bool LetterNames::SpellsOut(TextView word, const std::vector<Text>& phones) const {
  if (word.size() < 2) return false;
  std::vector<Text> said;
  for (const Text& phone : phones) said.push_back(Unstressed(phone));

  // reached[j]: the letters so far can be said by the first j phones.
  std::vector<bool> reached(said.size() + 1, false);
  reached[0] = true;
  for (char16_t ch : word) {
    const int letter = LetterIndex(ch);
    if (letter < 0) return false;
    std::vector<bool> next(said.size() + 1, false);
    for (std::size_t j = 0; j < said.size(); ++j) {
      if (!reached[j]) continue;
      for (const std::vector<Text>& name : names_[letter]) {
        if (j + name.size() <= said.size() && std::equal(name.begin(), name.end(), said.begin() + j)) {
          next[j + name.size()] = true;
        }
      }
    }
    reached = std::move(next);
  }
  return reached.back();
}

}  // namespace quillora::builder
