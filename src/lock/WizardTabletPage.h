#pragma once

#include "lock/WizardPageLayout.h"
#include "platform/ui/ImageView.h"

#include <QString>
#include <QWidget>

// The tablet layout of a wizard form page: the Screen's panel over a
// background picture, in the page's slot of the wizard's strip.
template <class Screen>
class WizardTabletPage : public Screen
{
public:
    QWidget* allView() const { return m_allView; }
    platform::ImageView* bgImageV() const { return m_bgImageV; }

    void adjustView_dirt(bool landscape)
    {
        WizardPageLayout::layOutTabletPage(this->view(), m_bgImageV, m_allView, m_slot, m_backgroundBase, landscape);
    }

protected:
    WizardTabletPage(int slot, const QString& backgroundBase, QObject* parent)
        : Screen(parent)
        , m_slot(slot)
        , m_backgroundBase(backgroundBase)
    {
    }

    void loadView() override
    {
        auto* view = new QWidget;
        m_bgImageV = new platform::ImageView(view);
        m_allView = new QWidget(view);
        m_allView->resize(320, Screen::PanelHeight);
        this->buildPanel(m_allView);
        this->setView(view);
    }

private:
    int m_slot;
    QString m_backgroundBase;
    platform::ImageView* m_bgImageV = nullptr;
    QWidget* m_allView = nullptr;
};
