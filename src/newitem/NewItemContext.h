#pragma once

#include "shared/RootHooks.h"
#include "shared/ScreenContext.h"

#include <functional>
#include <memory>

class Category_Plinvo;
class EditLogItemScreen_ipad;
class SelCategoryDelegate;

namespace platform {
class ViewController;
}

// What the category selector, the category chooser and the website-template
// chooser of one app instance are given: the screen context, the root
// screen's hooks and the screens of other subsystems they open, which the
// app layer makes. A maker left empty is absent: the screen goes without it.
struct NewItemContext
{
    ScreenContext screens;
    RootHooks root;

    // Phone: an item editor for a new item of the category, open for editing,
    // keeping the bottom bar hidden when it goes, and telling delegate when it
    // closes the add flow.
    std::function<platform::ViewController*(const std::shared_ptr<Category_Plinvo>& category,
                                            SelCategoryDelegate* delegate)>
        newItemEditor;

    // Tablet: an item editor for a new item of the category, open for editing.
    std::function<EditLogItemScreen_ipad*(const std::shared_ptr<Category_Plinvo>& category)> newItemEditor_ipad;
    // Tablet main screen: the editor becomes the right pane's add pane.
    std::function<void(EditLogItemScreen_ipad* editor)> showAddPane;
    // Tablet main screen: closes the centre panel.
    std::function<void()> mainControlPop;
};
