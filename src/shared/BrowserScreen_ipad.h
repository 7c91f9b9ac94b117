#pragma once

#include "platform/ui/ViewController.h"

#include <QUrl>

#include <memory>

class Logitem;

// What the tablet main screen and an item's "Open" ask of the built-in
// browser whose view lives in the main screen's browser holder. The browser
// subsystem's tablet screen implements it.
class BrowserScreen_ipad : public platform::ViewController
{
    Q_OBJECT

public:
    using platform::ViewController::ViewController;

    virtual void setSelectMode(qint64 mode) = 0;
    virtual void setURL(const QUrl& url) = 0;
    virtual void setCurrent_logitem(const std::shared_ptr<Logitem>& item) = 0;
    virtual void initWeb() = 0;
    // Forgets the item to fill, ends editing, closes its print dialog and popovers.
    virtual void closeDown() = 0;
    // closeDown, then slides the holder out and takes the blur and scale away.
    virtual void doCloseWebView() = 0;
    virtual void adjustView_dirt(bool landscape) = 0;
};
