#pragma once

// The pictures Quillora shows, each drawn from nothing but shapes and
// lettering; the same fonts give the same pixels.

#include <QImage>

namespace pictures {

// The main window's background, 490 x 333.
QImage drawBackground();
// The labels beside the main window's four fields, 98 x 140.
QImage drawRowLabels();
// The splash window's picture, 490 x 333.
QImage drawSplash();
// The program's icon, drawn pixel by pixel at each size.
QImage drawIcon32();
QImage drawIcon16();

} // namespace pictures
