#pragma once

#include "lock/FirstIntroductScreen.h"

#include <QPointer>

class LockServices;

namespace platform {
class Button;
class ImageView;
}

// The phone's first-launch wizard, laid over the whole window.
class FirstIntroductController : public FirstIntroductScreen
{
    Q_OBJECT

public:
    explicit FirstIntroductController(LockServices& lock, QObject* parent = nullptr);

    platform::ImageView* scuriteImagV() const { return m_scuriteImagV; }
    // The security panel's own close button.
    platform::Button* scuriteCloseBtn() const { return m_scuriteCloseBtn; }

    void viewDidLoad() override;
    void initData() override;

    // Tag 0 opens the security panel, any other tag closes it.
    void doIsSecurite(platform::Button* sender);
    void doBackOldData();

protected:
    void loadView() override;

private:
    QSize screenSize() const;

    platform::ImageView* m_scuriteImagV = nullptr;
    platform::Button* m_scuriteCloseBtn = nullptr;
    // The backup screen shown, until it has gone.
    QPointer<platform::ViewController> m_backupController;
};
