/*
 * Shows a live camera preview with buttons to take a picture or cancel. The capture session joins
 * camera, image capture and preview; a taken picture leaves through captured, a cancel through
 * cancelled. Neither signal closes the pane: the camera starts and stops as the pane is shown and
 * hidden.
 */
#include "edit/CameraCapturePane.h"

#include "platform/ui/Button.h"

#include <QCamera>
#include <QHBoxLayout>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVBoxLayout>
#include <QVideoWidget>

bool CameraCapturePane::hasCamera()
{
    return !QMediaDevices::videoInputs().isEmpty();
}

CameraCapturePane::CameraCapturePane(QWidget* parent)
    : QWidget(parent)
    , m_session(new QMediaCaptureSession(this))
    , m_camera(new QCamera(QMediaDevices::defaultVideoInput(), this))
    , m_capture(new QImageCapture(this))
    , m_takeBtn(new platform::Button(QStringLiteral("Take")))
    , m_cancelBtn(new platform::Button(QStringLiteral("Cancel")))
{
    setObjectName(QStringLiteral("cameraPane"));
    auto* preview = new QVideoWidget;
    m_capture->setFileFormat(QImageCapture::JPEG);
    m_session->setCamera(m_camera);
    m_session->setImageCapture(m_capture);
    m_session->setVideoOutput(preview);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout belongs to the pane, so adding the preview and the buttons makes them its
    // children, deleted with it.
    layout->addWidget(preview, 1);
    auto* bar = new QHBoxLayout;
    bar->addWidget(m_cancelBtn);
    bar->addStretch();
    bar->addWidget(m_takeBtn);
    layout->addLayout(bar);
    m_takeBtn->setObjectName(QStringLiteral("takeBtn"));
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));

    connect(m_takeBtn, &platform::Button::clicked, m_capture, [this] {
        // A click while the capture is not ready, as when the camera is still starting or a
        // picture is being taken, does nothing.
        if (m_capture->isReadyForCapture())
            m_capture->capture();
    });
    connect(m_cancelBtn, &platform::Button::clicked, this, &CameraCapturePane::cancelled);
    // The capture's request number is dropped; listeners get the picture alone.
    connect(m_capture, &QImageCapture::imageCaptured, this,
            [this](int, const QImage& picture) { emit captured(picture); });
}

CameraCapturePane::~CameraCapturePane() = default;

void CameraCapturePane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_camera->start();
}

void CameraCapturePane::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Stopping here frees the camera while a hidden pane lives on.
    m_camera->stop();
}
