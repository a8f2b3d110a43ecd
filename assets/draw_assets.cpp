// quillora_draw_assets: paints every picture Quillora shows and writes them as
// PNG files into the folder named on the command line:
//
//   QT_QPA_PLATFORM=offscreen quillora_draw_assets <folder>
//
// All artwork is drawn here with QPainter from shapes, gradients and lettering;
// nothing is loaded from outside. The output is deterministic: the only
// "noise" (paper grain, wood grain) comes from a generator with fixed seeds, so
// redrawing with the same fonts installed gives the same files.
//
// Fonts: the script lettering asks for Z003, the capitals and the tagline for
// Nimbus Roman, the typed verse for Nimbus Mono PS - all three come with
// Debian's fonts-urw-base35 package. When they are missing the generator falls
// back to Liberation (fonts-liberation) or DejaVu (fonts-dejavu-core) faces.
// The pictures then look plainer, but every element still lands where the
// windows expect it, because lettering is fitted to its box by the outline of
// its ink rather than by font metrics.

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

namespace {

// ---------------------------------------------------------------------------
// Small tools

// A tiny linear congruential generator: unlike the standard distributions its
// sequence is the same on every compiler, which keeps the pictures stable.
class Rng {
public:
    explicit Rng(quint32 seed) : state_(seed) {}
    quint32 next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return state_;
    }
    // Uniform in [0, 1).
    double unit() { return double(next() >> 8) / double(1u << 24); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    quint32 state_;
};

QFont pickFont(const QStringList& families, bool bold, bool italic)
{
    QFont font;
    // Families installed twice (as Type 1 and as OpenType) are listed with
    // their foundry, "Z003 [urw]"; compare the bare names.
    QStringList available;
    for (const QString& listed : QFontDatabase::families())
        available << listed.section(QStringLiteral(" ["), 0, 0);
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

// Chancery script for the logo, the row labels and the notices.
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

// The pixel block x0..x1, y0..y1 (inclusive) as a rectangle, pulled in a
// little so that antialiased edges do not bleed into the next pixel.
QRectF pixelBox(int x0, int y0, int x1, int y1, double inset = 0.6)
{
    return QRectF(x0 + inset, y0 + inset, x1 - x0 + 1 - 2 * inset, y1 - y0 + 1 - 2 * inset);
}

// Moves and scales `path` so that its ink fills `box`: keeping its proportions
// unless `stretch`, and placed inside the box according to `align`.
QPainterPath fitInto(const QPainterPath& path, const QRectF& box,
                     Qt::Alignment align = Qt::AlignCenter, bool stretch = false)
{
    const QRectF ink = path.boundingRect();
    double sx = box.width() / ink.width();
    double sy = box.height() / ink.height();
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

// One pass of a box blur of radius r over a premultiplied ARGB image, first
// along rows, then along columns. Three passes come close to a Gaussian.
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
    for (int pass = 0; pass < 3; ++pass)
        boxBlurPass(image, r);
}

// A soft halo around `path`, the size of the picture it will be laid over:
// the shape widened by `spread` pixels, painted in `colour`, then blurred.
// Below `cutoff` (0..255) the blur's faint tail is dropped, so the halo ends
// cleanly instead of tinting everything around it.
QImage halo(const QSize& size, const QPainterPath& path, const QColor& colour,
            double spread, int blurRadius, int cutoff = 0)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 2 * spread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(path);
    p.end();
    blur(image, blurRadius);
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

// The product logo: "Quillora" in script with a tapering swash that sweeps
// out from under the word and rises past its end, fitted to `box` (widened
// by at most a few per cent to fill it).
QPainterPath productLogo(const QRectF& box)
{
    QFont font = scriptFont();
    font.setLetterSpacing(QFont::AbsoluteSpacing, font.pixelSize() * 0.025);
    QPainterPath logo = textPath(font, QStringLiteral("Quillora"));
    const QRectF word = logo.boundingRect();
    const double h = word.height();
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
    logo.setFillRule(Qt::WindingFill);
    return fitInto(logo, box, Qt::AlignLeft | Qt::AlignVCenter, true);
}

// White lettering, its strokes thickened by `weight` pixels.
void paintLettering(QPainter& p, const QPainterPath& path, double weight = 0.0,
                    const QColor& colour = Qt::white)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (weight > 0)
        p.setPen(QPen(colour, weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

// ---------------------------------------------------------------------------
// Shared motifs: the blue ball, the red cone and the green cube

void paintSphere(QPainter& p, const QRectF& r, const QColor& base)
{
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

// A cone standing on its point, its open round top seen a little from above.
void paintCone(QPainter& p, const QRectF& r)
{
    const double rimHeight = r.height() * 0.28;
    const QRectF rim(r.left(), r.top(), r.width(), rimHeight);
    const QPointF tip(r.center().x(), r.bottom());

    QPainterPath body;
    body.moveTo(rim.left(), rim.center().y());
    body.arcTo(rim, 180, 180);
    body.lineTo(tip);
    body.closeSubpath();

    QLinearGradient side(r.left(), 0, r.right(), 0);
    side.setColorAt(0.0, QColor(110, 0, 0));
    side.setColorAt(0.3, QColor(255, 105, 95));
    side.setColorAt(0.5, QColor(220, 25, 20));
    side.setColorAt(1.0, QColor(80, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(side);
    p.drawPath(body);

    QRadialGradient top(rim.center() + QPointF(-rim.width() * 0.15, 0), rim.width() * 0.6);
    top.setColorAt(0.0, QColor(240, 80, 70));
    top.setColorAt(1.0, QColor(150, 10, 10));
    p.setBrush(top);
    p.drawEllipse(rim);
}

// A cube in oblique projection: front face, lit top, shaded right side.
// `r` bounds the whole drawing; `depth` is how far the back face is shifted.
void paintCube(QPainter& p, const QRectF& r, double depth)
{
    const double dx = depth;
    const double dy = depth * 0.85;
    const QRectF front(r.left(), r.top() + dy, r.width() - dx, r.height() - dy);
    const QPolygonF top({front.topLeft(), front.topRight(), front.topRight() + QPointF(dx, -dy),
                         front.topLeft() + QPointF(dx, -dy)});
    const QPolygonF side({front.topRight(), front.topRight() + QPointF(dx, -dy),
                          front.bottomRight() + QPointF(dx, -dy), front.bottomRight()});

    p.setPen(Qt::NoPen);
    QLinearGradient frontShade(front.topLeft(), front.bottomRight());
    frontShade.setColorAt(0.0, QColor(70, 210, 70));
    frontShade.setColorAt(1.0, QColor(20, 140, 30));
    p.setBrush(frontShade);
    p.drawRect(front);

    QLinearGradient topShade(top[0], top[2]);
    topShade.setColorAt(0.0, QColor(170, 250, 160));
    topShade.setColorAt(1.0, QColor(100, 220, 100));
    p.setBrush(topShade);
    p.drawPolygon(top);

    QLinearGradient sideShade(side[0], side[2]);
    sideShade.setColorAt(0.0, QColor(20, 110, 25));
    sideShade.setColorAt(1.0, QColor(5, 60, 10));
    p.setBrush(sideShade);
    p.drawPolygon(side);

    // Light catches the edges nearest the viewer.
    p.setPen(QPen(QColor(200, 255, 190, 150), 0.8));
    p.drawLine(front.topLeft(), front.topRight());
    p.drawLine(front.topRight(), front.bottomRight());
    p.drawLine(front.topRight(), front.topRight() + QPointF(dx, -dy));
}

// A small glossy badge with a thin white rim.
void paintBadge(QPainter& p, const QRectF& r, const QColor& base)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 235));
    p.drawEllipse(r);
    paintSphere(p, r.adjusted(1.2, 1.2, -1.2, -1.2), base);
}

// The firm's mark: "QS" in italic capitals and a column of three coloured
// badges beside it. `round` gives three discs; otherwise disc, downward
// triangle and square, echoing the ball, cone and cube.
void paintFirmLogo(QPainter& p, const QRect& area, bool round)
{
    const int badge = 15;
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

const QString kNotice = QStringLiteral("Copyright \u00a9 Quillora Software. All rights reserved.");

// ---------------------------------------------------------------------------
// The main window's background

QImage drawBackground()
{
    QImage image(490, 333, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Product logo, top left. Its glow is kept above the band where the
    // controls sit, which must stay pure black.
    p.save();
    p.setClipRect(0, 0, 490, 72);
    const QPainterPath logo = productLogo(pixelBox(11, 12, 300, 68));
    p.drawImage(0, 0, halo(image.size(), logo, QColor(0, 105, 35), 1.5, 3, 28));
    paintLettering(p, logo, 0.9);
    p.restore();

    // Ball, cone and cube, top right.
    paintSphere(p, QRectF(352, 10, 29, 29), QColor(30, 80, 230));
    paintCone(p, QRectF(397, 10, 36, 30));
    paintCube(p, QRectF(450.5, 10.5, 31, 29), 8);

    // Firm's mark, bottom left, and the notice, bottom right.
    paintFirmLogo(p, QRect(8, 274, 79, 50), true);
    paintLettering(p, fitInto(textPath(scriptFont(), kNotice), pixelBox(248, 314, 480, 329),
                              Qt::AlignRight | Qt::AlignVCenter));
    p.end();
    return image;
}

// ---------------------------------------------------------------------------
// The labels beside the main window's four fields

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
        t.translate(box.left(), box.top() + (box.height() - ink.height() * scale) / 2);
        t.scale(scale, scale);
        t.translate(-ink.left(), -ink.top());
        paintLettering(p, t.map(path), 0.3);
    }
    p.end();
    return image;
}

// ---------------------------------------------------------------------------
// The splash picture

const char* const kVerse[] = {
    "Every song has room to rhyme, and every rhyme keeps song in time.",
    "Light the lamp and lift the pen; sing it once, then sing again.",
    "A word will wait behind the door until the verse comes back for more.",
    "The river rolls, the meadow sings, the quiet page grows silver wings.",
    "Ink and echo, breath and beat: the chorus makes the verse complete.",
    "Find the line that lands the sound, and follow where the rhyme is found.",
};

// A fountain pen in its own coordinates: the nib's point at the origin, the
// barrel running along +x, 360 units long. Light comes from the -y side.
void paintPen(QPainter& p)
{
    auto across = [](double halfWidth, std::initializer_list<std::pair<double, QColor>> stops) {
        QLinearGradient g(0, -halfWidth, 0, halfWidth);
        for (const auto& s : stops)
            g.setColorAt(s.first, s.second);
        return g;
    };
    p.setPen(Qt::NoPen);

    // Barrel, with its rounded end.
    QPainterPath barrel;
    barrel.moveTo(112, -13);
    barrel.lineTo(340, -12.3);
    barrel.cubicTo(354, -12, 359, -6, 359, 0);
    barrel.cubicTo(359, 6, 354, 12, 340, 12.3);
    barrel.lineTo(112, 13);
    barrel.closeSubpath();
    p.setBrush(across(13, {{0.0, QColor(40, 44, 70)},
                           {0.14, QColor(110, 120, 160)},
                           {0.26, QColor(240, 242, 255)},
                           {0.36, QColor(100, 110, 150)},
                           {0.7, QColor(50, 56, 90)},
                           {0.9, QColor(28, 30, 50)},
                           {1.0, QColor(130, 132, 150)}}));
    p.drawPath(barrel);

    // Grip section, tapering towards the nib.
    QPainterPath grip;
    grip.moveTo(52, -9.5);
    grip.cubicTo(49.5, -9.5, 48.5, -5, 48.5, 0);
    grip.cubicTo(48.5, 5, 49.5, 9.5, 52, 9.5);
    grip.lineTo(112, 12);
    grip.lineTo(112, -12);
    grip.closeSubpath();
    p.setBrush(across(12, {{0.0, QColor(5, 5, 5)},
                           {0.22, QColor(150, 150, 155)},
                           {0.32, QColor(30, 30, 32)},
                           {0.85, QColor(8, 8, 8)},
                           {1.0, QColor(70, 70, 72)}}));
    p.drawPath(grip);

    // Metal: the ring between grip and barrel and the band near the end.
    const auto metal = across(13.5, {{0.0, QColor(90, 75, 40)},
                                     {0.25, QColor(255, 250, 225)},
                                     {0.45, QColor(210, 180, 100)},
                                     {0.8, QColor(90, 70, 30)},
                                     {1.0, QColor(170, 150, 100)}});
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(109, -13.6, 8, 27.2), 1.5, 1.5);
    p.drawRect(QRectF(312, -12.5, 7, 25));

    // The nib: a long shield whose shoulders curve into the point, with its
    // slit, breather hole and a little scrollwork, pushed into the grip.
    QPainterPath nib;
    nib.moveTo(0, 0);
    nib.cubicTo(14, -1.5, 30, -8, 54, -10.5);
    nib.lineTo(54, 10.5);
    nib.cubicTo(30, 8, 14, 1.5, 0, 0);
    p.setBrush(across(10.5, {{0.0, QColor(140, 120, 70)},
                             {0.2, QColor(255, 252, 235)},
                             {0.42, QColor(225, 195, 120)},
                             {0.72, QColor(120, 92, 42)},
                             {1.0, QColor(190, 165, 105)}}));
    p.setPen(QPen(QColor(30, 22, 10, 200), 0.6));
    p.drawPath(nib);
    p.setPen(QPen(QColor(40, 30, 15), 0.9));
    p.drawLine(QPointF(1.5, 0), QPointF(33, 0));
    p.setBrush(QColor(30, 22, 10));
    p.drawEllipse(QPointF(35, 0), 2.0, 2.0);
    p.setPen(QPen(QColor(90, 70, 30, 190), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(38.5, -6.5, 9, 13), 60 * 16, 240 * 16);
    p.drawArc(QRectF(41.5, -4, 6, 8), 60 * 16, 240 * 16);
    p.drawLine(QPointF(8, -1.6), QPointF(30, -5.8));

    // Long soft reflections along the barrel and the grip.
    p.setPen(QPen(QColor(255, 255, 255, 100), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(124, -6.9), QPointF(334, -6.4));
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(58, -5.6), QPointF(106, -6.8));
}

QPainterPath penOutline()
{
    QPainterPath outline;
    outline.moveTo(0, 0);
    outline.cubicTo(14, -1.5, 30, -8, 54, -10.5);
    outline.lineTo(110, -13.6);
    outline.lineTo(340, -12.5);
    outline.cubicTo(354, -12, 359, -6, 359, 0);
    outline.cubicTo(359, 6, 354, 12, 340, 12.5);
    outline.lineTo(110, 13.6);
    outline.lineTo(54, 10.5);
    outline.cubicTo(30, 8, 14, 1.5, 0, 0);
    return outline;
}

// The "photograph": a sheet of handwritten verse on a wooden desk with a
// fountain pen lying across it, before it is darkened.
QImage drawSplashPhoto()
{
    const QSize size(490, 333);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The desk: dark wood with a faint grain.
    QLinearGradient desk(0, 0, 490, 333);
    desk.setColorAt(0, QColor(62, 44, 30));
    desk.setColorAt(1, QColor(34, 24, 16));
    p.fillRect(image.rect(), desk);
    Rng grain(20240611u);
    for (int i = 0; i < 90; ++i) {
        const double y = grain.range(-40, 380);
        const double bend = grain.range(-12, 12);
        QPainterPath line;
        line.moveTo(-10, y);
        line.cubicTo(160, y + bend, 330, y - bend, 500, y + grain.range(-40, 10));
        p.setPen(QPen(QColor(15, 8, 4, int(grain.range(20, 60))), grain.range(0.5, 2.0)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
    }

    // The sheet, turned a little, reaching off the left and bottom edges.
    const QTransform sheetPlace = QTransform().translate(215, 190).rotate(-7);
    const QRectF sheet(-280, -178, 455, 380);
    {
        QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.setTransform(sheetPlace * QTransform().translate(5, 7));
        s.fillRect(sheet, QColor(0, 0, 0, 170));
        s.end();
        blur(shadow, 4);
        p.drawImage(0, 0, shadow);
    }
    p.save();
    p.setTransform(sheetPlace);
    QLinearGradient paper(sheet.topLeft(), sheet.bottomRight());
    paper.setColorAt(0, QColor(228, 223, 210));
    paper.setColorAt(1, QColor(196, 188, 170));
    p.fillRect(sheet, paper);
    // Paper grain.
    Rng fibre(7u);
    for (int i = 0; i < 1400; ++i) {
        const QPointF at(fibre.range(sheet.left(), sheet.right()), fibre.range(sheet.top(), sheet.bottom()));
        const int shade = int(fibre.range(0, 2)) ? 255 : 0;
        p.setPen(QPen(QColor(shade, shade, shade, 18), 0.8));
        p.drawLine(at, at + QPointF(fibre.range(-2, 2), fibre.range(-1, 1)));
    }
    // Rules, margin and the handwriting on them.
    const double firstRule = sheet.top() + 40;
    const double ruleStep = 21;
    const double margin = sheet.left() + 70;
    p.setPen(QPen(QColor(120, 150, 200, 110), 0.8));
    for (double y = firstRule; y < sheet.bottom() - 8; y += ruleStep)
        p.drawLine(QPointF(sheet.left(), y), QPointF(sheet.right(), y));
    p.setPen(QPen(QColor(210, 90, 90, 120), 0.9));
    p.drawLine(QPointF(margin, sheet.top()), QPointF(margin, sheet.bottom()));
    QFont hand = scriptFont();
    hand.setPixelSize(17);
    hand.setHintingPreference(QFont::PreferDefaultHinting);
    p.setFont(hand);
    p.setPen(QColor(25, 30, 75, 170));
    int verse = 0;
    for (double y = firstRule + ruleStep; y < sheet.bottom() - 8; y += ruleStep, ++verse) {
        if (verse % 5 == 4)
            continue; // a blank line between stanzas
        p.drawText(QPointF(margin + 8 + (verse % 3) * 2, y - 4), QString::fromLatin1(kVerse[verse % 6]));
    }
    p.restore();

    // The pen, with its soft shadow thrown down and to the right.
    const QTransform penPlace = QTransform().translate(122, 302).rotate(-28);
    {
        QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.setTransform(penPlace * QTransform().translate(7, 10));
        s.setPen(Qt::NoPen);
        s.setBrush(QColor(0, 0, 0, 190));
        s.drawPath(penOutline());
        s.end();
        blur(shadow, 4);
        p.drawImage(0, 0, shadow);
    }
    p.save();
    p.setTransform(penPlace);
    paintPen(p);
    p.restore();

    // Lamp light falling off towards the corners.
    QRadialGradient lamp(QPointF(250, 170), 360);
    lamp.setColorAt(0.0, QColor(0, 0, 0, 0));
    lamp.setColorAt(0.55, QColor(0, 0, 0, 40));
    lamp.setColorAt(1.0, QColor(0, 0, 0, 200));
    p.fillRect(image.rect(), lamp);
    p.end();
    return image;
}

// Darkens the photograph and drains nearly all its colour, so the lettering
// laid over it reads clearly.
void darken(QImage& image, double factor)
{
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x];
            const double grey = 0.30 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c);
            auto mix = [&](int channel) {
                return std::clamp(int(std::lround((grey * 0.9 + channel * 0.1) * factor)), 0, 255);
            };
            row[x] = qRgb(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c)));
        }
    }
}

