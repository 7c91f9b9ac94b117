#pragma once

// The category chooser that opened an item editor for a new item on phones;
// told when that editor closes after saving, so it closes the add flow.
class SelCategoryDelegate
{
public:
    virtual ~SelCategoryDelegate() = default;

    virtual void delegate_back() = 0;
};
