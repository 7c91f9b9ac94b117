#pragma once

#include "settings/SettingContext.h"
#include "platform/ui/ViewController.h"

class SettingLogic;
class SettingTable;

// The phone settings screen: the root of the settings tab's stack.
class SettingViewController : public platform::ViewController
{
    Q_OBJECT

public:
    explicit SettingViewController(const SettingContext& context, QObject* parent = nullptr);

    SettingLogic& logic() { return *m_logic; }
    // The table with its rows; made with the view.
    SettingTable* table();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    SettingLogic* m_logic;
    SettingTable* m_table = nullptr;
};
