/*
 * Turns text into outlines, fits them into pixel boxes and paints them, along with the glows and
 * logos built from them. An outline is taken at a large font size, scaled by the bounds of its
 * ink, then filled. Glows start as a thickened copy of an outline on a transparent layer, which
 * repeated box blurs soften. Sphere and badge painting leave the caller's pen and brush changed,
 * while lettering and the firm's logo restore the painter.
 */
#include "drawing.h"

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

namespace drawing {

QFont pickFont(const QStringList& families, bool bold, bool italic)
{
    QFont font;
    // Families installed twice (as Type 1 and as OpenType) are listed with
    // their foundry, "Z003 [urw]"; compare the bare names.
    QStringList available;
    for (const QString& listed : QFontDatabase::families())
        available << listed.section(QStringLiteral(" ["), 0, 0);
    // List order is order of preference. With no match the family stays unset and Qt's default
    // font is used.
    for (const QString& family : families) {
        if (available.contains(family, Qt::CaseInsensitive)) {
            font.setFamily(family);
            break;
        }
    }
    // Outlines are taken at a large size and scaled down, so hinting for the
    // nominal size would only distort them.
    font.setPixelSize(200);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont scriptFont()
{
    return pickFont({"Z003", "URW Chancery L", "Liberation Serif", "DejaVu Serif"}, false, true);
}

QFont capitalsFont(bool italic)
{
    return pickFont({"Nimbus Roman", "Liberation Serif", "DejaVu Serif"}, true, italic);
}

QFont typewriterFont(int pixelSize)
{
    QFont font = pickFont({"Nimbus Mono PS", "Liberation Mono", "DejaVu Sans Mono"}, false, false);
    // Replaces the 200 pixel size and the unhinted setting from pickFont, for text drawn at its
    // real size instead of as a scaled outline.
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    return font;
}

QPainterPath textPath(const QFont& font, const QString& text)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

QRectF pixelBox(int x0, int y0, int x1, int y1, double inset)
{
    return QRectF(x0 + inset, y0 + inset, x1 - x0 + 1 - 2 * inset, y1 - y0 + 1 - 2 * inset);
}

QPainterPath fitInto(const QPainterPath& path, const QRectF& box,
                     Qt::Alignment align, bool stretch)
{
    const QRectF ink = path.boundingRect();
    double sx = box.width() / ink.width();
    double sy = box.height() / ink.height();
    // The smaller ratio keeps the letter shapes and leaves slack for the alignment to place. Ink
    // of 200 by 50 in a box of 100 by 40 gives 0.5 and 0.8, so it becomes 100 by 25. Ink without
    // width or height cannot be fitted, as both are divisors.
    if (!stretch)
        sx = sy = std::min(sx, sy);
    const double w = ink.width() * sx;
    const double h = ink.height() * sy;
    double x = box.left();
    if (align & Qt::AlignRight)
        x = box.right() - w;
    else if (align & Qt::AlignHCenter)
        x = box.left() + (box.width() - w) / 2;
    double y = box.top();
    if (align & Qt::AlignBottom)
        y = box.bottom() - h;
    else if (align & Qt::AlignVCenter)
        y = box.top() + (box.height() - h) / 2;
    QTransform t;
    t.translate(x, y);
    t.scale(sx, sy);
    t.translate(-ink.left(), -ink.top());
    return t.map(path);
}

// Averages along rows, then columns, which amounts to a square window of 2r + 1 pixels a side.
// Needs 32-bit pixels, premultiplied so that transparent neighbours do not tint the mean.
void boxBlurPass(QImage& image, int r)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<QRgb> line(std::max(w, h));
    auto blurLine = [&](auto get, auto set, int n) {
        for (int i = 0; i < n; ++i)
            line[i] = get(i);
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= n)
                return;
            const QRgb c = line[i];
            sum[0] += sign * qAlpha(c);
            sum[1] += sign * qRed(c);
            sum[2] += sign * qGreen(c);
            sum[3] += sign * qBlue(c);
        };
        // Primes the window one pixel short. With r = 1 it holds pixels -1 and 0; the loop adds
        // pixel 1, writes the mean at 0, then drops pixel -1. Pixels off the edge add nothing but
        // still count in the divisor, so edges fade.
        for (int i = -r; i < r; ++i)
            add(i, 1);
        const int span = 2 * r + 1;
        for (int i = 0; i < n; ++i) {
            add(i + r, 1);
            set(i, qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span));
            add(i - r, -1);
        }
    };
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        blurLine([&](int i) { return row[i]; }, [&](int i, QRgb c) { row[i] = c; }, w);
    }
    for (int x = 0; x < w; ++x) {
        blurLine([&](int i) { return reinterpret_cast<QRgb*>(image.scanLine(i))[x]; },
                 [&](int i, QRgb c) { reinterpret_cast<QRgb*>(image.scanLine(i))[x] = c; }, h);
    }
}

void blur(QImage& image, int r)
{
    // Three box passes come close to a Gaussian and spread ink up to 3r pixels.
    for (int pass = 0; pass < 3; ++pass)
        boxBlurPass(image, r);
}

