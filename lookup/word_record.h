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

// One field of `bytes`, `width` characters from `offset`, through code page
// 1252: the same text DecodeRecord gives that field.
[[nodiscard]] Text DecodeField(const RecordBytes& bytes, std::size_t offset, std::size_t width);

// The searches compare a field as the text it decodes to, without decoding
// it: each byte goes through the code-page table and the characters are
// compared by code, the shorter text first when one starts the other, as
// Text's own comparison does. (Bytes alone would not do: code page 1252 is
// not ordered like its bytes over 0x80..0x9F.) Each returns <0, 0 or >0 as
// the field's text sorts below, equal to or above `key`.

// The record's `word`, upper-cased, all 22 characters.
[[nodiscard]] int CompareUpperWord(const RecordBytes& bytes, TextView key);

// The first key.size() characters of the record's `rhymekey` (the whole
// field when the key is longer).
[[nodiscard]] int CompareRhymekeyPrefix(const RecordBytes& bytes, TextView key);

// The record's `syllables`, the whole field.
[[nodiscard]] int CompareSyllables(const RecordBytes& bytes, TextView key);

// Appends the record's `word` without its leading and trailing blanks
// (code 32 only), decoding only what stays.
void AppendTrimmedWord(const RecordBytes& bytes, Text& out);

// The inverse, for writers of data files: each field is padded with blanks
// (or cut) to its width. Returns false when a character has no byte in code
// page 1252 or a field is longer than its width; `bytes` is then unspecified.
[[nodiscard]] bool EncodeRecord(const WordRecord& record, RecordBytes& bytes);

}  // namespace quillora
