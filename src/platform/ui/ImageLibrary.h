#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace platform {

// Pictures by their mobile names. "arrow.png" is looked up as "arrow.svg" in
// each search folder (":/images" first), drawn at its natural size (taken as
// points) times the screen's pixel ratio; then as the raster file "arrow.png"
// itself. A raster named with "@2x" holds two pixels per point. A name not
// found without "@2x" is also tried with it. Missing pictures give a null
// pixmap.
class ImageLibrary
{
public:
    static QPixmap imageNamed(const QString& name);

    static QStringList searchPaths();
    static void addSearchPath(const QString& folder);
    static void removeSearchPath(const QString& folder);
    static void clearCache();

private:
    static QPixmap load(const QString& name, qreal pixelRatio);
    static QPixmap loadFile(const QString& path, qreal pointScale, qreal pixelRatio);
    static QPixmap renderSvg(const QString& path, qreal pixelRatio);
};

} // namespace platform