// Lines of typed verse across the whole picture, each row starting at a
// different place in the poem.
void paintTypedVerse(QPainter& p, const QSize& size)
{
    QString poem;
    for (const char* line : kVerse)
        poem += QString::fromLatin1(line) + QStringLiteral("   ");
    const QFont font = typewriterFont(10);
    p.setFont(font);
    p.setPen(QColor(170, 170, 170, 46));
    int row = 0;
    for (int y = 10; y < size.height() + 10; y += 12, ++row) {
        const int start = (row * 37) % poem.size();
        QString text = poem.mid(start) + poem + poem;
        p.drawText(QPointF(-3 - (row % 4) * 2, y), text);
    }
}

// The bevel around the window: light along the top and left, black along the
// bottom and right, as if the picture were set into the desktop.
void paintBevel(QPainter& p, const QSize& size, int width)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const int w = size.width();
    const int h = size.height();
    for (int i = 0; i < width; ++i) {
        const int light = 175 - i * 18;
        p.setPen(QColor(light, light, light));
        p.drawLine(i, i, w - 1 - i, i);
        p.drawLine(i, i, i, h - 1 - i);
        p.setPen(Qt::black);
        p.drawLine(i + 1, h - 1 - i, w - 1 - i, h - 1 - i);
        p.drawLine(w - 1 - i, i + 1, w - 1 - i, h - 1 - i);
    }
    p.restore();
}

