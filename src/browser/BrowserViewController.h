#pragma once

#include "platform/ui/ViewController.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class Logitem;

// The phone browser screen, as far as the lock reaches into it: the item it
// is to fill next and the print panel in use, which every lock closes. The
// page stays open beneath the lock.
class BrowserViewController : public platform::ViewController
{
    Q_OBJECT

public:
    explicit BrowserViewController(QObject* parent = nullptr);

    // The item whose values fill the next page that finishes loading; none
    // for no filling.
    std::shared_ptr<Logitem> current_logitem() const { return m_current_logitem; }
    void setCurrent_logitem(const std::shared_ptr<Logitem>& item) { m_current_logitem = item; }

    // The print panel while it is open.
    QDialog* printInteraction() const { return m_printInteraction; }
    void setPrintInteraction(QDialog* panel) { m_printInteraction = panel; }

    // Closes an open print panel and forgets it; otherwise nothing.
    void dissPrint();

private:
    std::shared_ptr<Logitem> m_current_logitem;
    QPointer<QDialog> m_printInteraction;
};
