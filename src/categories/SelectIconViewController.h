#pragma once

#include "categories/SelectIconScreen.h"

namespace platform {
class BlurView;
class ImageView;
}

// The phone icon picker: the grid over the picture the editor handed over
// of itself, blurred, with "Cancel" in its navigation bar.
class SelectIconViewController : public SelectIconScreen
{
    Q_OBJECT

public:
    explicit SelectIconViewController(const ScreenContext& screens, QObject* parent = nullptr);

    // The background picture.
    platform::ImageView* m_BlurImagV() { view(); return m_blurImagV; }

protected:
    void viewDidLoad() override;
    void layoutViews(QWidget* view) override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void placeBackground();

    platform::ImageView* m_blurImagV = nullptr;
    platform::BlurView* m_blurView = nullptr;
};
