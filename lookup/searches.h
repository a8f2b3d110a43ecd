#pragma once

#include "lookup/runtime.h"

namespace quillora {

// Looks the upper-cased word `searchelement` up in the word file (open as
// file 1). Pads `searchelement` with blanks to 22 characters (never cuts it).
// A hit shows the record's fields, whole, in Text1..Text4; a miss sets the
// not-found banner and empties Text1..Text3. Nothing is written when a read
// fails (RecordFileError passes to the caller).
void Binary_Search(Form1Runtime& form, Text& searchelement);

// The rhyme key of a stored rhymekey: its characters up to and including the
// first blank after the first "1". Both scans stop at the end of the text,
// so a text without a "1", or without a blank after it, gives as much as the
// scans reached: the whole text.
[[nodiscard]] Text Get_Rhyme_Key(TextView text);

// Lists every record of the rhyme file (open as file 2) whose rhymekey
// begins with `searchelement`, filtered by syllables while Option1 is chosen,
// in Combo1 and in marqueetext; a miss sets the rhyme-not-found banner and
// keeps Combo1. An empty `searchelement` is the miss, with no read. Nothing
// is written when a read fails.
void Rhyme_Search(Form1Runtime& form, const Text& searchelement);

// The banners the marquee shows for a miss, and the lead-in before rhymes.
inline const Text kNotFoundBanner = Text(30, u' ') + u"Not Found" + Text(30, u' ');
inline const Text kRhymeNotFoundBanner = Text(30, u' ') + u"Rhyme Not Found" + Text(30, u' ');
inline const Text kRhymeLeadIn = Text(31, u' ');

}  // namespace quillora
