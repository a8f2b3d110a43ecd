#include "lookup/word_record.h"

namespace quillora {
namespace {

void DecodeField(const RecordBytes& bytes, std::size_t offset, std::size_t width, Text& field) {
  field.resize(width);
  for (std::size_t i = 0; i < width; ++i) field[i] = Cp1252ToChar(bytes[offset + i]);
}

bool EncodeField(TextView field, RecordBytes& bytes, std::size_t offset, std::size_t width) {
  if (field.size() > width) return false;
  for (std::size_t i = 0; i < width; ++i) {
    std::uint8_t byte = ' ';
    if (i < field.size() && !CharToCp1252(field[i], byte)) return false;
    bytes[offset + i] = byte;
  }
  return true;
}

}  // namespace

void DecodeRecord(const RecordBytes& bytes, WordRecord& record) {
  DecodeField(bytes, kSyllablesOffset, kSyllablesWidth, record.syllables);
  DecodeField(bytes, kWordOffset, kWordWidth, record.word);
  DecodeField(bytes, kPhoneticsOffset, kPhoneticsWidth, record.phonetics);
  DecodeField(bytes, kRhymekeyOffset, kRhymekeyWidth, record.rhymekey);
  DecodeField(bytes, kSpareOffset, kSpareWidth, record.spare);
}

bool EncodeRecord(const WordRecord& record, RecordBytes& bytes) {
  return EncodeField(record.syllables, bytes, kSyllablesOffset, kSyllablesWidth) &&
         EncodeField(record.word, bytes, kWordOffset, kWordWidth) &&
         EncodeField(record.phonetics, bytes, kPhoneticsOffset, kPhoneticsWidth) &&
         EncodeField(record.rhymekey, bytes, kRhymekeyOffset, kRhymekeyWidth) &&
         EncodeField(record.spare, bytes, kSpareOffset, kSpareWidth);
}

}  // namespace quillora
