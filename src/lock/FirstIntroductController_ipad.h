#pragma once

#include "lock/FirstIntroductScreen.h"

#include <QPointer>

class LockServices;

namespace platform {
class Button;
class ImageView;
}

// The tablet's first-launch wizard, a child of the tablet root screen, laid
// out for the orientation; the backup screen and the security panel open as
// overlays over the pages.
class FirstIntroductController_ipad : public FirstIntroductScreen
{
    Q_OBJECT

public:
    explicit FirstIntroductController_ipad(LockServices& lock, QObject* parent = nullptr);

    QWidget* view1() const { return m_pages[0]; }
    QWidget* view2() const { return m_pages[1]; }
    QWidget* view3() const { return m_pages[2]; }
    QWidget* view6() const { return m_pages[3]; }
    platform::ImageView* imageV1() const { return m_pictures[0]; }
    platform::ImageView* imageV2() const { return m_pictures[1]; }
    platform::ImageView* imageV3() const { return m_pictures[2]; }
    platform::ImageView* imageV1_bg() const { return m_backgrounds[0]; }
    platform::ImageView* imageV2_bg() const { return m_backgrounds[1]; }
    platform::ImageView* imageV3_bg() const { return m_backgrounds[2]; }
    platform::ImageView* imageV6_bg() const { return m_backgrounds[3]; }
    int countPage() const { return m_countPage; }
    bool isActive() const { return m_isActive; }
    QWidget* scuriteIntrView2() const { return m_scuriteIntrView2; }
    platform::Button* scuriteCloseBtn() const { return m_scuriteCloseBtn; }
    QWidget* backupView() const { return m_backupView; }
    QWidget* backupView2() const { return m_backupView2; }
    // The backup screen of the backup overlay, made on first use; none
    // while no backup screen is available.
    platform::ViewController* backupController();

    void viewDidLoad() override;
    void initData() override;
    void adjustView_dirt(bool landscape);
    void bb();

    void fisrfirstEnterContorBecome() override;
    void hintContorBecome() override;
    void doIsSecurite();
    void doBackOldData();

    bool shouldAutorotate() override { return true; }
    int supportedInterfaceOrientations() override;
    void willAnimateRotationToInterfaceOrientation(int orientation, double duration) override;

protected:
    void loadView() override;

private:
    // Fades an overlay in on top when it is out, otherwise out and away;
    // the backup screen it carries appears and goes with it.
    void toggleOverlay(QWidget* overlay, platform::ViewController* content = nullptr);

    QWidget* m_pages[4] = {};
    platform::ImageView* m_pictures[3] = {};
    platform::ImageView* m_backgrounds[4] = {};
    int m_countPage = FirstIntroductLogic::PageCount;
    bool m_isActive = true;
    QWidget* m_scuriteIntrView2 = nullptr;
    platform::ImageView* m_scuriteImagV = nullptr;
    platform::Button* m_scuriteCloseBtn = nullptr;
    QWidget* m_backupView = nullptr;
    QWidget* m_backupView2 = nullptr;
    QPointer<platform::ViewController> m_backupController;
};
