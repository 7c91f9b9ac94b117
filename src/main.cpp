// Process entry: `velkin [--device phone|tablet] [--data-dir DIR] [URL]`.
#include "core/launch/StandardErrorFilter.h"
#include "core/launch/TarnelAppDelegate_ipad.h"
#include "core/launch/VelkinAppDelegate_iphone.h"
#include "platform/app/Application.h"
#include "platform/app/Device.h"
#include "platform/app/LaunchArguments.h"
#include "platform/app/Paths.h"
#include "platform/ui/Window.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

// Reads the device kind, so it has to run after the launch arguments have been applied.
std::unique_ptr<DeviceAppDelegate> makeDeviceDelegate()
{
    if (platform::Device::isTablet())
        return std::make_unique<TarnelAppDelegate_ipad>();
    return std::make_unique<VelkinAppDelegate_iphone>();
}

} // namespace

int main(int argc, char* argv[])
{
    // Installed first, so that it is in place before Qt starts up.
    StandardErrorFilter::install();

    // Qt requires this attribute to be set before the QApplication object is constructed.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velkin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velkin"));

    // The list comes from Qt rather than argv, so the application object must exist by now.
    const platform::LaunchArguments arguments = platform::LaunchArguments::parse(QApplication::arguments());
    if (!arguments.error.isEmpty()) {
        std::fprintf(stderr, "velkin: %s\nusage: velkin [--device phone|tablet] [--data-dir DIR] [URL]\n",
                     qPrintable(arguments.error));
        // Bad arguments end the process before any of them is applied or a running instance is
        // contacted.
        return 2;
    }
    arguments.apply();

    // One running app per data folder: a later start hands its URL over.
    if (platform::Application::handOverToRunningInstance(arguments.url))
        return 0;

    // Declared before the application object, which receives a raw pointer to it: locals are
    // destroyed in reverse order, so the delegate outlives its user.
    std::unique_ptr<DeviceAppDelegate> delegate = makeDeviceDelegate();
    delegate->setApplicationDocumentsDirectory(platform::Paths::documentsFolder());
    platform::Application application(delegate.get());
    application.setWindow(delegate->window());
    // Tries the hand-over once more when listening fails, in case another instance has started
    // since the first check. If that fails too, this process carries on and launches.
    if (!application.listenForHandOvers() && platform::Application::handOverToRunningInstance(arguments.url))
        return 0;
    application.launch(arguments.url);
    const int status = QApplication::exec();
    return status;
}
