#pragma once

#include <cstdint>

#include "lookup/runtime.h"

namespace quillora {

// One whole lookup: opens both data files, refuses an empty word, looks the
// word up, then its rhymes, and closes both files on every path. A data file
// that exists but cannot be opened or read is reported in a message box and
// the lookup stops, both files closed, the window unchanged.
void Command1_Click(Form1Runtime& form);

// Enter (13) in the word box runs the lookup; KeyAscii is never changed.
void Text1_KeyPress(Form1Runtime& form, std::int16_t& KeyAscii);

}  // namespace quillora
