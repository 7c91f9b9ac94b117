#pragma once

#include <QString>

#include <sqlite3.h>

#include <gtest/gtest.h>

// Runs SQL on a store file through a connection of its own, the way another
// process would: to refuse writes with a trigger, or to look at the file.
inline void execSql(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}
