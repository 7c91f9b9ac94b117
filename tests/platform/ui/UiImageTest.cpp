/*
 * Checks how picture names resolve to files and sizes, how a stretchable picture is drawn, and how
 * the colour and font helpers turn their arguments into Qt values. The picture tests write small
 * files into a temporary folder, put that folder on the library's search path and then ask for
 * names that may differ from the file's own. Sizes are compared in points, so the results do not
 * depend on the pixel ratio a drawing is rendered at. The stretching test draws into an image in
 * memory and samples single pixels on both sides of each border.
 */
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageLibrary.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A folder of pictures added to the library's search path for one test.
class UiImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a usable folder the writes below would fail in confusing ways, so the test stops
        // here.
        ASSERT_TRUE(dir.isValid());
        ImageLibrary::addSearchPath(dir.path());
    }
    // The search path is reached through static calls and outlives the fixture. Left in place,
    // this folder would still be searched by later tests.
    void TearDown() override { ImageLibrary::removeSearchPath(dir.path()); }

    void writeSvg(const QString& name, int width, int height)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each arg call fills every occurrence of the lowest-numbered marker, so the first sets
        // both widths and the second both heights. The rectangle covers the whole drawing, which
        // makes any sampled pixel red. The file is flushed and closed when the function returns,
        // before the library reads it.
        file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                                  "<rect width=\"%1\" height=\"%2\" fill=\"#ff0000\"/></svg>")
                       .arg(width)
                       .arg(height)
                       .toUtf8());
    }

    void writePng(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(dir.filePath(name)));
    }

    // The folder and the files in it are removed when the fixture is destroyed.
    QTemporaryDir dir;
};

} // namespace

TEST_F(UiImageTest, MobileNameFindsTheDrawingAtItsSizeInPoints)
{
    writeSvg("test_arrow.svg", 9, 13);
    // Only the .svg file exists: the .png ending asked for must not keep the drawing from being
    // found.
    const QPixmap arrow = ImageLibrary::imageNamed("test_arrow.png");
    ASSERT_FALSE(arrow.isNull());
    // This size is the pixel size divided by the device pixel ratio, so 9x13 holds at any
    // rendering scale.
    EXPECT_EQ(arrow.deviceIndependentSize(), QSizeF(9, 13));
    EXPECT_EQ(arrow.toImage().pixelColor(4, 6), QColor(Qt::red));
    EXPECT_EQ(Image::named("test_arrow.png").size(), QSizeF(9, 13));
}

TEST_F(UiImageTest, DoubleSizeNames)
{
    // A drawing is sized in points whatever its name says.
    writeSvg("test_bar@2x.svg", 320, 44);
    EXPECT_EQ(ImageLibrary::imageNamed("test_bar@2x.png").deviceIndependentSize(), QSizeF(320, 44));
    // A name without "@2x" finds the "@2x" drawing too.
    EXPECT_EQ(ImageLibrary::imageNamed("test_bar.png").deviceIndependentSize(), QSizeF(320, 44));
    // A raster "@2x" file holds two pixels per point.
    writePng("test_photo@2x.png", 60, 40);
    // 60x40 pixels at two pixels per point make 30x20 points. The drawing above had the same
    // suffix but was not halved.
    EXPECT_EQ(ImageLibrary::imageNamed("test_photo@2x.png").deviceIndependentSize(), QSizeF(30, 20));
}

TEST_F(UiImageTest, RasterFileAndMissingPicture)
{
    writePng("test_photo.png", 30, 20);
    EXPECT_EQ(ImageLibrary::imageNamed("test_photo.png").deviceIndependentSize(), QSizeF(30, 20));
    EXPECT_TRUE(ImageLibrary::imageNamed("test_nothing_here.png").isNull());
    // A null name and a full path to an absent file both give a null pixmap, while a full path to
    // an existing file is loaded directly.
    EXPECT_TRUE(ImageLibrary::imageNamed(QString()).isNull());
    EXPECT_TRUE(ImageLibrary::imageNamed(dir.filePath("missing.png")).isNull());
    EXPECT_FALSE(ImageLibrary::imageNamed(dir.filePath("test_photo.png")).isNull());
}

TEST(UiImageResourceTest, AppPicturesAreFoundWhenLinkedIn)
{
    // The pictures are compiled-in resources, so a binary built without them skips the check and
    // does not fail.
    if (!QFile::exists(":/images/arrow.svg"))
        GTEST_SKIP() << "the app's pictures are not linked into this binary";
    EXPECT_EQ(ImageLibrary::imageNamed("arrow.png").deviceIndependentSize(), QSizeF(9, 13));
    EXPECT_EQ(ImageLibrary::imageNamed("nav_bar@2x.png").deviceIndependentSize(), QSizeF(320, 44));
}

