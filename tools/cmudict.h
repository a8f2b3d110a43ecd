#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "lookup/text.h"

// The CMU Pronouncing Dictionary in its plain text format, and what its
// phones say: a vowel's phone ends in its stress, 0 for none, 1 for primary,
// 2 for secondary ("K AE1 T").
namespace quillora::builder {

// One line of the dictionary: "word(variant)  PH1 O N E S".
struct Entry {
  Text word;                  // as spelt in the input, variant marker removed
  bool has_variant = false;   // the word carried a trailing "(digits)"
  std::uint64_t variant = 0;  // that marker's number (saturating)
  std::vector<Text> phones;   // as in the input, stresses included
};

// Reads the plain format: ";;;" lines and blank lines are skipped, a token
// that begins with "#" after the word starts a trailing comment, and a line
// whose first token is a lone "#" is a comment too. Every other line gives an
// entry, even one without phones (the builder counts it as having no vowel).
[[nodiscard]] std::vector<Entry> ParseCmudict(std::string_view utf8_text);

[[nodiscard]] bool IsVowel(TextView phone);
[[nodiscard]] bool IsStressed(TextView phone);
// Whether a pronunciation has a vowel with a primary or secondary stress.
[[nodiscard]] bool HasStress(const std::vector<Text>& phones);

}  // namespace quillora::builder
