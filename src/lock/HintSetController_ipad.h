#pragma once

#include "lock/HintSetScreen.h"

namespace platform {
class ImageView;
}

// The tablet's the hint page of the first-launch wizard, in its slot of the
// wizard's strip for the orientation.
class HintSetController_ipad : public HintSetScreen
{
    Q_OBJECT

public:
    explicit HintSetController_ipad(QObject* parent = nullptr);

    QWidget* allView() const { return m_allView; }
    platform::ImageView* bgImageV() const { return m_bgImageV; }

    void adjustView_dirt(bool landscape);

protected:
    void loadView() override;

private:
    platform::ImageView* m_bgImageV = nullptr;
    QWidget* m_allView = nullptr;
};
