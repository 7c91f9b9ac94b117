#pragma once

#include <QWidget>

#include <functional>

// The item editor's root view: Tab and Shift+Tab go from field to field in
// the order the rows show them, whichever cells the table made first.
class EditorRootView : public QWidget
{
public:
    using QWidget::QWidget;

    // Moves the keyboard on (next) or back; false when it is not the editor's to move.
    std::function<bool(bool next)> moveFocus;

protected:
    bool focusNextPrevChild(bool next) override
    {
        if (moveFocus && moveFocus(next))
            return true;
        return QWidget::focusNextPrevChild(next);
    }
};
