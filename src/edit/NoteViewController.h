#pragma once

#include "edit/NoteScreen.h"

// The phone note editor, pushed on the item editor's stack: "Note" with
// "Cancel" and "Done" in its navigation bar.
class NoteViewController : public NoteScreen
{
    Q_OBJECT

public:
    explicit NoteViewController(QObject* parent = nullptr);

    void back() override;

protected:
    void viewDidLoad() override;
};
