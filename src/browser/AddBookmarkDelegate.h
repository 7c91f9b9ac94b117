#pragma once

class AddBookmarkViewController;

// What the add-bookmark form asks of the browser that opened it.
class AddBookmarkDelegate
{
public:
    virtual ~AddBookmarkDelegate() = default;
    virtual void dismissAddBookmMarkViewController(AddBookmarkViewController* controller) = 0;
};