QImage halo(const QSize& size, const QPainterPath& path, const QColor& colour,
            double spread, int blurRadius, int cutoff)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Half of a stroke lies inside the outline, so a pen of twice the spread grows the shape by
    // spread.
    p.setPen(QPen(colour, 2 * spread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(path);
    p.end();
    blur(image, blurRadius);
    // Clears the faint outer fringe so the glow has a definite end; zero keeps it.
    if (cutoff > 0) {
        for (int y = 0; y < image.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(row[x]) < cutoff)
                    row[x] = 0;
            }
        }
    }
    return image;
}

QPainterPath productLogo(const QRectF& box)
{
    QFont font = scriptFont();
    font.setLetterSpacing(QFont::AbsoluteSpacing, font.pixelSize() * 0.025);
    QPainterPath logo = textPath(font, QStringLiteral("Quillora"));
    const QRectF word = logo.boundingRect();
    const double h = word.height();
    // Sizes the swash so that the final stretch distorts the letters little. A box of ratio 5 asks
    // for 5 / 1.08 = 4.63 word heights of length; for a longer word the max below carries the
    // swash 0.15 heights past its end.
    const double wanted = box.width() / box.height() / 1.08;
    const double start = word.left() + word.width() * 0.42;
    const double end = std::max(word.right() + h * 0.15, word.left() + wanted * h);
    const double length = end - start;
    QPainterPath swash;
    swash.moveTo(start, h * 0.05);
    swash.cubicTo(start + length * 0.3, h * 0.2, end - length * 0.3, h * 0.18, end, -h * 0.2);
    swash.cubicTo(end - length * 0.32, h * 0.09, start + length * 0.3, h * 0.1, start, h * 0.05);
    swash.closeSubpath();
    logo.addPath(swash);
    // The default odd-even rule would cut holes where the swash crosses a letter.
    logo.setFillRule(Qt::WindingFill);
    return fitInto(logo, box, Qt::AlignLeft | Qt::AlignVCenter, true);
}

void paintLettering(QPainter& p, const QPainterPath& path, double weight,
                    const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Weight is the whole pen width, so letters grow by half of it outwards. Zero needs no pen at
    // all, since Qt draws width 0 as a one-pixel line.
    if (weight > 0)
        p.setPen(QPen(colour, weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

void paintSphere(QPainter& p, const QRectF& r, const QColor& base)
{
    // The focal point sits up and left of the centre, about 0.33 of the width away, which for a
    // square stays inside the 0.5 radius.
    QRadialGradient g(r.center(), r.width() / 2,
                      r.center() + QPointF(-r.width() * 0.22, -r.height() * 0.24));
    g.setColorAt(0.0, QColor(235, 245, 255));
    g.setColorAt(0.18, base.lighter(150));
    g.setColorAt(0.6, base);
    g.setColorAt(0.9, base.darker(220));
    g.setColorAt(1.0, base.darker(300));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
}

void paintBadge(QPainter& p, const QRectF& r, const QColor& base)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 235));
    p.drawEllipse(r);
    paintSphere(p, r.adjusted(1.2, 1.2, -1.2, -1.2), base);
}

void paintFirmLogo(QPainter& p, const QRect& area, bool round)
{
    const int badge = 15;
    // The area must be at least 45 high for three badges to fit; 50 gives a gap of 2.
    // QRect::right() is the last pixel inside, so left 8 and width 79 put the badges at 86 - 15 +
    // 1 = 72.
    const int gap = (area.height() - 3 * badge) / 2;
    const int bx = area.right() - badge + 1;
    const QRectF letters = pixelBox(area.left(), area.top() + 2, bx - 8, area.bottom() - 2);
    const QPainterPath qs = fitInto(textPath(capitalsFont(true), "QS"), letters,
                                    Qt::AlignLeft | Qt::AlignVCenter);
    paintLettering(p, qs);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(40, 90, 230), red(220, 30, 25), green(40, 180, 50);
    QRectF slot[3];
    for (int i = 0; i < 3; ++i)
        slot[i] = QRectF(bx, area.top() + i * (badge + gap), badge, badge);
    if (round) {
        paintBadge(p, slot[0], blue);
        paintBadge(p, slot[1], red);
        paintBadge(p, slot[2], green);
    } else {
        paintSphere(p, slot[0], blue);
        const QRectF t = slot[1];
        QLinearGradient redShade(t.topLeft(), t.bottomRight());
        redShade.setColorAt(0, QColor(255, 90, 80));
        redShade.setColorAt(1, QColor(150, 10, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(redShade);
        p.drawPolygon(QPolygonF({t.topLeft() + QPointF(0, 1), t.topRight() + QPointF(0, 1),
                                 QPointF(t.center().x(), t.bottom())}));
        const QRectF s = slot[2].adjusted(1, 1, -1, -1);
        QLinearGradient greenShade(s.topLeft(), s.bottomRight());
        greenShade.setColorAt(0, QColor(130, 240, 120));
        greenShade.setColorAt(1, QColor(20, 120, 30));
        p.setBrush(greenShade);
        p.drawRect(s);
    }
    p.restore();
}

} // namespace drawing
