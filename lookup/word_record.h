#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "lookup/text.h"

namespace quillora {

// One record of WORDLIST.DBS or RHYMELIST.DBS: five fixed-width fields back
// to back, one code-page-1252 byte per character, no separators.
inline constexpr std::size_t kSyllablesOffset = 0;
inline constexpr std::size_t kSyllablesWidth = 1;
inline constexpr std::size_t kWordOffset = 1;
inline constexpr std::size_t kWordWidth = 22;
inline constexpr std::size_t kPhoneticsOffset = 23;
inline constexpr std::size_t kPhoneticsWidth = 59;
inline constexpr std::size_t kRhymekeyOffset = 82;
inline constexpr std::size_t kRhymekeyWidth = 59;
inline constexpr std::size_t kSpareOffset = 141;
inline constexpr std::size_t kSpareWidth = 1;
inline constexpr std::size_t kRecordLength = 142;

using RecordBytes = std::array<std::uint8_t, kRecordLength>;

// Every field always holds its full width, padding included.
struct WordRecord {
  Text syllables;
  Text word;
  Text phonetics;
  Text rhymekey;
  Text spare;
};

// Cuts 142 bytes into the five fields of `record`, each byte through code
// page 1252, reusing the fields' storage.
void DecodeRecord(const RecordBytes& bytes, WordRecord& record);

// The inverse, for writers of data files: each field is padded with blanks
// (or cut) to its width. Returns false when a character has no byte in code
// page 1252 or a field is longer than its width; `bytes` is then unspecified.
[[nodiscard]] bool EncodeRecord(const WordRecord& record, RecordBytes& bytes);

}  // namespace quillora
