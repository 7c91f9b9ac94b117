#pragma once

#include "platform/ui/AlertViewDelegate.h"
#include "platform/ui/ButtonPrompt.h"
#include "platform/ui/DelegatePointer.h"

#include <QList>

namespace platform {

class TextField;

// A centred message with buttons over the window. The cancel button, when
// given, has index 0 and the other buttons follow from 1 in order.
class AlertView : public ButtonPrompt
{
    Q_OBJECT

public:
    enum class Style { Default, SecureTextInput, PlainTextInput, LoginAndPasswordInput };

    AlertView(const QString& title, const QString& message, AlertViewDelegate* delegate,
              const QString& cancelButtonTitle, const QStringList& otherButtonTitles = {},
              QObject* parent = nullptr);
    ~AlertView() override;

    QString message() const { return m_message; }
    AlertViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(AlertViewDelegate* delegate) { m_delegate = delegate; }
    int firstOtherButtonIndex() const;

    void setAlertViewStyle(Style style);
    // The input fields of the text styles (login first), or null.
    TextField* textFieldAtIndex(int index) const;

    // Shows the alert over the current window.
    void show();

    static QList<AlertView*> visibleAlerts();

protected:
    QWidget* buildPanel() override;
    QRect placePanel(const QSize& area, const QSize& panelHint) override;
    void releasePanelContent() override;
    // With input fields, Return takes what was typed: the first other button.
    int returnButtonIndex() const override;
    void reportClicked(int index) override;
    void reportWillDismiss(int index) override;
    void reportDidDismiss(int index) override;

private:
    QString m_message;
    DelegatePointer<AlertViewDelegate> m_delegate;
    Style m_style = Style::Default;
    QList<TextField*> m_fields;
};

} // namespace platform
