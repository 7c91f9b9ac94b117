#pragma once

#include <QString>

#include <memory>

class Logitem;

namespace platform {
class ViewController;
}

// The hand-over from the lists to the item editor. The lists never make an
// editor themselves: they make one call here, and the editor's side answers
// it (on phones: full-height layout and a push onto the opener's navigation
// stack; on tablets: the item pane of the main screen). Until an opener is
// installed the lists make no calls.
class ItemEditorOpener
{
public:
    virtual ~ItemEditorOpener() = default;

    // Shows item in view mode; caption is the opener's title, for the
    // editor's back button.
    virtual void openItem(platform::ViewController* from, const std::shared_ptr<Logitem>& item,
                          const QString& caption) = 0;
    // Starts a new item (the category chooser first).
    virtual void startNewItem(platform::ViewController* from) = 0;
    // The favourite flag of item changed outside the editor: an editor
    // showing it redraws its favourite button.
    virtual void itemFavouriteChanged(const std::shared_ptr<Logitem>& item) = 0;
};
