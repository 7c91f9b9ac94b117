#include "platform/http/InterfaceAddressLookup.h"

#include <QThread>

#include <memory>

namespace platform {

void InterfaceAddressLookup::start(QObject* context, std::function<void(const InterfaceTable&)> done)
{
    auto table = std::make_shared<InterfaceTable>();
    QThread* thread = QThread::create([table] { *table = InterfaceTable::current(); });
    // `finished` is emitted on the lookup thread; the context's connection
    // queues the call onto its own thread and dies with it.
    QObject::connect(thread, &QThread::finished, context, [table, done = std::move(done)] { done(*table); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

} // namespace platform
