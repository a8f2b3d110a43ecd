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

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

#include "drawing.h"
#include "pictures.h"

namespace {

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
    const QFontInfo script(drawing::scriptFont());
    std::printf("script lettering in %s\n", qPrintable(script.family()));

    bool ok = true;
    ok &= save(pictures::drawBackground(), folder, "form1_background.png", false);
    ok &= save(pictures::drawRowLabels(), folder, "row_labels.png", false);
    ok &= save(pictures::drawSplash(), folder, "splash.png", false);
    ok &= save(pictures::drawIcon32(), folder, "icon32.png", true);
    ok &= save(pictures::drawIcon16(), folder, "icon16.png", true);
    return ok ? 0 : 1;
}
