#pragma once

#include "edit/EditLogItemControllerBase.h"
#include "platform/ui/DelegatePointer.h"
#include "shared/SelCategoryDelegate.h"

namespace platform {
class BlurView;
class ImageView;
}

// The phone item editor, pushed on a navigation stack of the phone root
// screen: a header with the category's large icon and the name field, the
// back (or "Cancel") and "Edit" / "Done" / "Save" buttons, the rows, and the
// bottom bar. While it shows, the root screen's bottom bar is hidden.
class EditLogItemController : public EditLogItemControllerBase
{
    Q_OBJECT

public:
    explicit EditLogItemController(const EditContext& edit, QObject* parent = nullptr);

    QString leftStr() const { return m_leftStr; }
    void setLeftStr(const QString& caption) { m_leftStr = caption; }
    bool m_isNeedFull() const { return m_needFull; }
    void setM_isNeedFull(bool needFull) { m_needFull = needFull; }
    SelCategoryDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(SelCategoryDelegate* delegate) { m_delegate = delegate; }

    platform::ImageView* headImagev() { view(); return m_headImagev; }
    // The back button's caption and width for a title.
    static QString backTitle(const QString& leftStr);
    static int backWidth(const QString& title);

    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

protected:
    void layoutViews(QWidget* root) override;
    void viewDidLayoutSubviews() override;
    void showMode() override;
    void cancelStly() override;
    void presentModal(platform::ViewController* screen) override;
    void showGroupPicker(platform::ViewController* picker, platform::TableViewCell* groupCell) override;
    void showNoteEditor(platform::TableViewCell* noteCell) override;
    bool afterSave(bool wasNew) override;
    void beforeCancelClose(bool cancelledAdd) override;
    QWidget* photoHost() override;
    QRect photoFrame(const QImage& picture, const QSize& host) override;
    int viewTextLeft(bool name) const override { return name ? 30 : 46; }
    int viewTextWidth(bool name) const override { return name ? 275 : 259; }
    int editTextWidth(qint64 fieldType) const override;
    int editLabelWidth() const override { return 226; }
    void styleRow(platform::TableViewCell* cell, EditLogItemLogic::Row kind, bool noteFollows) override;
    void openBrowser(const QUrl& url, const std::shared_ptr<Logitem>& item, int selectMode) override;
    QWidget* fadedContent() override { return view(); }
    int keyboardInset() const override { return 246; }
    const QFont& editValueFont(bool password) const override { return password ? m_nameFont2 : m_nameFont; }
    int headerHeight(int section) const override { return section == 0 ? 40 : 0; }
    int footerHeight(int) const override { return 5; }

private:
    void pushCovering(platform::ViewController* screen);

    QString m_leftStr;
    bool m_needFull = false;
    platform::DelegatePointer<SelCategoryDelegate> m_delegate;
    platform::BlurView* m_headBlurView = nullptr;
    platform::ImageView* m_headBackImagV = nullptr;
    platform::ImageView* m_headImagev = nullptr;
};
