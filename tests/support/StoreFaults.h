#pragma once

// Faults of the store file for tests: statements through a second
// connection, saves the file refuses as a full disk would, damaged pages,
// processes killed inside a save, child processes whose files cannot grow,
// and child processes that file permissions bind although the tests run as
// root.
#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace StoreFaults {

inline void execSql(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// Every save of the store at path that writes `operation` ("INSERT",
// "UPDATE" or "DELETE") to the table fails with "disk full" until
// allowWrites().
inline void refuseWrites(const QString& path, const char* operation, const char* table)
{
    const QByteArray sql = QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %1 ON \"%2\" "
                                          "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                               .arg(QLatin1String(operation), QLatin1String(table))
                               .toUtf8();
    execSql(path, sql.constData());
}

inline void allowWrites(const QString& path)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    QList<QByteArray> names;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='trigger' AND name LIKE 'refuse_%'", -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        names << QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const QByteArray& name : names)
        sqlite3_exec(db, ("DROP TRIGGER \"" + name + '"').constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

inline QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Overwrites the start of the first page of the table's tree, as a bad
// sector would. The store must be closed (its log folded in).
inline void damagePage(const QString& path, const char* table)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                           "WHERE name=?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, table, -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW) << table;
    const qint64 page = sqlite3_column_int64(st, 0);
    const qint64 pageSize = sqlite3_column_int64(st, 1);
    sqlite3_finalize(st);
    sqlite3_close(db);
    ASSERT_GT(page, 1) << table;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek((page - 1) * pageSize));
    file.write(QByteArray(64, '\xA5'));
}

// A save step hook that kills the process before the given statement.
inline std::function<void(int)> killAtStep(int step)
{
    return [step](int at) {
        if (at == step)
            ::kill(::getpid(), SIGKILL);
    };
}

// Runs body in a child process; true when the child was killed (by a hook
// of killAtStep), false when body ran to its end.
inline bool killedInChild(const std::function<void()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The capabilities with which root passes file permissions by.
inline constexpr int kPermissionOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

// Runs body in a child process set up by prepare; its result is the child's
// exit code (-1 when it did not exit).
inline int inChild(const std::function<void()>& prepare, const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        prepare();
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs body in a child process that file permissions bind, as they bind a
// user's app.
inline int inChildBoundByPermissions(const std::function<int()>& body)
{
    return inChild(
        [] {
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            __user_cap_data_struct data[2] = {};
            ::syscall(SYS_capget, &header, data);
            for (int cap : kPermissionOverrides) {
                data[cap / 32].effective &= ~(1u << (cap % 32));
                data[cap / 32].permitted &= ~(1u << (cap % 32));
            }
            ::syscall(SYS_capset, &header, data);
        },
        body);
}

// Runs body in a child process whose files cannot grow past `limit` bytes,
// as on a full disk: a write beyond it fails, and the process is not
// stopped for it. The parent must not use a store the child writes until it
// ends.
inline int inChildWithFileLimit(rlim_t limit, const std::function<int()>& body)
{
    return inChild(
        [limit] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit files{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &files);
        },
        body);
}

// For a program about to be started (a QProcess child modifier): it will run
// bound by file permissions.
inline void dropPermissionOverridesForExec()
{
    for (int cap : kPermissionOverrides)
        ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
}

} // namespace StoreFaults
