/*
 * Runs SQLite's quick check on a connection handed in, or on a background thread with a read-only
 * connection of its own. The thread leaves its result in m_verdict and m_final without a lock, so
 * verdict() joins it before reading either. A failure other than damage is not final, and
 * verdict() then repeats the check on the caller's connection.
 */
#include "platform/store/StoreCheck.h"

#include <sqlite3.h>

namespace platform {

namespace {

StoreCheck::Verdict failure(sqlite3* db)
{
    return {false, sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db))};
}

bool damaged(const StoreCheck::Verdict& verdict)
{
    // The low byte of an extended code is its primary code: 267 (SQLITE_CORRUPT_VTAB) is 256 + 11,
    // and 11 is SQLITE_CORRUPT.
    const int primary = verdict.code & 0xff;
    return !verdict.whole && (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB);
}

} // namespace

StoreCheck::Verdict StoreCheck::run(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK)
        return failure(db);
    Verdict verdict{true, 0, {}};
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // A whole file yields the single row "ok"; otherwise the first problem is kept and later
        // rows are passed over.
        if (verdict.whole && qstrcmp(line, "ok") != 0)
            verdict = {false, SQLITE_CORRUPT, QString::fromUtf8(line)};
    }
    if (rc != SQLITE_DONE)
        verdict = failure(db);
    sqlite3_finalize(st);
    return verdict;
}

StoreCheck::StoreCheck(const QByteArray& path, std::function<void()> damageFound)
{
    m_thread = std::thread([this, path, told = std::move(damageFound)] {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
            // Mapped, not a read call for every page.
            sqlite3_exec(db, "PRAGMA mmap_size=1073741824", nullptr, nullptr, nullptr);
            m_verdict = run(db);
        } else {
            m_verdict = failure(db);
        }
        sqlite3_close_v2(db);
        m_final = m_verdict.whole || damaged(m_verdict);
        // Still on the thread that verdict() and the destructor join, so the callback must call
        // neither.
        if (damaged(m_verdict) && told)
            told();
    });
}

StoreCheck::~StoreCheck()
{
    if (m_thread.joinable())
        m_thread.join();
}

const StoreCheck::Verdict& StoreCheck::verdict(sqlite3* db)
{
    if (m_thread.joinable())
        m_thread.join();
    if (!m_final && db) {
        m_verdict = run(db);
        m_final = true;
    }
    return m_verdict;
}

} // namespace platform
