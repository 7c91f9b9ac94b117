/*
 * Collects Qt log messages by installing its own message handler and puts the previous one back on
 * destruction.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The log lines written while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QString text() const { return s_lines.join('\n'); }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { s_lines << message; }

    // Static because a Qt message handler is a plain function without an object; captures alive
    // together would share these lines.
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
