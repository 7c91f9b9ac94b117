/*
 * Holds the app's built-in keys and picks the pass phrase that beginLaunch() hands to the session.
 */
#include "app/AppKeys.h"

#include "platform/app/UserDefaults.h"

const QString AppKeys::CrashReporterAPIKey = QStringLiteral("32ee9698072a9b19eba98e3e2f7bf9d357276841");
const QString AppKeys::CloudCopyPassPhraseSetting = QStringLiteral("CloudCopyPassPhrase");

namespace {
const QString kBuiltInPassPhrase = QStringLiteral("hl~mS1M.,j1N55?tYq-q6R?|;^gM3<H]F@JGb2X");
}

QString AppKeys::cloudCopyPassPhrase(const platform::UserDefaults& defaults)
{
    const QString configured = defaults.stringForKey(CloudCopyPassPhraseSetting);
    // A setting stored as empty text counts as absent.
    return configured.isEmpty() ? kBuiltInPassPhrase : configured;
}
