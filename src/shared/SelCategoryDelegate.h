#pragma once

#include "shared/SelCategoryDelegate_ipad.h"

// The category selector as the screens it holds see it on phones: besides
// a chosen category and a screen to push, closing the add flow (told by an
// item editor that closes after saving a new item) and switching between
// the chooser and the custom-category list.
class SelCategoryDelegate : public SelCategoryDelegate_ipad
{
public:
    virtual void delegate_back() = 0;
    virtual void delegate_edit() = 0;
};
