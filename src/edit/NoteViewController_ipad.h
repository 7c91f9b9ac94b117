#pragma once

#include "edit/NoteScreen.h"

#include <functional>

namespace platform {
class Button;
class Popover;
}

// The tablet note editor, shown in the main screen's popover next to the
// note row, with its own "Cancel" and "Done" above the text.
class NoteViewController_ipad : public NoteScreen
{
    Q_OBJECT

public:
    // popover: the main screen's popover of the moment, which back() dismisses.
    explicit NoteViewController_ipad(std::function<platform::Popover*()> popover, QObject* parent = nullptr);

    platform::Button* cancelBtn() { view(); return m_cancelBtn; }
    platform::Button* doneBtn() { view(); return m_doneBtn; }

    void back() override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    int textTop() const override { return 44; }

private:
    std::function<platform::Popover*()> m_popover;
    platform::Button* m_cancelBtn = nullptr;
    platform::Button* m_doneBtn = nullptr;
};
