#pragma once

#include "platform/app/DeviceFamily.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

namespace platform {

class FocusTrail;
class ViewController;

// The app's one window, sized in points like the device's screen. It holds
// the root controller's view, views laid straight onto it (lock screens),
// presented controllers and, above all, the alert and popover overlays.
// A window wider than tall is in landscape.
class Window : public QWidget
{
    Q_OBJECT

public:
    explicit Window(const QSize& pointSize = phoneSize(false), QWidget* parent = nullptr);
    ~Window() override;

    // The most recently made window still alive.
    static Window* current();

    static QSize phoneSize(bool tall) { return tall ? QSize(320, 568) : QSize(320, 480); }
    static QSize tabletSize(bool landscape) { return landscape ? QSize(1024, 768) : QSize(768, 1024); }
    // A tall phone, or a tablet in landscape.
    static QSize deviceSize(DeviceFamily family) { return family == DeviceFamily::Phone ? phoneSize(true) : tabletSize(true); }
    // The size of the current window (a tall phone's when there is none).
    static QSize mainScreenSize();
    // A scale (in quarter steps, at least 1) at which the window still fits
    // the available screen area: for QT_SCALE_FACTOR before the application
    // starts, so the phone's 320 points stay legible on a desktop screen.
    static qreal legibleScale(const QSize& pointSize, const QSize& available);

    ViewController* rootViewController() const;
    void setRootViewController(ViewController* controller);
    void makeKeyAndVisible();
    bool hasPaintedFirstFrame() const { return m_framePainted; }
    // Lays the controller's view over the whole window, above what is there.
    void addSubviewController(ViewController* controller);

    QSize pointSize() const { return size(); }
    int interfaceOrientation() const { return m_orientation; }
    // Turns the window when the root controller agrees: a change between
    // portrait and landscape swaps width and height. Visible controllers are
    // told before and after. Returns whether it turned.
    bool setInterfaceOrientation(int orientation);
    // Turns a quarter: portrait to landscape and back. Tablet-sized windows
    // also turn with Ctrl+R.
    bool rotate();

    // Sizes a view to the window and keeps it so on every turn.
    void fillWindow(QWidget* view);
    // Keeps the alert, sheet and popover overlays above everything else.
    void raiseOverlays();
    static void markAsOverlay(QWidget* overlay);

signals:
    void interfaceOrientationChanged(int orientation);
    // Once, right after the window first painted on being shown.
    void firstFramePainted();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QList<ViewController*> controllersOnScreen() const;
    void appearLayers();
    void layoutLayers();

    QPointer<ViewController> m_root;
    int m_orientation;
    FocusTrail* m_focusTrail;
    bool m_framePainted = false;
};

} // namespace platform
