#pragma once

#include "lock/EnterPssScreen.h"

class LockServices;

namespace platform {
class ImageView;
}

// The phone's master-password unlock screen, laid over the whole window.
class EnterPssController : public EnterPssScreen
{
    Q_OBJECT

public:
    explicit EnterPssController(LockServices& lock, QObject* parent = nullptr);

    void viewDidLayoutSubviews() override;

protected:
    void loadView() override;

private:
    platform::ImageView* m_bgImageV = nullptr;
    QWidget* m_panel = nullptr;
};