TEST(UiStretchableImageTest, CapsKeepTheirSizeWhileTheMiddleStretches)
{
    // 20x6 picture: red left cap of 8, a green middle column, blue right side.
    QImage source(20, 6, QImage::Format_ARGB32);
    source.fill(Qt::blue);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x)
            source.setPixelColor(x, y, Qt::red);
        source.setPixelColor(8, y, Qt::green);
    }
    // The arguments are the left cap and the top cap. One column after the left cap stretches, and
    // whatever remains becomes the right cap: 20 - 8 - 1 = 11.
    const Image stretchable = Image(QPixmap::fromImage(source)).stretchableImage(8, 0);
    EXPECT_TRUE(stretchable.isStretchable());
    EXPECT_EQ(stretchable.capInsets(), QMargins(8, 0, 11, 0));

    QImage canvas(200, 6, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        // The inner block destroys the painter, which ends painting on the canvas before its
        // pixels are read.
        QPainter painter(&canvas);
        stretchable.draw(painter, QRectF(0, 0, 200, 6));
    }
    // At a width of 200 the left cap fills columns 0 to 7, the green column is spread over 8 to
    // 188, and the right cap fills 189 to 199.
    EXPECT_EQ(canvas.pixelColor(7, 3), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(100, 3), QColor(Qt::green));
    EXPECT_EQ(canvas.pixelColor(190, 3), QColor(Qt::blue));
    // The right cap keeps its 11 points: the stretched column ends just before.
    EXPECT_EQ(canvas.pixelColor(188, 3), QColor(Qt::green));
    EXPECT_EQ(canvas.pixelColor(189, 3), QColor(Qt::blue));
}

TEST(UiThemeHelpersTest, ColoursFromGreyAndAlpha)
{
    // The grey level runs from 0 to 255 and the alpha from 0 to 1. The tolerance leaves room for
    // alpha rounded to 8 bits: 0.04 would become 10/255, about 0.039.
    const QColor cell = Color::grey(38, 0.6);
    EXPECT_EQ(cell.red(), 38);
    EXPECT_EQ(cell.green(), 38);
    EXPECT_EQ(cell.blue(), 38);
    EXPECT_NEAR(cell.alphaF(), 0.6, 0.01);
    EXPECT_EQ(Color::rgb(19, 216, 207), QColor(19, 216, 207));
    EXPECT_NEAR(Color::white(0.04).alphaF(), 0.04, 0.01);
    EXPECT_EQ(Color::clear().alpha(), 0);
}

TEST(UiThemeHelpersTest, FontNamesMapToWeightsAndPointSizes)
{
    struct Case
    {
        const char* name;
        QFont::Weight weight;
    };
    // A name without a suffix means normal weight, "UltraLight" maps to Qt's ExtraLight, and
    // "BoldOblique" must still be recognised as bold.
    const Case cases[] = {
        {"HelveticaNeue-Light", QFont::Light},   {"HelveticaNeue-Medium", QFont::Medium},
        {"HelveticaNeue", QFont::Normal},        {"HelveticaNeue-Bold", QFont::Bold},
        {"HelveticaNeue-UltraLight", QFont::ExtraLight}, {"Helvetica-BoldOblique", QFont::Bold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QFont font = Font::named(c.name, 17);
        EXPECT_EQ(font.weight(), c.weight);
        // The requested size arrives as a pixel size, not as Qt's point size, which would vary
        // with the screen's resolution.
        EXPECT_EQ(font.pixelSize(), 17);
        // Whatever family is installed, the font resolves to a real face.
        EXPECT_FALSE(QFontInfo(font).family().isEmpty());
    }
}

// Passwords are drawn in "Courier": a face where l, I, 1 and O, 0 take one
// width each, even where no Courier is installed.
TEST(UiThemeHelpersTest, CourierIsAFixedWidthFace)
{
    const QFont courier = Font::named("Courier", 17);
    EXPECT_TRUE(QFontInfo(courier).fixedPitch()) << QFontInfo(courier).family().toStdString();
    const QFontMetrics metrics(courier);
    // Narrow and wide characters are each measured against "m", so a proportional face would fail
    // on "l" or "i".
    for (const QChar c : QStringLiteral("lI1O0iW"))
        EXPECT_EQ(metrics.horizontalAdvance(c), metrics.horizontalAdvance('m')) << QString(c).toStdString();
    // The counter-check: fixed pitch belongs to Courier and must not leak into the other names.
    EXPECT_FALSE(QFontInfo(Font::named("HelveticaNeue-Light", 17)).fixedPitch());
}
