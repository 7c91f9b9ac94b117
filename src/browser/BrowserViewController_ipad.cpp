#include "browser/BrowserViewController_ipad.h"

#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"

#include <QDialog>
#include <QWidget>

BrowserViewController_ipad::BrowserViewController_ipad(QObject* parent)
    : platform::ViewController(parent)
{
}

void BrowserViewController_ipad::loadView()
{
    auto* panel = new QWidget;
    m_webTextFiled = new platform::TextField(panel);
    m_webTextFiled->setGeometry(214, 17, 585, 30);
    setView(panel);
}

platform::TextField* BrowserViewController_ipad::webTextFiled()
{
    view();
    return m_webTextFiled;
}

void BrowserViewController_ipad::closeDown()
{
    m_current_logitem.reset();
    webTextFiled()->resignFirstResponder();
    if (QWidget* focused = view()->focusWidget())
        focused->clearFocus();
    if (m_printInteraction) {
        QDialog* panel = m_printInteraction;
        m_printInteraction = nullptr;
        panel->reject();
    }
    for (platform::Popover* popover :
         {m_addBookmarkPopoverController.data(), m_bookmarkPopoverController.data(), m_itemFillPopoverController.data()}) {
        if (popover && popover->isPopoverVisible()) {
            popover->dismissPopoverAnimated(false);
            break;
        }
    }
}
