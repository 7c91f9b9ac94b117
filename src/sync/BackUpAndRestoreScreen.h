#pragma once

#include "platform/ui/ViewController.h"
#include "shared/ScreenContext.h"
#include "sync/HttpDelegate.h"

#include <memory>

class Http;
class QLabel;
class WifiBackup;

namespace platform {
class ActivityIndicatorView;
}

// The Backup & Restore screen as both devices show it: it runs the Wi-Fi
// backup server exactly while it is visible (a new server at every
// appearance; none while a lock screen covers it) and shows the address a browser on the same network opens, with
// a spinner until the address is known. The twins place the content and add
// their close controls.
class BackUpAndRestoreScreen : public platform::ViewController, public HttpDelegate
{
    Q_OBJECT

public:
    ~BackUpAndRestoreScreen() override;

    QLabel* displayUrlLabel() const { return m_displayUrlLabel; }
    platform::ActivityIndicatorView* showActivity() const { return m_showActivity; }
    // The content block: picture, instructions, address and spinner.
    QWidget* m_view() const { return m_content; }
    // The running server, or none.
    Http* http() const { return m_http.get(); }

    void displayInfo(const QString& text) override;
    void stop() override;

    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    BackUpAndRestoreScreen(const ScreenContext& screens, WifiBackup& backup, QObject* parent);

    // A view of the size on the screens' background, holding the content
    // block at (20, top), as wide as the view less 20 points each side.
    QWidget* makeView(const QSize& size, int top);

private:
    void startServer();

    const ScreenContext m_screens;
    WifiBackup& m_backup;
    std::unique_ptr<Http> m_http;
    QWidget* m_content = nullptr;
    QLabel* m_displayUrlLabel = nullptr;
    platform::ActivityIndicatorView* m_showActivity = nullptr;
};
