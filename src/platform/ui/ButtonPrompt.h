#pragma once

#include "platform/ui/FocusReturn.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAbstractButton;
class QWidget;

namespace platform {

class OverlayView;

// What alerts and action sheets share: a title, buttons by index, the cancel
// index, and the way they go. A tap on a button reports its index to the
// delegate, then dismisses; a dismissal by code never reports a tap, and on
// a prompt no longer shown it does nothing. Both tell the delegate they will
// and did dismiss. A prompt without a QObject parent deletes itself once
// dismissed; give it a parent to keep it. While shown it holds the keyboard:
// Return taps returnButtonIndex(), Escape the cancel button, and the focus
// goes back where it was once it is dismissed.
class ButtonPrompt : public QObject
{
    Q_OBJECT

public:
    ~ButtonPrompt() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    int addButtonWithTitle(const QString& title);
    int numberOfButtons() const { return int(m_buttonTitles.size()); }
    QString buttonTitleAtIndex(int index) const { return m_buttonTitles.value(index); }
    int cancelButtonIndex() const { return m_cancelIndex; }

    bool isVisible() const { return m_visible; }
    void dismissWithClickedButtonIndex(int index, bool animated);

    // While shown: the button of an index, the panel holding them.
    QAbstractButton* buttonAt(int index) const;
    QWidget* panel() const;

signals:
    void dismissed(int buttonIndex);

protected:
    explicit ButtonPrompt(const QString& title, QObject* parent);

    // Shows the panel that buildPanel() makes in an overlay over host.
    void present(QWidget* host);
    virtual QWidget* buildPanel() = 0;
    virtual QRect placePanel(const QSize& area, const QSize& panelHint) = 0;
    // Gives back widgets the prompt keeps across showings before the
    // panel goes.
    virtual void releasePanelContent() {}
    virtual void backgroundTapped() {}
    // The button Return taps: the cancel button, else the first one.
    virtual int returnButtonIndex() const;

    virtual void reportClicked(int index) = 0;
    virtual void reportWillDismiss(int index) = 0;
    virtual void reportDidDismiss(int index) = 0;

    QAbstractButton* makeButton(int index, QWidget* parent);
    void buttonTapped(int index);
    static QList<ButtonPrompt*> shownPrompts();

    QStringList m_buttonTitles;
    int m_cancelIndex = -1;

private:
    void overlayGone();

    QString m_title;
    QPointer<OverlayView> m_overlay;
    // Where the keyboard was before the prompt took it.
    FocusReturn m_focusBefore;
    QHash<int, QPointer<QAbstractButton>> m_buttons;
    bool m_visible = false;
    bool m_deleteWhenDismissed = false;
};

} // namespace platform
