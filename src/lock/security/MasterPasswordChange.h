#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace platform {
class ManagedObject;
class ManagedObjectContext;
}
class Setting;

// A change of the master password over one store context: every item name
// and note, field value, picture and the stored passcode re-encrypted from
// the old password to the new one, with the verifier and the hint replaced.
// A value that does not decrypt under the old password is kept as it is.
// Making the change reads the rows and writes nothing.
class MasterPasswordChange
{
public:
    MasterPasswordChange(platform::ManagedObjectContext& context, const std::shared_ptr<Setting>& setting,
                         const QString& oldPassword, const QString& newPassword, const QString& hint);

    // Writes every new value as one change. When it cannot be saved the
    // rows get back the values they held, nothing is left pending, and the
    // result is false with the reason in error.
    bool commit(QString* error = nullptr);

    // Values that will be rewritten, the verifier and the hint included.
    int rewriteCount() const { return int(m_rewrites.size()); }

private:
    struct Rewrite
    {
        std::shared_ptr<platform::ManagedObject> row;
        int attribute;
        QVariant before;
        QVariant after;
        bool isData = false;
    };

    void collect(const std::vector<std::shared_ptr<platform::ManagedObject>>& rows, int attribute, bool isData);
    void reencryptAll();
    void apply();

    platform::ManagedObjectContext& m_context;
    QString m_oldPassword;
    QString m_newPassword;
    std::vector<Rewrite> m_rewrites;
};
