#pragma once

#include <memory>

class Category_Plinvo;

// Told by the category editor after each save, with the saved category.
class DoSaveCategoryDelegate
{
public:
    virtual ~DoSaveCategoryDelegate() = default;

    virtual void saveEidtCategory(const std::shared_ptr<Category_Plinvo>& category) = 0;
};

// The tablet editor tells its save the same way.
using DoSaveCategoryDelegate_ipad = DoSaveCategoryDelegate;
