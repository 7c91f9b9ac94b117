#pragma once

#include "platform/ui/DelegatePointer.h"
#include "platform/ui/ViewController.h"

#include <QImage>

class CameraCapturePane;
class ImagePickerController;
class QFileDialog;
class QStackedLayout;

// Hears what the person picked, or that they cancelled; it dismisses the picker.
class ImagePickerControllerDelegate
{
public:
    virtual ~ImagePickerControllerDelegate() = default;

    // mediaType "public.image" for a picture.
    virtual void imagePickerController_didFinishPickingMedia(ImagePickerController* picker, const QImage& image,
                                                             const QString& mediaType) = 0;
    virtual void imagePickerControllerDidCancel(ImagePickerController* picker) = 0;
};

// The picture source of the item editor, presented like any screen: the
// photo library is a chooser of the image files Qt's image plugins read
// (JPEG, PNG and the others); the camera source takes a picture with the
// first camera. Its edit step keeps the picture's centre square.
class ImagePickerController : public platform::ViewController
{
    Q_OBJECT

public:
    enum class SourceType { PhotoLibrary, Camera };

    explicit ImagePickerController(QObject* parent = nullptr);

    static bool isSourceTypeAvailable(SourceType source);
    static QStringList imageNameFilters();
    // The edit step: the largest centred square of the picture.
    static QImage squareCrop(const QImage& picture);

    SourceType sourceType() const { return m_sourceType; }
    void setSourceType(SourceType source) { m_sourceType = source; }
    ImagePickerControllerDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(ImagePickerControllerDelegate* delegate) { m_delegate = delegate; }
    QFileDialog* chooser() { view(); return m_chooser; }

    // What choosing a file does: a file that does not read as a picture
    // counts as a pick of another media type.
    void pickFile(const QString& path);
    // A picture taken or chosen, before the edit step.
    void pickPicture(const QImage& picture);
    void cancelPicking();

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    platform::DelegatePointer<ImagePickerControllerDelegate> m_delegate;
    SourceType m_sourceType = SourceType::PhotoLibrary;
    QFileDialog* m_chooser = nullptr;
    CameraCapturePane* m_camera = nullptr;
    QStackedLayout* m_sources = nullptr;
};
