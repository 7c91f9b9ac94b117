// Process entry: `velkin [--device phone|tablet] [--data-dir DIR] [URL]`, --help, --version.
#include "app/StandardErrorFilter.h"
#include "app/TarnelAppDelegate_ipad.h"
#include "app/VelkinAppDelegate_iphone.h"
#include "platform/ui/Application.h"
#include "platform/ui/FirstFrameSignal.h"
#include "platform/app/Bundle.h"
#include "platform/app/Device.h"
#include "platform/app/HeapPages.h"
#include "platform/app/LaunchArguments.h"
#include "platform/app/PrivateFiles.h"
#include "platform/app/QuitSignals.h"
#include "platform/store/SqliteSetUp.h"
#include "platform/ui/Window.h"
#include "platform/websetup/WebEngineSetup.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

std::unique_ptr<DeviceAppDelegate> makeDeviceDelegate(const DataFolder& folder)
{
    if (platform::Device::isTablet())
        return std::make_unique<TarnelAppDelegate_ipad>(folder);
    return std::make_unique<VelkinAppDelegate_iphone>(folder);
}

// The device's points are small on a desktop screen. The scale can only be
// set before the toolkit starts, so once the screen is known the process
// starts itself again at a scale at which the window still fits. A scale the
// user set is kept.
void restartAtLegibleScale(const std::vector<char*>& originalArguments)
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || QGuiApplication::platformName() == "offscreen")
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize points = platform::Device::isTablet() ? platform::Window::tabletSize(true)
                                                      : platform::Window::phoneSize(true);
    const qreal scale = platform::Window::legibleScale(points, screen->availableGeometry().size());
    if (scale <= 1.0)
        return;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    execv("/proc/self/exe", originalArguments.data());
    // Could not start again: go on unscaled.
}

} // namespace

int main(int argc, char* argv[])
{
    platform::HeapPages::preferHugePages();
    // Help, the version and a wrong line are answered before the rest starts:
    // without a display and without touching any profile.
    const platform::LaunchArguments arguments =
        platform::LaunchArguments::parse(platform::LaunchArguments::fromArgv(argc, argv));
    if (arguments.helpAsked) {
        std::fputs(qPrintable(platform::LaunchArguments::helpText()), stdout);
        return 0;
    }
    if (arguments.versionAsked) {
        std::printf("velkin %s\n", qPrintable(platform::Bundle::version()));
        return 0;
    }
    if (!arguments.error.isEmpty()) {
        std::fprintf(stderr, "velkin: %s\n\n%s", qPrintable(arguments.error),
                     qPrintable(platform::LaunchArguments::helpText()));
        return 2;
    }

    platform::PrivateFiles::restrictNewFiles();
    platform::setUpSqlite();
    StandardErrorFilter::install();
    std::vector<char*> originalArguments(argv, argv + argc);
    originalArguments.push_back(nullptr);

    platform::prepareWebEngine();
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velkin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velkin"));
    platform::QuitSignals::install();

    arguments.apply();

    // One running app per data folder: a later start hands its URL over.
    if (platform::Application::handOverToRunningInstance(arguments.url))
        return 0;
    restartAtLegibleScale(originalArguments);
    platform::composeWindowsForWebEngine();
    platform::PrivateFiles::tightenAppFolders();

    std::unique_ptr<DeviceAppDelegate> delegate = makeDeviceDelegate(DataFolder::fromPaths());
    platform::Application application(delegate.get());
    application.setWindow(delegate->window());
    if (!application.listenForHandOvers() && platform::Application::handOverToRunningInstance(arguments.url))
        return 0;
    platform::FirstFrameSignal::installFromEnvironment(delegate->window());
    application.launch(arguments.url);
    return QApplication::exec();
}
