#include "edit/ImagePickerController.h"

#include <QFileDialog>
#include <QImageReader>
#include <QStandardPaths>
#include <QVBoxLayout>

ImagePickerController::ImagePickerController(QObject* parent)
    : ViewController(parent)
{
}

bool ImagePickerController::isSourceTypeAvailable(SourceType source)
{
    // Camera capture needs Qt Multimedia and a camera; neither is here.
    return source == SourceType::PhotoLibrary;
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
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    m_chooser = new QFileDialog(root, QStringLiteral("Photos"),
                                QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    m_chooser->setWindowFlags(Qt::Widget);
    m_chooser->setOption(QFileDialog::DontUseNativeDialog);
    m_chooser->setFileMode(QFileDialog::ExistingFile);
    m_chooser->setNameFilters(imageNameFilters());
    connect(m_chooser, &QFileDialog::fileSelected, this, &ImagePickerController::pickFile);
    connect(m_chooser, &QFileDialog::rejected, this, &ImagePickerController::cancelPicking);
    layout->addWidget(m_chooser);
    setView(root);
}

void ImagePickerController::pickFile(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (auto* delegate = m_delegate.get())
        delegate->imagePickerController_didFinishPickingMedia(
            this, image, image.isNull() ? QStringLiteral("public.data") : QStringLiteral("public.image"));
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
