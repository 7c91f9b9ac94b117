#pragma once

#include "browse/FavouriteControllerBase.h"

namespace platform {
class ImageView;
}

// The phone favourites list, first screen of the favourites stack, with an
// "Edit" / "Done" button in its navigation bar and a hint picture when there
// is no favourite. It reloads on a sync while on screen.
class FavouriteController : public FavouriteControllerBase
{
    Q_OBJECT

public:
    explicit FavouriteController(BrowseContext& browse, QObject* parent = nullptr);

    platform::ImageView* addTipImagV() { view(); return m_addTipImagV; }

    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

protected:
    void viewDidLayoutSubviews() override;
    void layoutViews(QWidget* view) override;
    void showEditMode(bool editing) override;
    void showState() override;
    void styleRow(ShowItemCell* cell, bool lastRow) override;

private:
    platform::ImageView* m_addTipImagV = nullptr;
};
