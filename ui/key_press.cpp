#include "ui/key_press.h"

#include <QKeyEvent>

namespace quillora {

std::optional<std::int16_t> KeyAsciiOf(const QKeyEvent& event) {
  // Alt+key is a menu shortcut, never a typed character; AltGr comes as its
  // own modifier and still types.
  if (event.modifiers() & Qt::AltModifier) return std::nullopt;
  const int key = event.key();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Delete:
      return std::nullopt;
    default:
      break;
  }
  // Ctrl+letter types the control character of the letter, whatever text
  // the platform's keyboard layer gives with it.
  if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    return static_cast<std::int16_t>(key - Qt::Key_A + 1);
  }
  const QString typed = event.text();
  if (typed.isEmpty()) return std::nullopt;
  const char16_t code = typed.at(0).unicode();
  // Delete's character, whichever key gave it.
  if (code == 127) return std::nullopt;
  return static_cast<std::int16_t>(code);
}

}  // namespace quillora
