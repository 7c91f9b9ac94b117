/*
 * Declares the shared favourites list controller as a template that device classes complete. The
 * public methods load and toggle, the table overrides answer from m_logic, and the protected hooks
 * let a subclass draw its own edit control, row look and empty state. Hooks are called by the base
 * at fixed points, so a subclass should not need to repeat the loading or editing steps.
 */
#pragma once

#include "browse/FavouriteLogic.h"
#include "browse/ListScreenController.h"

class ShowItemCell;

namespace platform {
class TableView;
}

// What the phone and tablet favourites lists share: the rows in the user's
// order, edit mode with delete (un-favourite) and move, and opening an item.
// The twins add their bars, layout and row look.
class FavouriteControllerBase : public ListScreenController
{
    Q_OBJECT

public:
    // Gives direct access to the state; a change made through it reaches the table only after a
    // reload.
    FavouriteLogic& logic() { return m_logic; }

    // Reloads the favourites and the table.
    void initData();
    // Toggles edit mode.
    void doEidtTable();

    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    bool tableView_canEditRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    bool tableView_canMoveRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    // Un-favourites the row whatever the style passed in.
    void tableView_commitEditingStyle_forRowAtIndexPath(platform::TableView* tableView, platform::EditingStyle style,
                                                        const platform::IndexPath& indexPath) override;
    void tableView_moveRowAtIndexPath_toIndexPath(platform::TableView* tableView, const platform::IndexPath& from,
                                                 const platform::IndexPath& to) override;
    // Accepts the proposed row in edit mode, otherwise returns the starting one.
    platform::IndexPath tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(
        platform::TableView* tableView, const platform::IndexPath& from, const platform::IndexPath& proposed) override;
    platform::EditingStyle tableView_editingStyleForRowAtIndexPath(platform::TableView* tableView,
                                                                   const platform::IndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    int tableView_heightForHeaderInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForHeaderInSection(platform::TableView* tableView, int section) override;
    int tableView_heightForFooterInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForFooterInSection(platform::TableView* tableView, int section) override;

protected:
    FavouriteControllerBase(BrowseContext& browse, QObject* parent);

    void viewDidLoad() override;

    // Device parts.
    virtual void showEditMode(bool editing) = 0;
    // Called after the favourites are loaded and after a removal attempt, each time before the
    // table reloads.
    virtual void showState() {}
    // Called last for a row, once its cell has been filled; lastRow is true for the final
    // favourite.
    virtual void styleRow(ShowItemCell* cell, bool lastRow) = 0;
    // Called only after a removal has been saved, so the item is never null here.
    virtual void favouriteRemoved(const std::shared_ptr<Logitem>& item);

private:
    // Holds both the row array and the edit flag that the table answers rely on.
    FavouriteLogic m_logic;
};
