#pragma once

#include "platform/ui/ViewController.h"

#include <QStringList>

namespace platform {
class Button;
class UserDefaults;
class PageControl;
class ScrollView;
}

// The picture tour shared by the phone and tablet twins: three full-screen
// pictures side by side in a paged scroll view, a page control, and the
// Next, close and store-page controls.
class Lite_ShowViewController : public platform::ViewController
{
    Q_OBJECT

public:
    // defaults: the app's settings, which hold the store page's address.
    Lite_ShowViewController(const platform::UserDefaults& defaults, QObject* parent);

    platform::ScrollView* scrollView = nullptr;
    platform::PageControl* pageControl = nullptr;
    platform::Button* closeBtn = nullptr;
    platform::Button* nextBtn = nullptr;
    platform::Button* storeBtn = nullptr;

    // The three pictures in shown order.
    QStringList pageArray() const { return m_pageArray; }

    // One page forward; nothing on the last page.
    void doNext();
    // Keeps the page control on the page the scroll view shows.
    void scrollViewDidScroll();
    virtual void cancel() = 0;

protected:
    void loadView() override;
    // Lays the pictures out side by side at the scroll view's size.
    void buildPages(const QStringList& names);
    // Opens the app's page in the store when its address is a web address.
    void openStorePage();
    // The width of a page for the page-control arithmetic.
    virtual double pageWidth() = 0;
    // Places the controls for the view's size.
    void layoutControls();

private:
    const platform::UserDefaults& m_defaults;
    QStringList m_pageArray;
};
