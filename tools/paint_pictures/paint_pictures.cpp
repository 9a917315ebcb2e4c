// Draws the program's pictures and writes them into the folder given as the
// only argument. The drawing is fixed (no clock, no unseeded randomness), so
// a second run writes byte-identical files. Only QImage and QPainter are
// used, so no display is needed.
#include "aircraft_icon.h"
#include "bitmap_files.h"
#include "photo.h"
#include "pixel_art.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

bool savePng(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool saveTopDownBmp(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (writeTopDownBmpFile(path, image))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool saveBytes(const QByteArray& bytes, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// The icon for launchers and software centres at every size the desktop
// asks for: pixel drawings up to 32 px, painted shapes above, and the shapes
// themselves as the scalable icon.
bool saveAppIcons(const QDir& folder)
{
    const QString subfolder = QStringLiteral("app-icon");
    if (!folder.mkpath(subfolder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder.filePath(subfolder)));
        return false;
    }
    const QDir icons(folder.filePath(subfolder));
    for (const int size : {16, 22, 24, 32}) {
        if (!savePng(smallLauncherIcon(size), icons, QStringLiteral("%1.png").arg(size)))
            return false;
    }
    for (const int size : {48, 64, 128, 256}) {
        if (!savePng(paintAircraftIcon(size), icons, QStringLiteral("%1.png").arg(size)))
            return false;
    }
    return saveBytes(aircraftIconSvg(), icons, QStringLiteral("scalable.svg"));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "no such folder: %s\n", argv[1]);
        return 2;
    }
    // The pictures the program shows are kept uncompressed, top-down and in
    // the pixel layout the screen takes, so the program shows them without
    // decoding or converting them: decoding a PNG of the photograph took
    // most of the start-up, and reading a PNG looks through every image
    // format plugin first.
    const bool written = saveTopDownBmp(paintPhoto(), folder, "photo.bmp")
                         && saveTopDownBmp(windowIcon(), folder, "icon.bmp")
                         && saveTopDownBmp(pointingHand(), folder, "hand.bmp") && saveAppIcons(folder);
    return written ? 0 : 1;
}
