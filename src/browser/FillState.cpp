/*
 * Keeps up to two waiting fills, one handed over and one for the second step, and lets each
 * finished load use them up.
 */
#include "browser/FillState.h"

#include "browser/SiteDomain.h"

void FillState::handOver(const std::shared_ptr<Logitem>& item, qint64 mode, const QUrl& address)
{
    if (!item) {
        m_current.reset();
        return;
    }
    m_current = Pending{item, mode, SiteDomain::of(address)};
}

void FillState::picked(const std::shared_ptr<Logitem>& item, qint64 mode, const QUrl& address)
{
    // Unlike handOver, a null item here leaves the waiting fill alone.
    if (item)
        m_temp = Pending{item, mode, SiteDomain::of(address)};
}

std::optional<FillState::Fill> FillState::loadFinished(const QUrl& page)
{
    if (m_current) {
        // Copied before the slots are emptied. Both are cleared ahead of the site check, so a load
        // of another site drops them together.
        const Pending pending = *m_current;
        m_current.reset();
        m_temp.reset();
        if (!isFor(pending, page))
            return std::nullopt;
        // The same fill moves to the second slot, so one hand-over fills at most two loads.
        m_temp = pending;
        return Fill{pending.item, pending.mode, true};
    }
    if (m_temp) {
        const Pending pending = *m_temp;
        m_temp.reset();
        if (isFor(pending, page))
            return Fill{pending.item, pending.mode, false};
    }
    return std::nullopt;
}

void FillState::clear()
{
    m_current.reset();
    m_temp.reset();
}

bool FillState::isFor(const Pending& pending, const QUrl& page)
{
    // Without the first test, a fill with no site would match a page with no site, as two empty
    // strings are equal.
    return !pending.site.isEmpty() && pending.site == SiteDomain::of(page);
}
