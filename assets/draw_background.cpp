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

} // namespace

namespace pictures {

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

} // namespace pictures
