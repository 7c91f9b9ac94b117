#pragma once

#include "settings/MoreAppController.h"

// The more-apps page on tablets: the same list under a header of its own
// with a back control.
class MoreAppController_ipad : public MoreAppController
{
    Q_OBJECT

public:
    explicit MoreAppController_ipad(const SettingContext& context, QObject* parent = nullptr);

    // Pops the page, animated.
    void back();

protected:
    QWidget* makeHeader() override;
};
