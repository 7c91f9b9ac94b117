#pragma once

#include "edit/EditLogItemControllerBase.h"

namespace platform {
class ImageView;
class Popover;
}

// The tablet item editor, the right pane of the main screen: a top bar with
// "Cancel" (edit and add mode) and "Edit" / "Done" / "Save", the name as the
// first row, the rows and the bottom bar. The group picker and the note
// editor open in the main screen's popover.
class EditLogItemController_ipad : public EditLogItemControllerBase
{
    Q_OBJECT

public:
    explicit EditLogItemController_ipad(const EditContext& edit, QObject* parent = nullptr);

    platform::ImageView* headImagev() { view(); return m_headImagev; }
    // The star again from the stored item (the favourites list changed it).
    void flashFavourite();
    void initData(bool reload) override;

protected:
    void layoutViews(QWidget* root) override;
    void viewDidLayoutSubviews() override;
    void showMode() override;
    void cancelStly() override;
    void presentModal(platform::ViewController* screen) override;
    void showMenu(platform::ActionSheet* sheet) override;
    void showGroupPicker(platform::ViewController* picker, platform::TableViewCell* groupCell) override;
    void showNoteEditor(platform::TableViewCell* noteCell) override;
    bool afterSave(bool wasNew) override;
    void afterDelete() override;
    void categoryGoneAtSave() override;
    void beforeCancelClose(bool cancelledAdd) override;
    void afterFavouriteSaved() override;
    platform::TableViewCell* nameCell(platform::TableView* tableView) override;
    int nameRowHeight() override;
    void keepPhotoViewer(PhotoViewer* viewer) override;
    QWidget* photoHost() override;
    QRect photoFrame(const QImage& picture, const QSize& host) override;
    int viewTextLeft(bool) const override { return 15; }
    int viewTextWidth(bool) const override { return paneWidth() - 30; }
    int editTextWidth(qint64 fieldType) const override;
    int editLabelWidth() const override { return viewTextWidth(false) - 30; }
    void styleRow(platform::TableViewCell* cell, EditLogItemLogic::Row kind, bool noteFollows) override;
    int keyboardInset() const override;
    const QFont& editValueFont(bool password) const override { return password ? m_valueFont2 : m_valueFont; }
    int panelInset(const QWidget*) const override { return keyboardInset(); }
    int headerHeight(int section) const override { return section == 0 ? 0 : 25; }
    int footerHeight(int section) const override { return section == 1 ? 10 : 5; }

private:
    int paneWidth() const;
    void showInPopover(platform::ViewController* content, const QSize& size, const QColor& background,
                       platform::TableViewCell* cell);

    platform::ImageView* m_headImagev = nullptr;
};
