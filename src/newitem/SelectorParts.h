#pragma once

#include <QList>
#include <QPointer>

#include <memory>
#include <utility>

class Category_Plinvo;
class QWidget;
struct NewItemContext;

namespace platform {
class TableView;
class TableViewDataSource;
class TableViewDelegate;
class ViewController;
}

// What the screens of the add flow do alike.
namespace SelectorParts {

// Shows shown's view in area at its full size and takes hidden's out of it.
void switchChild(platform::ViewController* shown, platform::ViewController* hidden, QWidget* area);
// Sizes the loaded views of the children to area.
void sizeChildren(const QList<platform::ViewController*>& children, QWidget* area);

// The borderless, see-through table "myTableView" of a list, in root.
platform::TableView* makeTable(QWidget* root, platform::TableViewDataSource* source,
                               platform::TableViewDelegate* delegate);

// Tablet: a new-item editor of the category as the right pane's add pane,
// and the centre panel closed.
void openAddPane(const NewItemContext& context, const std::shared_ptr<Category_Plinvo>& category);

// The selector's child list in slot, made on first use with the selector as
// its delegate and parent.
template <typename Child, typename Selector, typename... Args>
Child* childOnce(QPointer<Child>& slot, Selector* selector, Args&&... args)
{
    if (!slot) {
        slot = new Child(std::forward<Args>(args)..., selector);
        slot->setDelegate(selector);
        selector->addChildViewController(slot);
    }
    return slot;
}

} // namespace SelectorParts
