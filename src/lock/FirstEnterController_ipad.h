#pragma once

#include "lock/FirstEnterScreen.h"

namespace platform {
class ImageView;
}

// The tablet's the master-password page of the first-launch wizard, in its slot of the
// wizard's strip for the orientation.
class FirstEnterController_ipad : public FirstEnterScreen
{
    Q_OBJECT

public:
    explicit FirstEnterController_ipad(QObject* parent = nullptr);

    QWidget* allView() const { return m_allView; }
    platform::ImageView* bgImageV() const { return m_bgImageV; }

    void adjustView_dirt(bool landscape);

protected:
    void loadView() override;

private:
    platform::ImageView* m_bgImageV = nullptr;
    QWidget* m_allView = nullptr;
};
