#pragma once

#include "platform/ui/FocusReturn.h"

#include <QObject>

class QWidget;

// The keyboard focus as it was when a panel opened over the browser, given
// back when the panel's view is hidden, however the panel closes (its own
// Cancel, a pick, a tap beside a popover). The page the panel covered takes
// the keys again instead of nothing. Lives as long as the panel's view.
class PanelFocus : public QObject
{
    Q_OBJECT

public:
    // Notes the focus now; panel is the view about to show.
    explicit PanelFocus(QWidget* panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_panel;
    platform::FocusReturn m_before;
};
