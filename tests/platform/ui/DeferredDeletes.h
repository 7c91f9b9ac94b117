#pragma once

#include <QCoreApplication>
#include <QEvent>

// Runs the deletions that deleteLater() queued.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
