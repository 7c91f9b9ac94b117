/*
 * Each set() notes the variable's current state before changing it, and the destructor undoes the
 * changes.
 */
#pragma once

#include <QByteArray>

#include <optional>
#include <utility>
#include <vector>

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment
{
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    ~ScopedEnvironment()
    {
        // Newest first: if A was 1 and is set to 2, then 3, undoing gives 2, then 1.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                qputenv(it->first, *it->second);
            else
                qunsetenv(it->first);
        }
    }

    void set(const char* name, const QByteArray& value)
    {
        // An unset variable is saved as nullopt, apart from an empty one. Only the name's pointer
        // is kept, so it must outlive this object.
        m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv(name, value);
    }

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_saved;
};
