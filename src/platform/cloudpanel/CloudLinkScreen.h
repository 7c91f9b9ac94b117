#pragma once

#include "platform/ui/ViewController.h"

#include <QPointer>

namespace platform {

class CloudLinkPanel;

// The login panel as a screen of its own, presented over the screen a link
// starts from; it goes away when the panel closes (linked or cancelled).
class CloudLinkScreen : public ViewController
{
    Q_OBJECT

public:
    explicit CloudLinkScreen(CloudLinkPanel* panel, QObject* parent = nullptr);

    CloudLinkPanel* panel() const { return m_panel; }

protected:
    void loadView() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<CloudLinkPanel> m_panel;
};

} // namespace platform
