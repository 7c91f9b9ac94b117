#pragma once

#include "platform/ui/ViewController.h"

#include <memory>

class Category_Plinvo;
class Logitem;

// The item editor as the screens around it see it; the tablet main screen
// hosts it in its right pane. The phone and tablet editors share one base of
// this kind, so the phone's editor answers the same questions.
class EditLogItemScreen_ipad : public platform::ViewController
{
    Q_OBJECT

public:
    using platform::ViewController::ViewController;

    // The item shown, or none for a new item.
    virtual std::shared_ptr<Logitem> editLogItem() const = 0;
    // The category of a new item.
    virtual std::shared_ptr<Category_Plinvo> editCategory() const = 0;
    // Edit or add mode (true) against view mode.
    virtual bool m_isEdit() const = 0;
    // Lays the pane out for the right pane's width and reloads: with true
    // from the store; with false only in view mode, keeping unsaved edits.
    virtual void initData(bool reload) = 0;
};
