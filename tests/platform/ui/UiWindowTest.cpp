/*
 * Checks a window that plays the part of a device's screen: its sizes, its turning, the hooks it
 * runs on the controllers laid on it, and the event hook that sees its input. Recording
 * controllers write into a list owned by the test, which is cleared before a step so that the next
 * comparison covers that step alone. The event hook is shared, so a listener set on it has to be
 * taken off again before its test ends.
 */
#include "UiRecordingController.h"

#include "platform/ui/Button.h"
#include "platform/ui/EventHook.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

#include "WindowTaps.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class RefusingController : public ViewController
{
public:
    bool shouldAutorotate() override { return false; }
};

// Answers with a mask of allowed orientations instead of a plain yes or no, so the window may turn
// to portrait but not back to landscape.
class PortraitOnlyController : public ViewController
{
public:
    int supportedInterfaceOrientations() override { return orientationMask(InterfaceOrientationPortrait); }
};

} // namespace

TEST(UiWindowTest, DeviceSizesAndOrientationFromShape)
{
    EXPECT_EQ(Window::phoneSize(false), QSize(320, 480));
    EXPECT_EQ(Window::phoneSize(true), QSize(320, 568));
    EXPECT_EQ(Window::tabletSize(true), QSize(1024, 768));
    EXPECT_EQ(Window::tabletSize(false), QSize(768, 1024));

    Window phone(Window::phoneSize(true));
    EXPECT_EQ(phone.size(), QSize(320, 568));
    // Nobody set an orientation: 320 by 568 is taller than wide, hence portrait.
    EXPECT_EQ(phone.interfaceOrientation(), InterfaceOrientationPortrait);
    Window tablet(Window::tabletSize(true));
    EXPECT_TRUE(isLandscapeOrientation(tablet.interfaceOrientation()));
    // The phone window still exists, but the one made last is the current one.
    EXPECT_EQ(Window::current(), &tablet);
}

TEST(UiWindowTest, LegibleScaleFitsTheScreen)
{
    // The height is the tighter side: 1040 / 568 is about 1.83 and gives 1.5. In the next case 700
    // / 768 is below 1, yet the scale stays at 1.0. In the last, 2100 / 480 is 4.375 and gives
    // 3.75.
    EXPECT_EQ(Window::legibleScale(QSize(320, 568), QSize(1920, 1040)), 1.5);
    EXPECT_EQ(Window::legibleScale(QSize(1024, 768), QSize(1366, 700)), 1.0);
    EXPECT_EQ(Window::legibleScale(QSize(320, 480), QSize(3840, 2100)), 3.75);
}

TEST(UiWindowTest, RootChangeRunsHooks)
{
    // Declared before the window and so destroyed after it: a hook that runs while the window goes
    // away still finds its list.
    QStringList log;
    Window window(Window::phoneSize(false));
    auto* first = new UiRecordingController("first", &log);
    window.setRootViewController(first);
    // Setting the root loads its view at once, but the appear hooks wait until the window shows.
    EXPECT_EQ(log, QStringList({"first:load"}));
    window.makeKeyAndVisible();
    EXPECT_EQ(log, QStringList({"first:load", "first:willAppear", "first:didAppear"}));

    log.clear();
    auto* second = new UiRecordingController("second", &log);
    window.setRootViewController(second);
    // On a shown window the new view is loaded first; then both "will" hooks run before either
    // "did" hook, the old controller's ahead of the new one's in each pair.
    EXPECT_EQ(log, QStringList({"second:load", "first:willDisappear", "second:willAppear", "first:didDisappear",
                                "second:didAppear"}));
    EXPECT_EQ(second->view()->geometry(), window.rect());
}

TEST(UiWindowTest, ViewsLaidOnTheWindowAppearEachTimeTheyAreLaidUp)
{
    QStringList log;
    Window window(Window::phoneSize(false));
    window.setRootViewController(new UiRecordingController("root", &log));
    // On the stack and declared after the window, so it goes before the window does.
    UiRecordingController lock("lock", &log);
    // Laid up before the window shows: the hooks wait for the window.
    window.addSubviewController(&lock);
    EXPECT_EQ(log, QStringList({"root:load", "lock:load"}));
    window.makeKeyAndVisible();
    // Only the presence of these hooks is checked, not the order between the root and the laid-up
    // view.
    EXPECT_TRUE(log.contains("lock:willAppear"));
    EXPECT_TRUE(log.contains("root:didAppear"));

    log.clear();
    lock.removeViewFromSuperview();
    EXPECT_EQ(log, QStringList({"lock:willDisappear", "lock:didDisappear"}));
    EXPECT_EQ(lock.view()->parentWidget(), nullptr);

    log.clear();
    window.addSubviewController(&lock);
    // No second "load": the view was kept when it was taken off, and is laid up again as it was.
    EXPECT_EQ(log, QStringList({"lock:willAppear", "lock:didAppear"}));
    EXPECT_EQ(lock.view()->geometry(), window.rect());

    // Removing twice is harmless.
    lock.removeViewFromSuperview();
    log.clear();
    lock.removeViewFromSuperview();
    EXPECT_TRUE(log.isEmpty());
}

