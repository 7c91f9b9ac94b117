#pragma once

#include "browse/FavouriteControllerBase.h"
#include "browse/TabletPaneHeader.h"

#include <memory>

namespace platform {
class Button;
class ImageView;
}

// The tablet favourites list, shown in the left pane instead of the
// categories, under a header of its own: new item, expand, back to the
// categories (expanded) and "Edit" / "Done". It does not observe the sync
// notification; the main screen's refresh calls initData.
class FavouriteController_ipad : public FavouriteControllerBase
{
    Q_OBJECT

public:
    explicit FavouriteController_ipad(BrowseContext& browse, QObject* parent = nullptr);
    ~FavouriteController_ipad() override;

    QWidget* headView();
    platform::ImageView* headImagV();
    platform::Button* headFavouritBtn() { view(); return m_headFavouritBtn; }
    platform::Button* clickBtn() { view(); return m_clickBtn; }
    platform::Button* editBtn() { view(); return m_editBtn; }
    // The header buttons by tag: 0 new item, 1 expand, 2 categories.
    platform::Button* headerButton(int tag);
    bool m_isExport();

    void doNaviAction(platform::Button* sender);
    void doChangeStly();

    void viewWillAppear(bool animated) override;

signals:
    // The left pane is to show the categories (true) or the favourites.
    void leftPaneSwitchRequested(bool isCategory);

protected:
    void viewDidLayoutSubviews() override;
    void layoutViews(QWidget* view) override;
    void showEditMode(bool editing) override;
    void styleRow(ShowItemCell* cell, bool lastRow) override;
    void favouriteRemoved(const std::shared_ptr<Logitem>& item) override;

private:
    void placeBelowHeader(int headerHeight);

    std::unique_ptr<TabletPaneHeader> m_header;
    platform::Button* m_headFavouritBtn = nullptr;
    platform::Button* m_clickBtn = nullptr;
    platform::Button* m_editBtn = nullptr;
};
