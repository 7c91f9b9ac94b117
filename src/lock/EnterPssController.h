#pragma once

#include "lock/EnterPssScreen.h"

namespace platform {
class ImageView;
}

// The phone's master-password unlock screen, laid over the whole window.
class EnterPssController : public EnterPssScreen
{
    Q_OBJECT

public:
    explicit EnterPssController(QObject* parent = nullptr);

    void viewDidLayoutSubviews() override;

protected:
    void loadView() override;
    void refreshLists() override;

private:
    platform::ImageView* m_bgImageV = nullptr;
    QWidget* m_panel = nullptr;
};
