#pragma once

#include "categories/getSelectIconDelegate.h"
#include "shared/ScreenContext.h"
#include "platform/ui/DelegatePointer.h"
#include "platform/ui/ViewController.h"

#include <QList>
#include <QRect>

namespace platform {
class Button;
class ScrollView;
}

// What the phone and tablet icon pickers share: the scrolling grid of the
// category icons, one button each; a tap hands the icon's file name to the
// delegate and closes the picker.
class SelectIconScreen : public platform::ViewController
{
    Q_OBJECT

public:
    void setDelegate(getSelectIconDelegate* delegate) { m_delegate = delegate; }

    platform::ScrollView* iconScrollView();
    // The grid's buttons, tag i showing entry i of the icon list.
    QList<platform::Button*> iconButtons();

    void didIconBtn(platform::Button* button);
    // Closes the picker without a choice.
    void cancel();

protected:
    SelectIconScreen(const ScreenContext& screens, bool tablet, QObject* parent);

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // Device parts: what lies behind the grid, and where the grid goes (the
    // whole view unless told).
    virtual void layoutViews(QWidget* view) = 0;
    virtual QRect gridFrame();

    ScreenContext m_screens;

private:
    void initShowIcon();

    bool m_tablet;
    platform::DelegatePointer<getSelectIconDelegate> m_delegate;
    platform::ScrollView* m_iconScrollView = nullptr;
    QList<platform::Button*> m_buttons;
};
