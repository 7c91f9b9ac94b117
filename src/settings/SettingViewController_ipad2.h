#pragma once

#include "settings/SettingContext.h"
#include "shared/SettingScreen_ipad.h"

class SettingLogic;
class SettingTable;

// The tablet settings screen: the root of the stack the main screen shows
// in its centre panel, with a header of its own and a "Done" button.
class SettingViewController_ipad2 : public SettingScreen_ipad
{
    Q_OBJECT

public:
    explicit SettingViewController_ipad2(const SettingContext& context, QObject* parent = nullptr);

    SettingLogic& logic() { return *m_logic; }
    SettingTable* table();

    // Closes the centre panel.
    void done();
    // Pushes the sync menu that opens the cloud-sync screen at once, not animated.
    void pushSyncView() override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    SettingLogic* m_logic;
    SettingTable* m_table = nullptr;
};