TEST(UiWindowTest, ChildControllerViewOnAParentViewHearsHooks)
{
    QStringList log;
    Window window(Window::tabletSize(true));
    auto* main = new UiRecordingController("main", &log);
    window.setRootViewController(main);
    window.makeKeyAndVisible();
    auto* lock = new UiRecordingController("lock", &log);
    main->addChildViewController(lock);
    log.clear();
    // Becoming a child did not load the view; laying it on the parent does, and as the parent is
    // already showing, the appear hooks follow at once.
    main->addSubviewController(lock);
    EXPECT_EQ(log, QStringList({"lock:load", "lock:willAppear", "lock:didAppear"}));
    EXPECT_EQ(lock->parentViewController(), main);
    EXPECT_EQ(lock->view()->parentWidget(), main->view());
}

TEST(UiWindowTest, RotationSwapsSizeAndTellsControllers)
{
    QStringList log;
    Window window(Window::tabletSize(true));
    auto* main = new UiRecordingController("main", &log);
    window.setRootViewController(main);
    window.makeKeyAndVisible();
    QSignalSpy changed(&window, &Window::interfaceOrientationChanged);
    log.clear();

    ASSERT_TRUE(window.setInterfaceOrientation(InterfaceOrientationPortrait));
    EXPECT_EQ(window.size(), QSize(768, 1024));
    EXPECT_EQ(main->view()->size(), QSize(768, 1024));
    EXPECT_EQ(main->interfaceOrientation(), InterfaceOrientationPortrait);
    // Turning runs the rotation hook alone, once; the view neither disappears nor appears again.
    EXPECT_EQ(log, QStringList({"main:rotate1"}));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toInt(), 1);

    // Landscape to the other landscape keeps the size.
    ASSERT_TRUE(window.setInterfaceOrientation(InterfaceOrientationLandscapeLeft));
    ASSERT_TRUE(window.setInterfaceOrientation(InterfaceOrientationLandscapeRight));
    EXPECT_EQ(window.size(), QSize(1024, 768));
    // False for the orientation the window already has, and below for a number that is no
    // orientation.
    EXPECT_FALSE(window.setInterfaceOrientation(InterfaceOrientationLandscapeRight));
    EXPECT_FALSE(window.setInterfaceOrientation(7));
}

TEST(UiWindowTest, RootControllerCanRefuseToTurn)
{
    Window window(Window::tabletSize(true));
    window.setRootViewController(new RefusingController);
    EXPECT_FALSE(window.setInterfaceOrientation(InterfaceOrientationPortrait));
    // A refused turn leaves the size untouched.
    EXPECT_EQ(window.size(), QSize(1024, 768));

    window.setRootViewController(new PortraitOnlyController);
    EXPECT_TRUE(window.setInterfaceOrientation(InterfaceOrientationPortrait));
    EXPECT_FALSE(window.setInterfaceOrientation(InterfaceOrientationLandscapeLeft));
}

TEST(UiWindowTest, EventHookSeesTapsAndKeysSentThroughTheWindow)
{
    Window window(Window::phoneSize(false));
    auto* root = new ViewController;
    window.setRootViewController(root);
    auto* button = new Button("Go", root->view());
    button->setGeometry(10, 10, 100, 40);
    auto* field = new TextField(root->view());
    field->setGeometry(10, 60, 200, 30);
    window.makeKeyAndVisible();

    int events = 0;
    EventHook::shared()->setListener([&] { ++events; });
    int taps = 0;
    QObject::connect(button, &Button::clicked, [&] { ++taps; });

    WindowTaps::tap(button);
    EXPECT_EQ(taps, 1); // the hook never stops an event
    EXPECT_EQ(events, 2); // press and release

    events = 0;
    QTest::keyClick(field, Qt::Key_A);
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(events, 2);

    // A tap on a label passes up to its parents but counts once.
    events = 0;
    // A plain widget does not take a mouse press, so Qt passes the same press on to the button
    // beneath it. The hook has to count that as one event, not two.
    auto* label = new QWidget(button);
    label->setGeometry(0, 0, 20, 20);
    label->show();
    QTest::mousePress(label, Qt::LeftButton);
    EXPECT_EQ(events, 1);
    // Ends the press, so the button is not left held down for the next step.
    QTest::mouseRelease(label, Qt::LeftButton);

    // Pointer moves without a button held are not activity.
    events = 0;
    QMouseEvent hover(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    // sendEvent() delivers before it returns, so the count can be checked on the next line.
    QCoreApplication::sendEvent(button, &hover);
    EXPECT_EQ(events, 0);

    // The listener refers to a local variable of this test, and the shared hook lives on after it,
    // so a later event would write to a variable that is gone.
    EventHook::shared()->setListener({});
}

TEST(UiWindowTest, DeviceSizesByFamilyAndQuarterTurns)
{
    EXPECT_EQ(Window::deviceSize(DeviceFamily::Phone), QSize(320, 568));
    EXPECT_EQ(Window::deviceSize(DeviceFamily::Tablet), QSize(1024, 768));

    Window tablet(Window::deviceSize(DeviceFamily::Tablet));
    // The main screen's size is that of the current window, and it follows the window when it
    // turns.
    EXPECT_EQ(Window::mainScreenSize(), QSize(1024, 768));
    tablet.setRootViewController(new ViewController);
    tablet.makeKeyAndVisible();
    ASSERT_TRUE(tablet.rotate());
    EXPECT_EQ(tablet.interfaceOrientation(), InterfaceOrientationPortrait);
    EXPECT_EQ(Window::mainScreenSize(), QSize(768, 1024));
    // The second turn leads back from portrait to a landscape; which of the two landscapes is left
    // open.
    ASSERT_TRUE(tablet.rotate());
    EXPECT_TRUE(isLandscapeOrientation(tablet.interfaceOrientation()));
    EXPECT_EQ(tablet.size(), QSize(1024, 768));
}
