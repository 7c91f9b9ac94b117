#pragma once

#include "lock/FirstIntroductLogic.h"
#include "platform/ui/ViewController.h"

class LockServices;

class FirstEnterScreen;
class HintSetScreen;

namespace platform {
class Button;
class PageControl;
class ScrollView;
}

// The first-launch wizard as both devices show it: a strip of six pages
// (three picture pages, the master-password page, the hint page and the
// start page) with a page control, and the start button that creates the
// settings row and hands over to the unlock screen. The twins build and lay
// out the pages.
class FirstIntroductScreen : public platform::ViewController
{
    Q_OBJECT

public:
    platform::ScrollView* scrollView() const { return m_scrollView; }
    platform::PageControl* pageControl() const { return m_pageControl; }
    platform::Button* oldUseBtn() const { return m_oldUseBtn; }
    platform::Button* isScuritBtn() const { return m_isScuritBtn; }
    platform::Button* startBtn() const { return m_startBtn; }
    QWidget* scuriteIntrView() const { return m_scuriteIntrView; }
    FirstEnterScreen* firstEnterContor() const { return m_firstEnterContor; }
    HintSetScreen* hintContor() const { return m_hintContor; }

    // The copies of the password, confirmation and hint fields.
    FirstIntroductLogic& logic() { return m_logic; }

    void viewWillAppear(bool animated) override;
    virtual void initData() = 0;

    // Scrolls the strip to the page control's page.
    void doSrcoll(bool animated);
    void scrollViewDidScroll();
    virtual void fisrfirstEnterContorBecome();
    virtual void hintContorBecome();
    void doStartApp();

protected:
    // The keyboard of the strip and of its buttons: Left and Right (or Page
    // Up and Down) turn the pages, Return presses the button that has the
    // keys, or starts on the start page. The fields keep their keys; Tab is
    // the wizard's view's (WizardView).
    bool eventFilter(QObject* watched, QEvent* event) override;

    explicit FirstIntroductScreen(LockServices& lock, QObject* parent = nullptr);

    // Makes the strip, the page control, the three buttons and the security
    // panel inside view; the twins place them.
    void buildCommon(QWidget* view);
    // Adds the pages of the password and the hint to the strip.
    void addFormPages(FirstEnterScreen* firstEnter, HintSetScreen* hint);

private:
    bool isPageButton(const QObject* object) const;
    void turnPage(int step);
    void scrollToPage(int page, bool animated);

    LockServices& m_lock;
    QWidget* m_keyboardView = nullptr;
    FirstIntroductLogic m_logic;
    platform::ScrollView* m_scrollView = nullptr;
    platform::PageControl* m_pageControl = nullptr;
    platform::Button* m_oldUseBtn = nullptr;
    platform::Button* m_isScuritBtn = nullptr;
    platform::Button* m_startBtn = nullptr;
    QWidget* m_scuriteIntrView = nullptr;
    FirstEnterScreen* m_firstEnterContor = nullptr;
    HintSetScreen* m_hintContor = nullptr;
};
