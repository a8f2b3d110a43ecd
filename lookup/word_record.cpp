/*
 * Turns 142-byte records into texts and back, and compares single fields with a key straight from
 * the bytes. Decoding, encoding and comparing share the offsets and widths of the header, so a
 * layout change reaches them together. The comparisons run through one routine and differ in the
 * byte table, the field and the length they hand it.
 */
#include "lookup/word_record.h"

#include <algorithm>

namespace quillora {
namespace {

// Resizing keeps the field's storage when it is already large enough. The array index is
// unchecked, so offset + width must stay within the record.
void DecodeInto(const RecordBytes& bytes, std::size_t offset, std::size_t width, Text& field) {
  field.resize(width);
  for (std::size_t i = 0; i < width; ++i) field[i] = Cp1252ToChar(bytes[offset + i]);
}

using CharTable = std::array<char16_t, 256>;

// Combines decoding and upper-casing in one lookup, built at compile time: byte 0x9C decodes to
// U+0153 and is stored as U+0152.
constexpr CharTable MakeUpperTable() {
  CharTable table{};
  for (unsigned b = 0; b < table.size(); ++b) {
    table[b] = UCaseChar(Cp1252ToChar(static_cast<std::uint8_t>(b)));
  }
  return table;
}
constexpr CharTable kUpperCp1252 = MakeUpperTable();

// Compares the text of `length` bytes from `offset`, each byte read through
// `table`, with `key`.
int CompareThrough(const CharTable& table, const RecordBytes& bytes, std::size_t offset,
                   std::size_t length, TextView key) {
  const std::size_t common = std::min(length, key.size());
  for (std::size_t i = 0; i < common; ++i) {
    const char16_t ch = table[bytes[offset + i]];
    if (ch != key[i]) return ch < key[i] ? -1 : 1;
  }
  // The shared part is equal here, so length decides: a 22-character field against a 3-character
  // key gives 1, which is why a word key must come padded.
  if (length == key.size()) return 0;
  return length < key.size() ? -1 : 1;
}

bool EncodeField(TextView field, RecordBytes& bytes, std::size_t offset, std::size_t width) {
  if (field.size() > width) return false;
  for (std::size_t i = 0; i < width; ++i) {
    // Starting from a blank on each pass pads the field: "cat" in 22 bytes gets 19 blanks after
    // it.
    std::uint8_t byte = ' ';
    if (i < field.size() && !CharToCp1252(field[i], byte)) return false;
    bytes[offset + i] = byte;
  }
  return true;
}

}  // namespace

void DecodeRecord(const RecordBytes& bytes, WordRecord& record) {
  DecodeInto(bytes, kSyllablesOffset, kSyllablesWidth, record.syllables);
  DecodeInto(bytes, kWordOffset, kWordWidth, record.word);
  DecodeInto(bytes, kPhoneticsOffset, kPhoneticsWidth, record.phonetics);
  DecodeInto(bytes, kRhymekeyOffset, kRhymekeyWidth, record.rhymekey);
  DecodeInto(bytes, kSpareOffset, kSpareWidth, record.spare);
}

Text DecodeField(const RecordBytes& bytes, std::size_t offset, std::size_t width) {
  Text field;
  DecodeInto(bytes, offset, width, field);
  return field;
}

// Only the record's side is upper-cased; the key must already be, or equal words compare as
// different.
int CompareUpperWord(const RecordBytes& bytes, TextView key) {
  return CompareThrough(kUpperCp1252, bytes, kWordOffset, kWordWidth, key);
}

// A key of "T AE1 " compares six bytes, and 0 means the field begins with it. A key over 59
// characters outlasts the field and never gives 0.
int CompareRhymekeyPrefix(const RecordBytes& bytes, TextView key) {
  return CompareThrough(detail::kCp1252, bytes, kRhymekeyOffset,
                        std::min(key.size(), kRhymekeyWidth), key);
}

int CompareSyllables(const RecordBytes& bytes, TextView key) {
  return CompareThrough(detail::kCp1252, bytes, kSyllablesOffset, kSyllablesWidth, key);
}

void AppendTrimmedWord(const RecordBytes& bytes, Text& out) {
  // Only the byte 0x20 decodes to the blank, in code page 1252.
  std::size_t first = kWordOffset;
  // For a word of blanks, `first` reaches `end`, the second loop stops at once and nothing is
  // appended.
  std::size_t end = kWordOffset + kWordWidth;
  while (first < end && bytes[first] == ' ') ++first;
  while (end > first && bytes[end - 1] == ' ') --end;
  const std::size_t at = out.size();
  out.resize(at + (end - first));
  for (std::size_t i = first; i < end; ++i) out[at + i - first] = Cp1252ToChar(bytes[i]);
}

bool EncodeRecord(const WordRecord& record, RecordBytes& bytes) {
  // The chain stops at the first field that fails, leaving the later ones unwritten.
  return EncodeField(record.syllables, bytes, kSyllablesOffset, kSyllablesWidth) &&
         EncodeField(record.word, bytes, kWordOffset, kWordWidth) &&
         EncodeField(record.phonetics, bytes, kPhoneticsOffset, kPhoneticsWidth) &&
         EncodeField(record.rhymekey, bytes, kRhymekeyOffset, kRhymekeyWidth) &&
         EncodeField(record.spare, bytes, kSpareOffset, kSpareWidth);
}

}  // namespace quillora
