/*
 * Turns an item's values into one script text and runs it in the web view. The fill looks up the
 * item's fields, picks the values for the mode under the session's Tarnel, quotes them as
 * JavaScript literals and appends a call with them to the script read from the resources. Without
 * values the fill stops before the web view is touched.
 */
#include "browser/FormFill.h"

#include "core/AppCore.h"
#include "platform/web/WebView.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

QString scriptFile()
{
    // Read on the first call and kept while the process runs; a file that does not open is kept as
    // an empty text.
    static const QString text = [] {
        QFile file(QStringLiteral(":/scripts/FormFill.js"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return text;
}

} // namespace

FormFill::FormFill(AppCore& core)
    : m_core(core)
{
}

QString FormFill::changeStr(const QString& text)
{
    // JSON writes a double-quoted literal with quotes, backslashes and
    // control characters escaped; what JSON leaves as it is but a script in
    // a page must not meet is escaped after.
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Cuts off the array's brackets: ["a"] becomes "a", quotes included.
    QString literal = QString::fromUtf8(json.mid(1, json.size() - 2));
    literal.replace(QLatin1Char('<'), QStringLiteral("\\u003C"));
    literal.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    literal.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return literal;
}

QString FormFill::fillScript(FillMode mode, const FillSlots& fillSlots, bool isSubmit)
{
    QStringList members;
    for (const auto& [name, value] : fillSlots)
        members << changeStr(name) + QLatin1Char(':') + changeStr(value);
    // One arg() call with three texts replaces the markers in a single pass, so a value that holds
    // %2 or %3 stays as it is.
    return scriptFile() + QStringLiteral("(%1, {%2}, %3);")
                              .arg(changeStr(fillModeName(mode)), members.join(QLatin1Char(',')),
                                   isSubmit ? QStringLiteral("true") : QStringLiteral("false"));
}

bool FormFill::doFill_Logitem_mode_doWebView_isSubmit(const std::shared_ptr<Logitem>& item, qint64 mode,
                                                      platform::WebView* webView, bool isSubmit,
                                                      std::function<void()> done)
{
    if (!item || !webView)
        return false;
    const FillMode fillMode = fillModeOf(mode);
    const auto fields = m_core.items().doGetLogPropertyByLogItem(item, false);
    const auto fillSlots = FillValues::forMode(fillMode, fields, m_core.session().Tarnel());
    if (!fillSlots)
        return false;
    // Cards and contacts get false here even when isSubmit is set.
    const bool submits = fillMode == FillMode::Login && isSubmit;
    webView->evaluateJavaScript(fillScript(fillMode, *fillSlots, submits), platform::ScriptWorld::Isolated,
                                [done = std::move(done)](const QString&) {
                                    if (done)
                                        done();
                                });
    return true;
}
