#pragma once

#include "lock/LockLook.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceOrientation.h"

#include <QWidget>

class LockServices;

// The tablet layout of a lock screen: the Screen's panel over a background
// picture for the orientation, laid out again as the device turns.
template <class Screen>
class TabletLockPage : public Screen
{
public:
    QWidget* allView() const { return m_allView; }
    platform::ImageView* bgImageV() const { return m_bgImageV; }

    void adjustView_dirt(bool landscape)
    {
        layOutTabletLockView(this->view(), m_bgImageV, m_allView, m_lift, landscape);
    }

    bool shouldAutorotate() override { return true; }
    int supportedInterfaceOrientations() override { return platform::InterfaceOrientationMaskAll; }
    void willAnimateRotationToInterfaceOrientation(int orientation, double duration) override
    {
        Screen::willAnimateRotationToInterfaceOrientation(orientation, duration);
        adjustView_dirt(platform::isLandscapeOrientation(orientation));
    }

protected:
    // lift: how far the panel sits above the middle.
    TabletLockPage(LockServices& lock, int lift, QObject* parent)
        : Screen(lock, parent)
        , m_lift(lift)
    {
    }

    // The screen's view with its background picture.
    QWidget* makeBackdrop()
    {
        auto* view = new QWidget;
        m_bgImageV = new platform::ImageView(view);
        return view;
    }
    // The empty panel on view, PanelWidth by PanelHeight.
    QWidget* makePanel(QWidget* view)
    {
        m_allView = new QWidget(view);
        m_allView->resize(Screen::PanelWidth, Screen::PanelHeight);
        return m_allView;
    }
    void adjustToCurrentOrientation()
    {
        adjustView_dirt(platform::isLandscapeOrientation(this->interfaceOrientation()));
    }

private:
    int m_lift;
    platform::ImageView* m_bgImageV = nullptr;
    QWidget* m_allView = nullptr;
};
