#pragma once

#include "platform/ui/ViewController.h"

#include <QUrl>

#include <memory>

class Logitem;

// What the phone root screen and an item's "Open" ask of the built-in
// browser carried in the root screen's slide-in container. The browser
// subsystem's phone screen implements it.
class BrowserScreen : public platform::ViewController
{
    Q_OBJECT

public:
    using platform::ViewController::ViewController;

    // The fill mode of the next hand-over: 0 login, 1 card, 2 contact.
    virtual void setSelectMode(qint64 mode) = 0;
    // The address the next showing loads; an empty one changes nothing.
    virtual void setURL(const QUrl& url) = 0;
    // The item whose values fill the next page that finishes loading; none: no filling.
    virtual void setCurrent_logitem(const std::shared_ptr<Logitem>& item) = 0;
    // Gets the browser ready each time it slides in.
    virtual void initWeb() = 0;
    // Closes the print dialog when one is open.
    virtual void dissPrint() = 0;
};
