#pragma once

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

// The 16-bit character that a byte of a data file stands for, through the
// Windows ANSI code page 1252. Bytes that code page leaves undefined map to
// the control character of the same code, as Windows itself does.
[[nodiscard]] char16_t Cp1252ToChar(std::uint8_t byte);

// The byte that stands for a character in code page 1252; false when the
// character has none.
[[nodiscard]] bool CharToCp1252(char16_t ch, std::uint8_t& byte);

// Upper case, one character for one: a-z and the small letters of code page
// 1252 that have a capital there. Every other character (sharp s included)
// stays, so a text never changes its length.
[[nodiscard]] char16_t UCaseChar(char16_t ch);
[[nodiscard]] Text UCase(TextView text);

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

}  // namespace quillora
