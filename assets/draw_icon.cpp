#include "pictures.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

#include "drawing.h"

namespace {

// The program's icon: a white-gloved hand with a red cuff writing with a
// yellow pencil on a sheet of paper. Icons this small are drawn pixel by pixel
// in a small fixed palette, so they stay crisp; the 16 px one is its own
// drawing, not a reduction of the 32 px one.

QColor iconColour(char key)
{
    switch (key) {
    case 'K': return QColor(0, 0, 0);       // outline
    case 'W': return QColor(255, 255, 255); // glove, paper
    case 'L': return QColor(192, 192, 192); // shading on glove and paper, ferrule
    case 'G': return QColor(128, 128, 128); // paper edge, creases
    case 'D': return QColor(64, 64, 64);    // pencil lead
    case 'R': return QColor(224, 0, 0);     // cuff, writing
    case 'r': return QColor(128, 0, 0);     // cuff in shadow
    case 'Q': return QColor(255, 110, 100); // light on the cuff
    case 'Y': return QColor(255, 224, 0);   // pencil
    case 'O': return QColor(192, 128, 0);   // pencil in shadow
    case 'T': return QColor(240, 192, 128); // sharpened wood
    case 'P': return QColor(255, 128, 160); // eraser
    default: return QColor(0, 0, 0, 0);     // '.': transparent
    }
}

const char* const kIcon32[] = {
    ".................KK.............",
    "................KPPK............",
    "...............KPPPK............",
    "...............KPPPK............",
    "..............KLLGK.............",
    "..............KWLGK..........KKK",
    ".............KYYOK..KKKKK..KKRRR",
    ".............KYYOKKKWWWWWKKrQRRR",
    "............KYYOKKWWWWWWWWKrQRRR",
    "............KYKWWWWWWWWWWWKrQRRR",
    "...........KKWWWWWWWWWWWWWKrQRRR",
    "..........KKWWWWWWWWGGWWWWKrQRRR",
    "..........KWWWWWWGGGWWGGGWKrQRRR",
    ".GGGGGGGGKKWWWGGGWWWWWWWWWKrQRRR",
    "GWWWWWWWWKKKKKWWWWWWWWWWWWKrQRRR",
    "GWRWWWWWWKWWWWWWWWWWGGGWWWKrQRRR",
    "GRRRWRRRKWWWWWWWWWWWWWWWWLKrQRRR",
    "GWWWWWWWKWWWWWWWWWWWWWWWWLKrRrrr",
    "GWWWRWKYYKKGGGGGGWWGGGWWLLKrRrrr",
    "GRRWRRKYYOKWWWWWWWWWWWWWLKKrRrrr",
    "GWWWWKYYOKKWWWWWWWWWWWWLK.KrRrrr",
    "GWWWWKYYOKWKKKGGGWWWWWLK..KrRrrr",
    "GRRRKYYOKWWWWKWWWWWWWLK....KKrrr",
    "GWWWKTYTKWWWWKWWWWWLLKG......KKK",
    "GWWKTTTKWRWWWWKKKKKKKLG.........",
    "GWWKTTKRRRRWRRRWRRRWLLG.........",
    "GWKDDKWWWWWWWWWWWWWWLLG.........",
    "GWKDKWRWWWWWRWWWWWWWLLG.........",
    "GWKWRRRWRRRRRWRRRWWWLLG.........",
    "GLLLLLLLLLLLLLLLLLLLLLG.........",
    "GLLLLLLLLLLLLLLLLLLLLLG.........",
    ".GGGGGGGGGGGGGGGGGGGGG..........",
};

const char* const kIcon16[] = {
    "........KK......",
    ".......KPPK.....",
    "......KLGK....KK",
    "......KYOKKKKKQR",
    ".....KYOKKWWWKQR",
    ".....KYKWWWWWKQR",
    "....KYKWWGWWWKQR",
    "GGGGKYKWGWWWWKQR",
    "GRRKYKKKWWWWLKRr",
    "GWWKKWWWWWWLLKRr",
    "GRKYOKKGGGWLKKRr",
    "GWKYOKKWWWLK..KK",
    "GKTTKWRKKKKG....",
    "GKTKRRWRRRLG....",
    "KDKLLLLLLLLG....",
    ".KGGGGGGGGGG....",
};

template <std::size_t N>
QImage drawIcon(const char* const (&rows)[N])
{
    const int size = static_cast<int>(N);
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size && rows[y][x]; ++x)
            p.fillRect(x, y, 1, 1, iconColour(rows[y][x]));
    }
    p.end();
    return image;
}

} // namespace

namespace pictures {

QImage drawIcon32() { return drawIcon(kIcon32); }

QImage drawIcon16() { return drawIcon(kIcon16); }

} // namespace pictures
