#include "lock/security/MasterPasswordChange.h"

#include "core/Sarvex.h"
#include "core/model/Logimage.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "core/model/Setting.h"
#include "platform/store/ManagedObjectContext.h"

#include <algorithm>
#include <iterator>

using platform::ManagedObject;

namespace {

// The open editors' drafts too: they are saved later under the new password.
template <class T>
std::vector<std::shared_ptr<ManagedObject>> everyRow(const platform::ManagedObjectContext& context)
{
    auto rows = context.fetch<T>();
    auto drafts = context.drafts<T>();
    std::vector<std::shared_ptr<ManagedObject>> out;
    out.reserve(rows.size() + drafts.size());
    out.insert(out.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    out.insert(out.end(), std::make_move_iterator(drafts.begin()), std::make_move_iterator(drafts.end()));
    return out;
}

// The value under the new password, or a null variant when the stored value
// is absent or does not decrypt under the old one.
QVariant reencryptedText(const QVariant& stored, const QString& from, const QString& to)
{
    if (stored.isNull())
        return {};
    const auto plain = Sarvex::decrypt(stored.toString(), from);
    if (!plain)
        return {};
    return Sarvex::encrypt(*plain, to);
}

// Pictures in clear at once: enough to fill the cipher's lanes twice over.
constexpr size_t picturesAtOnce = 16;

} // namespace

MasterPasswordChange::MasterPasswordChange(platform::ManagedObjectContext& context,
                                           const std::shared_ptr<Setting>& setting, const QString& oldPassword,
                                           const QString& newPassword, const QString& hint)
    : m_context(context)
    , m_oldPassword(oldPassword)
    , m_newPassword(newPassword)
{
    // Every row, tombstones and the editors' drafts included.
    const auto fields = everyRow<Logproperty>(context);
    const auto pictures = everyRow<Logimage>(context);
    const auto items = everyRow<Logitem>(context);
    m_rewrites.reserve(fields.size() + pictures.size() + 2 * items.size() + 3);
    collect(fields, Logproperty::PropertyValue, false);
    collect(pictures, Logimage::Image, true);
    collect(items, Logitem::ItemValue, false);
    collect(items, Logitem::ItemNote, false);
    if (setting)
        collect({setting}, Setting::String1, false);
    reencryptAll();
    if (setting) {
        m_rewrites.push_back({setting, Setting::TarnelwordAttr, setting->value(Setting::TarnelwordAttr),
                              Sarvex::encrypt(newPassword, newPassword)});
        m_rewrites.push_back(
            {setting, Setting::Hint, setting->value(Setting::Hint), hint.isNull() ? QStringLiteral("") : hint});
    }
}

void MasterPasswordChange::collect(const std::vector<std::shared_ptr<ManagedObject>>& rows, int attribute,
                                   bool isData)
{
    for (const auto& row : rows)
        m_rewrites.push_back({row, attribute, row->value(attribute), {}, isData});
}

void MasterPasswordChange::reencryptAll()
{
    // Pictures are encrypted a few at a time, side by side.
    std::vector<Rewrite*> pictures;
    std::vector<QByteArray> plains;
    auto encryptPictures = [&] {
        auto ciphers = Sarvex::data_encrypt_each(std::move(plains), m_newPassword);
        for (size_t i = 0; i < pictures.size(); ++i)
            if (ciphers[i])
                pictures[i]->after = std::move(*ciphers[i]);
        pictures.clear();
        plains.clear();
    };
    for (auto& rewrite : m_rewrites) {
        if (!rewrite.isData) {
            rewrite.after = reencryptedText(rewrite.before, m_oldPassword, m_newPassword);
            continue;
        }
        auto plain = rewrite.before.isNull() ? std::nullopt
                                             : Sarvex::data_decrypt(rewrite.before.toByteArray(), m_oldPassword);
        if (!plain)
            continue;
        pictures.push_back(&rewrite);
        plains.push_back(std::move(*plain));
        if (plains.size() == picturesAtOnce)
            encryptPictures();
    }
    encryptPictures();
    // What does not decrypt stays exactly as it is.
    std::erase_if(m_rewrites, [](const Rewrite& rewrite) { return rewrite.after.isNull(); });
}

void MasterPasswordChange::apply()
{
    for (const auto& rewrite : m_rewrites)
        rewrite.row->setValue(rewrite.attribute, rewrite.after);
}

bool MasterPasswordChange::commit(QString* error)
{
    if (m_context.performChange([this] { apply(); }, error))
        return true;
    // The change undoes the stored rows; the editors' drafts are not part
    // of it and get their values back here.
    for (const auto& rewrite : m_rewrites) {
        if (rewrite.row->isDraft())
            rewrite.row->setValue(rewrite.attribute, rewrite.before);
    }
    return false;
}
