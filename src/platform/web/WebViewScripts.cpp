// Scripts of WebView: evaluated in the page, in its own world or an isolated one.
#include "platform/web/WebView.h"

#include "platform/web/WebPage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>
#include <QWebEngineScript>

#include <cmath>
#include <memory>

namespace platform {

namespace {

constexpr int kEngineWorkInterval = 2; // milliseconds

quint32 worldId(ScriptWorld world)
{
    return world == ScriptWorld::Isolated ? QWebEngineScript::ApplicationWorld : QWebEngineScript::MainWorld;
}

// A script's value as text, written as the page would write it.
QString scriptText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: {
        const double number = value.toDouble();
        if (std::trunc(number) == number && std::abs(number) < 1e21)
            return QString::number(number, 'f', 0);
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    default:
        return {};
    }
}

} // namespace

QString WebView::stringByEvaluatingJavaScriptFromString(const QString& script, ScriptWorld world)
{
    struct Answer
    {
        QString text;
        bool given = false;
        QEventLoop loop;
    };
    // Shared with the engine's callback, which may come after this call gave
    // up waiting, or never.
    auto answer = std::make_shared<Answer>();
    evaluateJavaScript(script, world, [answer](const QString& text) {
        answer->text = text;
        answer->given = true;
        answer->loop.quit();
    });
    if (answer->given)
        return answer->text;

    QPointer<WebView> self(this);
    QTimer::singleShot(m_scriptTimeout, &answer->loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &answer->loop, &QEventLoop::quit);
    // The engine's work arrives as posted events, and a loop started while a
    // posted event (a queued call) is handled does not take further posted
    // events by itself: the answer would wait for the timeout. They are
    // fetched here.
    QTimer engineWork;
    engineWork.setInterval(kEngineWorkInterval);
    connect(&engineWork, &QTimer::timeout, [] { QCoreApplication::sendPostedEvents(); });
    engineWork.start();
    ++m_waitingEvaluations;
    answer->loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (self && --m_waitingEvaluations == 0 && !m_pending.empty())
        scheduleDelivery();
    return answer->text;
}

void WebView::evaluateJavaScript(const QString& script, ScriptWorld world, std::function<void(const QString&)> done)
{
    m_page->runJavaScript(script, worldId(world),
                          [done = std::move(done)](const QVariant& value) { done(scriptText(value)); });
}

} // namespace platform
