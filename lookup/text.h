#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Texts as the lookups see them: sequences of 16-bit characters, compared by
// character code and never by locale. std::u16string's own comparison already
// orders by unsigned code, shorter-prefix first, which is exactly the order
// the data files are sorted in.
namespace quillora {

using Text = std::u16string;
using TextView = std::u16string_view;

namespace detail {
// Code page 1252 differs from Latin-1 only in 0x80..0x9F.
inline constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
constexpr std::array<char16_t, 256> MakeCp1252Table() {
  std::array<char16_t, 256> table{};
  for (unsigned i = 0; i < 256; ++i) table[i] = static_cast<char16_t>(i);
  for (unsigned i = 0; i < kCp1252High.size(); ++i) table[0x80 + i] = kCp1252High[i];
  return table;
}
inline constexpr std::array<char16_t, 256> kCp1252 = MakeCp1252Table();
}  // namespace detail

// The 16-bit character that a byte of a data file stands for, through the
// Windows ANSI code page 1252. Bytes that code page leaves undefined map to
// the control character of the same code, as Windows itself does. Inline:
// the searches' compares take one per character compared.
[[nodiscard]] constexpr char16_t Cp1252ToChar(std::uint8_t byte) { return detail::kCp1252[byte]; }

// The byte that stands for a character in code page 1252; false when the
// character has none.
[[nodiscard]] bool CharToCp1252(char16_t ch, std::uint8_t& byte);

// Upper case, one character for one: a-z and the small letters of code page
// 1252 that have a capital there. Every other character (sharp s included)
// stays, so a text never changes its length.
[[nodiscard]] constexpr char16_t UCaseChar(char16_t ch) {
  if (ch >= u'a' && ch <= u'z') return static_cast<char16_t>(ch - 0x20);
  if (ch < 0xE0) return ch;
  // Latin-1 small letters a-grave .. thorn, but not the division sign.
  if (ch <= 0xFE && ch != 0xF7) return static_cast<char16_t>(ch - 0x20);
  switch (ch) {
    case 0x0161: return 0x0160;  // s caron
    case 0x0153: return 0x0152;  // oe
    case 0x017E: return 0x017D;  // z caron
    case 0x00FF: return 0x0178;  // y diaeresis
    default: return ch;
  }
}
[[nodiscard]] Text UCase(TextView text);
// The same, into `out`, reusing its storage.
void UCaseInto(TextView text, Text& out);

// The text without its leading and trailing blanks (code 32 only).
[[nodiscard]] Text Trim(TextView text);

// The first n characters; the whole text when it is shorter.
[[nodiscard]] Text Left(TextView text, std::size_t n);

// At most n characters from 1-based position p; past the end, the shorter
// rest or the empty text. p must be at least 1.
[[nodiscard]] Text Mid(TextView text, std::size_t p, std::size_t n);

// Converts between the lookups' texts and UTF-8 (for paths and messages).
[[nodiscard]] Text FromUtf8(std::string_view utf8);
[[nodiscard]] std::string ToUtf8(TextView text);

// A name to show (a file's path, whatever its encoding): its bytes read as
// UTF-8, with each byte that is not part of a well-formed character, and
// each control character, written as "\xHH", so that every byte reads back.
[[nodiscard]] Text ShownName(std::string_view bytes);

}  // namespace quillora
