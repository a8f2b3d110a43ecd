/*
 * Paints four script words in white space-saving rows on black, measuring the words in a first
 * pass to settle a shared scale, then placing and inking them in a second.
 */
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

using namespace drawing;

namespace pictures {

QImage drawRowLabels()
{
    QImage image(98, 140, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    struct Row {
        const char* word;
        int top, bottom;
    };
    const Row rows[] = {{"Word", 11, 28}, {"Phonetics", 46, 61}, {"Syllables", 78, 99}, {"Rhymes", 109, 130}};

    // One common letter size, the largest at which every word fits its rows.
    const QFont font = scriptFont();
    // Starts above any real ratio so the first word replaces it; the minimum then guards height
    // and width alike. The inset box for "Word" is 92.5 wide and 28 - 11 + 1 - 1.5 = 16.5 high.
    double scale = 1e9;
    for (const Row& row : rows) {
        const QRectF ink = textPath(font, row.word).boundingRect();
        const QRectF box = pixelBox(3, row.top, 96, row.bottom, 0.75);
        scale = std::min({scale, box.height() / ink.height(), box.width() / ink.width()});
    }
    for (const Row& row : rows) {
        const QPainterPath path = textPath(font, row.word);
        const QRectF ink = path.boundingRect();
        const QRectF box = pixelBox(3, row.top, 96, row.bottom, 0.75);
        QTransform t;
        // Calls on a QTransform take effect in reverse: the ink's corner moves to the origin, is
        // scaled, then lands at the left edge, centred in height.
        t.translate(box.left(), box.top() + (box.height() - ink.height() * scale) / 2);
        t.scale(scale, scale);
        t.translate(-ink.left(), -ink.top());
        paintLettering(p, t.map(path), 0.3);
    }
    p.end();
    return image;
}

} // namespace pictures
