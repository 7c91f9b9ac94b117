#pragma once

#include <QUrl>

class ViewBookmarkViewController;

// What the bookmark list asks of the browser that opened it.
class ViewBookmarkDelegate
{
public:
    virtual ~ViewBookmarkDelegate() = default;
    // Loads the tapped bookmark's address (empty when it has none).
    virtual void openThisURL(const QUrl& url) = 0;
    virtual void dismissViewBookmMarkViewController(ViewBookmarkViewController* controller) = 0;
};
