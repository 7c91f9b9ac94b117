/*
 * Offers a file chooser and a camera pane as pages of one stacked layout, and reports the result
 * to the delegate. A chosen file is read and then joins the camera's path in pickPicture(), where
 * a good picture is cropped to a square and an unreadable one is passed on as null. With a
 * delegate set, dismissing is left to it; otherwise the controller dismisses itself. Set the
 * source before the screen appears, because viewWillAppear() chooses the page.
 */
#include "edit/ImagePickerController.h"

#include "edit/CameraCapturePane.h"

#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QStackedLayout>
#include <QStandardPaths>

ImagePickerController::ImagePickerController(QObject* parent)
    : ViewController(parent)
{
}

bool ImagePickerController::isSourceTypeAvailable(SourceType source)
{
    return source == SourceType::PhotoLibrary || CameraCapturePane::hasCamera();
}

QImage ImagePickerController::squareCrop(const QImage& picture)
{
    const int side = std::min(picture.width(), picture.height());
    // A 400 by 300 picture has side 300 and is cut from x = 50, y = 0. An odd difference rounds
    // down, so the spare pixel is lost at the right or bottom.
    return picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
}

QStringList ImagePickerController::imageNameFilters()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.%1").arg(QString::fromLatin1(format));
    return {QStringLiteral("Images (%1)").arg(patterns.join(' '))};
}

void ImagePickerController::loadView()
{
    auto* root = new QWidget;
    root->resize(320, 480);
    m_sources = new QStackedLayout(root);
    m_sources->setContentsMargins(0, 0, 0, 0);
    m_chooser = new QFileDialog(root, QStringLiteral("Photos"),
                                QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    m_chooser->setWindowFlags(Qt::Widget);
    // A native dialog would open as a window of its own and could not be a page of the layout. The
    // Qt dialog also has the file-name field that viewDidAppear() looks up.
    m_chooser->setOption(QFileDialog::DontUseNativeDialog);
    m_chooser->setFileMode(QFileDialog::ExistingFile);
    m_chooser->setNameFilters(imageNameFilters());
    connect(m_chooser, &QFileDialog::fileSelected, this, &ImagePickerController::pickFile);
    connect(m_chooser, &QFileDialog::rejected, this, &ImagePickerController::cancelPicking);
    m_sources->addWidget(m_chooser);
    setView(root);
}

// The source chosen for this presentation shows; the camera is made on its first use.
void ImagePickerController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (m_sourceType == SourceType::Camera && !m_camera && CameraCapturePane::hasCamera()) {
        m_camera = new CameraCapturePane;
        connect(m_camera, &CameraCapturePane::captured, this, &ImagePickerController::pickPicture);
        connect(m_camera, &CameraCapturePane::cancelled, this, &ImagePickerController::cancelPicking);
        m_sources->addWidget(m_camera);
    }
    // If the camera was asked for but none was found, the chooser shows instead of an empty page.
    if (m_sourceType == SourceType::Camera && m_camera)
        m_sources->setCurrentWidget(m_camera);
    else
        m_sources->setCurrentWidget(m_chooser);
}

// The keyboard starts in the library's file-name field, as a file dialog's does.
void ImagePickerController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    if (m_sources->currentWidget() != m_chooser)
        return;
    if (auto* name = m_chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setFocus(Qt::OtherFocusReason);
}

void ImagePickerController::pickFile(const QString& path)
{
    QImageReader reader(path);
    // Must be set before read(). It applies the orientation stored in the file, so the crop works
    // on the picture as it is meant to be seen.
    reader.setAutoTransform(true);
    pickPicture(reader.read());
}

// A file that does not read as a picture counts as a pick of another media type.
void ImagePickerController::pickPicture(const QImage& picture)
{
    if (auto* delegate = m_delegate.get())
        delegate->imagePickerController_didFinishPickingMedia(
            this, picture.isNull() ? picture : squareCrop(picture),
            picture.isNull() ? QStringLiteral("public.data") : QStringLiteral("public.image"));
    else
        dismissViewController(true);
}

void ImagePickerController::cancelPicking()
{
    if (auto* delegate = m_delegate.get())
        delegate->imagePickerControllerDidCancel(this);
    else
        dismissViewController(true);
}
