#pragma once

#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class Logitem;

// The tablet browser panel, as far as the lock reaches into it: the item it
// is to fill next, its address field, the print panel and the three popovers
// it shows, all of which a lock closes. The page stays open beneath the lock.
class BrowserViewController_ipad : public platform::ViewController
{
    Q_OBJECT

public:
    explicit BrowserViewController_ipad(QObject* parent = nullptr);

    std::shared_ptr<Logitem> current_logitem() const { return m_current_logitem; }
    void setCurrent_logitem(const std::shared_ptr<Logitem>& item) { m_current_logitem = item; }

    platform::TextField* webTextFiled();

    QDialog* printInteraction() const { return m_printInteraction; }
    void setPrintInteraction(QDialog* panel) { m_printInteraction = panel; }

    // Each made anew when shown.
    platform::Popover* addBookmarkPopoverController() const { return m_addBookmarkPopoverController; }
    void setAddBookmarkPopoverController(platform::Popover* popover) { m_addBookmarkPopoverController = popover; }
    platform::Popover* bookmarkPopoverController() const { return m_bookmarkPopoverController; }
    void setBookmarkPopoverController(platform::Popover* popover) { m_bookmarkPopoverController = popover; }
    platform::Popover* itemFillPopoverController() const { return m_itemFillPopoverController; }
    void setItemFillPopoverController(platform::Popover* popover) { m_itemFillPopoverController = popover; }

    // Forgets the item to fill, ends editing, closes an open print panel and
    // then the first visible of the add-bookmark, bookmark and fill popovers.
    void closeDown();

protected:
    void loadView() override;

private:
    std::shared_ptr<Logitem> m_current_logitem;
    QPointer<platform::TextField> m_webTextFiled;
    QPointer<QDialog> m_printInteraction;
    QPointer<platform::Popover> m_addBookmarkPopoverController;
    QPointer<platform::Popover> m_bookmarkPopoverController;
    QPointer<platform::Popover> m_itemFillPopoverController;
};
