#pragma once

// The drawing tools that more than one picture uses: a stable random
// generator, the lettering faces, text outlines fitted to a box, blurs and
// halos, the product logo and the firm's logo with its badges.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace drawing {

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

QFont pickFont(const QStringList& families, bool bold, bool italic);

// Chancery script for the logo, the row labels and the notices.
QFont scriptFont();
QFont capitalsFont(bool italic);
QFont typewriterFont(int pixelSize);

QPainterPath textPath(const QFont& font, const QString& text);

// The pixel block x0..x1, y0..y1 (inclusive) as a rectangle, pulled in a
// little so that antialiased edges do not bleed into the next pixel.
QRectF pixelBox(int x0, int y0, int x1, int y1, double inset = 0.6);

// Moves and scales `path` so that its ink fills `box`: keeping its proportions
// unless `stretch`, and placed inside the box according to `align`.
QPainterPath fitInto(const QPainterPath& path, const QRectF& box,
                     Qt::Alignment align = Qt::AlignCenter, bool stretch = false);

// One pass of a box blur of radius r over a premultiplied ARGB image, first
// along rows, then along columns. Three passes come close to a Gaussian.
void boxBlurPass(QImage& image, int r);
void blur(QImage& image, int r);

// A soft halo around `path`, the size of the picture it will be laid over:
// the shape widened by `spread` pixels, painted in `colour`, then blurred.
// Below `cutoff` (0..255) the blur's faint tail is dropped, so the halo ends
// cleanly instead of tinting everything around it.
QImage halo(const QSize& size, const QPainterPath& path, const QColor& colour,
            double spread, int blurRadius, int cutoff = 0);

// The product logo: "Quillora" in script with a tapering swash that sweeps
// out from under the word and rises past its end, fitted to `box` (widened
// by at most a few per cent to fill it).
QPainterPath productLogo(const QRectF& box);

// White lettering, its strokes thickened by `weight` pixels.
void paintLettering(QPainter& p, const QPainterPath& path, double weight = 0.0,
                    const QColor& colour = Qt::white);

// A glossy ball, lit from the upper left.
void paintSphere(QPainter& p, const QRectF& r, const QColor& base);

// A small glossy badge with a thin white rim.
void paintBadge(QPainter& p, const QRectF& r, const QColor& base);

// The firm's mark: "QS" in italic capitals and a column of three coloured
// badges beside it. `round` gives three discs; otherwise disc, downward
// triangle and square, echoing the ball, cone and cube.
void paintFirmLogo(QPainter& p, const QRect& area, bool round);

inline const QString kNotice = QStringLiteral("Copyright \u00a9 Quillora Software. All rights reserved.");

} // namespace drawing
