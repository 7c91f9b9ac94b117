#pragma once

#include "sync/SdropboxScreen.h"

// The phone's cloud-sync screen: pushed from the Sync menu (backStly 0) or
// presented by the category overview's sync button (backStly 1, with a
// "Cancel" button). It keeps the root screen's bottom bar in step: shown
// while it is on view from the menu, given back when the presented screen
// goes away, and left hidden while a link it started is on its way.
class SdropboxController : public SdropboxScreen
{
    Q_OBJECT

public:
    explicit SdropboxController(const SyncContext& sync, QObject* parent = nullptr);

    qint64 backStly() const { return m_backStly; }
    void setBackStly(qint64 backStly) { m_backStly = backStly; }
    bool isDown() const { return m_isDown; }

    // Dismisses the presented screen, animated.
    void cancel() override;

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

protected:
    void loadView() override;
    void willRefresh() override;
    void didSwitchOn() override;

private:
    void setBottomBarHidden(bool hidden);

    qint64 m_backStly = 0;
    bool m_isDown = false;
};
