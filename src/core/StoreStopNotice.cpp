/*
 * Keeps one process-wide function in a static local, made on first use, and calls it when set.
 */
#include "core/StoreStopNotice.h"

namespace {

StoreStopNotice::Notice& heldNotice()
{
    static StoreStopNotice::Notice notice;
    return notice;
}

} // namespace

void StoreStopNotice::set(Notice notice)
{
    heldNotice() = std::move(notice);
}

void StoreStopNotice::tell(const QString& reason)
{
    if (heldNotice())
        heldNotice()(reason);
}
