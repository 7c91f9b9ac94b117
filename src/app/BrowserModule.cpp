/*
 * Finds the table of browser screen makers and calls through it. A table linked into the program
 * wins; otherwise the shared library is loaded on first need and its table is kept for later
 * calls.
 */
#include "app/BrowserModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

// Not owned here, so the table must outlive every later request for a screen.
const BrowserFactories* g_linked = nullptr;

const BrowserFactories* loadModule()
{
    QLibrary module(BrowserModule::modulePath());
    using Entry = const BrowserFactories* (*)();
    // resolve() loads the library itself, so a null entry stands for a missing file as well as a
    // missing symbol.
    const auto entry = reinterpret_cast<Entry>(module.resolve("velkin_browser_screens"));
    if (!entry) {
        qWarning("The browser cannot be shown: %s", qPrintable(module.errorString()));
        return nullptr;
    }
    // The module stays loaded for the life of the process.
    return entry();
}

} // namespace

void BrowserModule::setLinkedScreens(const BrowserFactories* factories)
{
    g_linked = factories;
}

const BrowserFactories* BrowserModule::screens()
{
    if (g_linked)
        return g_linked;
    // Runs loadModule() once; a failure is kept too, so it is not tried again until the program
    // restarts.
    static const BrowserFactories* const loaded = loadModule();
    return loaded;
}

QString BrowserModule::modulePath()
{
    return modulePathFrom(QCoreApplication::applicationDirPath());
}

QString BrowserModule::modulePathFrom(const QString& programFolder)
{
    const QString file = QStringLiteral("velkin_browser_module.so");
    const QDir folder(programFolder);
    if (folder.exists(file))
        return folder.filePath(file);
    // VELKIN_INSTALLED_MODULE_DIR: the install rules' module folder, relative
    // to the program's.
    return QDir::cleanPath(folder.filePath(QStringLiteral(VELKIN_INSTALLED_MODULE_DIR "/") + file));
}

BrowserScreen* BrowserModule::makePhoneScreen(BrowserContext& context)
{
    const BrowserFactories* factories = screens();
    // Null when no makers were found, so callers must check the result.
    return factories ? factories->phone(context) : nullptr;
}

BrowserScreen_ipad* BrowserModule::makeTabletScreen(BrowserContext& context)
{
    const BrowserFactories* factories = screens();
    return factories ? factories->tablet(context) : nullptr;
}
