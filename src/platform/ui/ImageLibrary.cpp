/*
 * Finds a picture by name, makes a pixmap with the right pixel ratio and caches it. imageNamed()
 * asks the cache first, then load(), which picks a file and hands it to renderSvg() or loadFile().
 * The folder list and the cache are static and shared by all callers, and changing the folders
 * empties the cache because a name may then lead to another file.
 */
#include "platform/ui/ImageLibrary.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {

namespace {

QStringList& paths()
{
    static QStringList list{QStringLiteral(":/images")};
    return list;
}

QHash<QString, QPixmap>& cache()
{
    static QHash<QString, QPixmap> images;
    return images;
}

QString withoutRasterSuffix(const QString& name)
{
    static const char* const suffixes[] = {".png", ".jpg", ".jpeg", ".gif"};
    for (const char* suffix : suffixes) {
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return name.left(name.size() - int(qstrlen(suffix)));
    }
    return name;
}

qreal pointScaleFor(const QString& base)
{
    return base.endsWith(QLatin1String("@2x")) ? 2.0 : 1.0;
}

} // namespace

QPixmap ImageLibrary::imageNamed(const QString& name)
{
    if (name.isEmpty())
        return {};
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The ratio is part of the key since an SVG is rendered for one ratio: "arrow.png" at 2 is
    // kept as "arrow.png|2".
    const QString key = name + QLatin1Char('|') + QString::number(ratio);
    auto found = cache().constFind(key);
    if (found != cache().constEnd())
        return *found;
    QPixmap pixmap = load(name, ratio);
    // Misses are not kept, so a missing name is searched for again on each call.
    if (!pixmap.isNull())
        cache().insert(key, pixmap);
    return pixmap;
}

QPixmap ImageLibrary::load(const QString& name, qreal ratio)
{
    const QFileInfo direct(name);
    // An absolute path is taken as it is, with no search and no "@2x" fallback; "@2x" in its own
    // name still sets the scale.
    if (direct.isAbsolute())
        return direct.isFile() ? loadFile(name, pointScaleFor(withoutRasterSuffix(direct.completeBaseName())), ratio)
                               : QPixmap();

    const QString base = withoutRasterSuffix(name);
    QStringList bases{base};
    if (!base.endsWith(QLatin1String("@2x")))
        bases << base + QLatin1String("@2x");

    // The plain name goes through every folder before "@2x" is tried, so a plain picture in the
    // last folder beats an "@2x" one in the first. Within a folder the SVG wins over the raster.
    for (const QString& candidate : bases) {
        for (const QString& folder : paths()) {
            const QString svg = folder + QLatin1Char('/') + candidate + QLatin1String(".svg");
            if (QFileInfo::exists(svg))
                return renderSvg(svg, ratio);
            // The name asked for keeps its own extension; the "@2x" fallback is looked for as .png
            // only.
            const QString raster = folder + QLatin1Char('/') + (candidate == base ? name : candidate + ".png");
            if (QFileInfo(raster).isFile())
                return loadFile(raster, pointScaleFor(candidate), ratio);
        }
    }
    return {};
}

// The ratio matters only to an SVG. A raster keeps its pixels and is marked with pointScale, so 40
// pixels at scale 2 measure 20 points.
QPixmap ImageLibrary::loadFile(const QString& path, qreal pointScale, qreal ratio)
{
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return renderSvg(path, ratio);
    QPixmap pixmap(path);
    if (!pixmap.isNull())
        pixmap.setDevicePixelRatio(pointScale);
    return pixmap;
}

QPixmap ImageLibrary::renderSvg(const QString& path, qreal ratio)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    const QSizeF points = renderer.defaultSize();
    // At least one pixel each way, as an empty image could not be painted on; 24 points at ratio
    // 1.5 make 36 pixels.
    const QSize pixels = (points * ratio).toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter must end before the image is converted, hence the inner scope.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QStringList ImageLibrary::searchPaths()
{
    return paths();
}

void ImageLibrary::addSearchPath(const QString& folder)
{
    if (!paths().contains(folder))
        paths().append(folder);
    clearCache();
}

void ImageLibrary::removeSearchPath(const QString& folder)
{
    paths().removeAll(folder);
    clearCache();
}

void ImageLibrary::clearCache()
{
    cache().clear();
}

} // namespace platform
