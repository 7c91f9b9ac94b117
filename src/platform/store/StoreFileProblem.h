#pragma once

#include <QString>

namespace platform {

// What a failure to open the store file comes down to, said so that a person
// can act on it: a folder or file that cannot be written, a damaged file, a
// file that is no store. The engine's own message follows in brackets.
namespace StoreFileProblem {

// code: SQLite's extended result code of the failing call; SQLITE_OK when
// the store refused the file itself, whose message then stands as it is.
QString describe(const QString& storePath, int code, const QString& message);

} // namespace StoreFileProblem

} // namespace platform
