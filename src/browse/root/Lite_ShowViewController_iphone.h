#pragma once

#include "browse/root/Lite_ShowViewController.h"

// The phone picture tour. The phone root screen slides it in within its
// slide-in container (opening mode 1); it may also be presented (2) or
// pushed (any other value).
class Lite_ShowViewController_iphone : public Lite_ShowViewController
{
    Q_OBJECT

public:
    explicit Lite_ShowViewController_iphone(const platform::UserDefaults& defaults, QObject* parent = nullptr);

    qint64 isSliderView() const { return m_isSliderView; }
    void setIsSliderView(qint64 mode) { m_isSliderView = mode; }

    // Builds the pages for the start order: 0 pictures 1, 2, 3; 1 gives
    // 2, 1, 3; other values 3, 2, 1.
    void initData(int startOrder);
    // Closes the tour the way it was opened.
    void cancel() override;
    // Tag 0 closes, tag 1 opens the store page.
    void doUpdate(platform::Button* sender);
    // Scrolls to the page the page control shows.
    void onPangeChange();
    // Back to the first page.
    void backDo();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

signals:
    // Opening mode 1: the root screen slides its container out.
    void slideOutRequested();

protected:
    double pageWidth() override;

private:
    void hideNavigationBar();

    qint64 m_isSliderView = 0;
};
