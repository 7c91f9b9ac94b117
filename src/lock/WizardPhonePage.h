#pragma once

#include "lock/WizardPageLayout.h"

#include <QWidget>

// The phone layout of a wizard form page: the Screen's panel on the dark
// background, lifted clear of the keyboard on short phones.
template <class Screen>
class WizardPhonePage : public Screen
{
public:
    QWidget* bgView() const { return m_bgView; }

    void viewDidLoad() override
    {
        Screen::viewDidLoad();
        WizardPageLayout::liftPanelOnShortPhones(m_bgView);
    }

protected:
    explicit WizardPhonePage(QObject* parent)
        : Screen(parent)
    {
    }

    void loadView() override
    {
        QWidget* view = WizardPageLayout::makePhonePage(&m_bgView, Screen::PanelHeight);
        this->buildPanel(m_bgView);
        this->setView(view);
    }

private:
    QWidget* m_bgView = nullptr;
};