QImage drawSplash()
{
    QImage image = drawSplashPhoto();
    darken(image, 0.42);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintTypedVerse(p, image.size());

    // Product logo with a soft blue glow.
    const QPainterPath logo = productLogo(pixelBox(21, 24, 345, 86));
    const QImage glow = halo(image.size(), logo, QColor(50, 110, 255), 2.0, 4);
    p.drawImage(0, 0, glow);
    p.drawImage(0, 0, glow);
    paintLettering(p, logo, 1.0);

    // The tagline in tall, narrow capitals with a dark blue drop shadow.
    const QFont serif = capitalsFont(false);
    const QString lines[2] = {QStringLiteral("RHYMING SOFTWARE FOR"), QStringLiteral("SONGWRITERS AND POETS")};
    const QRectF boxes[2] = {pixelBox(72, 118, 396, 161), pixelBox(72, 173, 396, 216)};
    QPainterPath paths[2];
    double sx = 1e9, sy = 1e9;
    for (int i = 0; i < 2; ++i) {
        paths[i] = textPath(serif, lines[i]);
        const QRectF ink = paths[i].boundingRect();
        sx = std::min(sx, boxes[i].width() / ink.width());
        sy = std::min(sy, boxes[i].height() / ink.height());
    }
    QPainterPath tagline;
    for (int i = 0; i < 2; ++i) {
        const QRectF ink = paths[i].boundingRect();
        QTransform t;
        t.translate(boxes[i].left() + (boxes[i].width() - ink.width() * sx) / 2, boxes[i].top());
        t.scale(sx, sy);
        t.translate(-ink.left(), -ink.top());
        tagline.addPath(t.map(paths[i]));
    }
    {
        QImage shadow(image.size(), QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.setPen(Qt::NoPen);
        s.setBrush(QColor(10, 25, 110));
        s.drawPath(tagline.translated(3, 3));
        s.end();
        boxBlurPass(shadow, 1);
        p.drawImage(0, 0, shadow);
    }
    paintLettering(p, tagline, 0.2);

    // Firm's mark, bottom left; notice, bottom right.
    paintFirmLogo(p, QRect(15, 260, 81, 51), false);
    paintLettering(p, fitInto(textPath(scriptFont(), kNotice), pixelBox(190, 302, 470, 319),
                              Qt::AlignRight | Qt::AlignVCenter));

    paintBevel(p, image.size(), 5);
    p.end();
    return image;
}

// ---------------------------------------------------------------------------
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

// ---------------------------------------------------------------------------
// Output

bool save(const QImage& image, const QDir& folder, const QString& name, bool alpha)
{
    const QImage out = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    const QString path = folder.filePath(name);
    if (!out.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%dx%d)\n", qPrintable(path), out.width(), out.height());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const QFontInfo script(scriptFont());
    std::printf("script lettering in %s\n", qPrintable(script.family()));

    bool ok = true;
    ok &= save(drawBackground(), folder, "form1_background.png", false);
    ok &= save(drawRowLabels(), folder, "row_labels.png", false);
    ok &= save(drawSplash(), folder, "splash.png", false);
    ok &= save(drawIcon(kIcon32), folder, "icon32.png", true);
    ok &= save(drawIcon(kIcon16), folder, "icon16.png", true);
    return ok ? 0 : 1;
}
