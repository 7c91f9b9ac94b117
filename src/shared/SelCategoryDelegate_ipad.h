#pragma once

#include <memory>

class Category_Plinvo;

namespace platform {
class ViewController;
}

// The category selector as the screens it holds see it on tablets: a chosen
// category handed back, and a screen to push on the selector's stack.
class SelCategoryDelegate_ipad
{
public:
    virtual ~SelCategoryDelegate_ipad() = default;

    virtual void saveSelCategory(const std::shared_ptr<Category_Plinvo>& category) = 0;
    virtual void pushViewController(platform::ViewController* controller) = 0;
};
