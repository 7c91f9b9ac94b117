#pragma once

#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/ButtonPrompt.h"
#include "platform/ui/DelegatePointer.h"

#include <QList>
#include <QRect>

namespace platform {


// A column of choices over the window: from the bottom of a view on phones,
// next to a rectangle on tablets. Indexes: the destructive button first,
// then the others in order, the cancel button last. A tap beside the sheet
// counts as a tap on cancel.
class ActionSheet : public ButtonPrompt
{
    Q_OBJECT

public:
    ActionSheet(const QString& title, ActionSheetDelegate* delegate, const QString& cancelButtonTitle,
                const QString& destructiveButtonTitle, const QStringList& otherButtonTitles = {},
                QObject* parent = nullptr);

    ActionSheetDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(ActionSheetDelegate* delegate) { m_delegate = delegate; }
    int destructiveButtonIndex() const { return m_destructiveIndex; }
    int firstOtherButtonIndex() const;

    void showInView(QWidget* view);
    // rect is in view's coordinates.
    void showFromRect(const QRect& rect, QWidget* view, bool animated);

    static QList<ActionSheet*> visibleSheets();

protected:
    QWidget* buildPanel() override;
    QRect placePanel(const QSize& area, const QSize& panelHint) override;
    void backgroundTapped() override;
    void reportClicked(int index) override;
    void reportWillDismiss(int index) override;
    void reportDidDismiss(int index) override;

private:
    void showOver(QWidget* view);

    DelegatePointer<ActionSheetDelegate> m_delegate;
    int m_destructiveIndex = -1;
    QRect m_anchor; // in host coordinates; empty for the bottom placement
};

} // namespace platform
