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

namespace {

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

} // namespace

namespace pictures {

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

} // namespace pictures
