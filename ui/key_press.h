#pragma once

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace quillora {

// Whether a key event raises KeyPress, and with which KeyAscii: keys that
// type a character do (letters, digits, space, Enter 13, Escape 27,
// Backspace 8, Tab 9, Ctrl+letter 1 to 26); Delete (127), keys held with Alt
// and keys that type nothing do not.
[[nodiscard]] std::optional<std::int16_t> KeyAsciiOf(const QKeyEvent& event);

}  // namespace quillora
