#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <thread>

struct sqlite3;

namespace platform {

// SQLite's quick check of a store file: every page of every table is read
// once, so that a damaged page is found before anything is written. It runs
// on the caller's connection (run()) or on a thread and read-only connection
// of its own (StoreCheck).
class StoreCheck
{
public:
    // What the check found: nothing (whole) or the first problem, with
    // SQLite's extended result code (SQLITE_CORRUPT for a damaged page).
    struct Verdict
    {
        bool whole = false;
        int code = 0;
        QString problem;
    };

    // Checks the file on the given connection.
    static Verdict run(sqlite3* db);

    // Starts the check of the file at path. damageFound runs on the check's
    // thread if it finds a damaged page.
    StoreCheck(const QByteArray& path, std::function<void()> damageFound);
    // Waits for the check under way.
    ~StoreCheck();
    StoreCheck(const StoreCheck&) = delete;
    StoreCheck& operator=(const StoreCheck&) = delete;

    // Waits for the check to end. A check its thread could not finish (its
    // connection would not open, say) runs again on db, when given, whose
    // failure is then the true one.
    const Verdict& verdict(sqlite3* db);

private:
    Verdict m_verdict;
    bool m_final = false;
    std::thread m_thread;
};

} // namespace platform
