#pragma once

#include <QImage>
#include <QWidget>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;

namespace platform {
class Button;
}

// The camera source of the image picker: the first camera's live picture,
// "Take" and "Cancel". The camera runs only while the pane shows.
class CameraCapturePane : public QWidget
{
    Q_OBJECT

public:
    explicit CameraCapturePane(QWidget* parent = nullptr);
    ~CameraCapturePane() override;

    static bool hasCamera();

signals:
    void captured(const QImage& picture);
    void cancelled();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QMediaCaptureSession* m_session;
    QCamera* m_camera;
    QImageCapture* m_capture;
    platform::Button* m_takeBtn;
    platform::Button* m_cancelBtn;
};
