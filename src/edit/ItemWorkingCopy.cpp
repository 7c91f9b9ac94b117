/*
 * Keeps an editor's list of fields and pictures as drafts. load fills the list, the editing
 * methods change it in place, and a save reads entries, removedTracked and isChanged before it
 * calls discard. List order is the only order kept during editing; order numbers are written by
 * the save. Values are decrypted on each read and encrypted on each write with the session's
 * password, so no clear text is stored in the members.
 */
#include "edit/ItemWorkingCopy.h"

#include "core/AppCore.h"
#include "core/DeletionRule.h"
#include "core/Sarvex.h"
#include "core/model/Logimage.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "edit/MediumDate.h"
#include "platform/app/Clock.h"
#include "core/model/FieldTypes.h"

#include <QBuffer>

#include <algorithm>

namespace {

constexpr int kJpegQuality = 10; // of 100: the stored quality 0.1

qint64 orderNumOf(const ItemEntry& entry)
{
    if (auto field = ItemWorkingCopy::asField(entry))
        return field->orderNum();
    if (auto image = ItemWorkingCopy::asImage(entry))
        return image->orderNum();
    return 0;
}

} // namespace

ItemWorkingCopy::ItemWorkingCopy(AppCore& core)
    : m_core(core)
{
}

ItemWorkingCopy::~ItemWorkingCopy() = default;

platform::DraftSet& ItemWorkingCopy::drafts()
{
    // Made on first use, then kept: discard empties the set but does not replace it.
    if (!m_drafts)
        m_drafts = std::make_unique<platform::DraftSet>(*m_core.store().managedObjectContext());
    return *m_drafts;
}

void ItemWorkingCopy::discard()
{
    if (m_drafts)
        m_drafts->clear();
    m_entries.clear();
    m_removed.clear();
    m_changed.clear();
}

void ItemWorkingCopy::load(const std::shared_ptr<Logitem>& item, const std::shared_ptr<Category_Plinvo>& category)
{
    discard();
    // A named variable, so the capture lasts until load returns and spans every fetch below; an
    // unnamed temporary would end on this line.
    platform::DraftSet::Capture capture(drafts());
    if (item) {
        for (const auto& field : m_core.items().doGetLogPropertyByLogItem(item, true))
            m_entries.push_back(field);
        for (const auto& image : m_core.items().doGetImagePropertyByLogItem(item, true))
            m_entries.push_back(image);
        // Fields were pushed first and the sort is stable, so fields 0 and 2 with pictures 1 and 2
        // give field 0, picture 1, field 2, picture 2.
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const ItemEntry& a, const ItemEntry& b) { return orderNumOf(a) < orderNumOf(b); });
    } else if (category) {
        for (const auto& field : m_core.defaultWebHelper().setLogpropertyData(category))
            m_entries.push_back(field);
    }
}

ItemEntry ItemWorkingCopy::entryAt(int index) const
{
    // Any index is accepted, including the -1 of indexOf; outside the list the result is null.
    return index >= 0 && index < count() ? m_entries[index] : nullptr;
}

int ItemWorkingCopy::indexOf(const ItemEntry& entry) const
{
    // Compares pointers, not uuids: another object for the same row is not found.
    const auto it = std::find(m_entries.begin(), m_entries.end(), entry);
    return it == m_entries.end() ? -1 : int(it - m_entries.begin());
}

std::shared_ptr<Logproperty> ItemWorkingCopy::asField(const ItemEntry& entry)
{
    return std::dynamic_pointer_cast<Logproperty>(entry);
}

std::shared_ptr<Logimage> ItemWorkingCopy::asImage(const ItemEntry& entry)
{
    return std::dynamic_pointer_cast<Logimage>(entry);
}

std::optional<QString> ItemWorkingCopy::plainValue(const ItemEntry& entry) const
{
    // A null value means absent and gives none, before any decryption is tried.
    auto field = asField(entry);
    if (!field || field->propertyValue().isNull())
        return std::nullopt;
    return Sarvex::decrypt(field->propertyValue(), m_core.session().Tarnel());
}

QImage ItemWorkingCopy::picture(const ItemEntry& entry) const
{
    auto image = asImage(entry);
    if (!image)
        return {};
    const auto bytes = Sarvex::data_decrypt(image->image(), m_core.session().Tarnel());
    return bytes ? QImage::fromData(*bytes) : QImage();
}

bool ItemWorkingCopy::changeValue(const ItemEntry& entry, const QString& text)
{
    auto field = asField(entry);
    // The comparison is in clear text, so retyping the same value leaves the change time alone. An
    // absent or undecryptable value equals no text, so even "" counts as a change; a null text is
    // refused. Going from "A" to "B" and back still leaves the entry marked as changed.
    if (!field || text.isNull() || plainValue(entry) == text)
        return false;
    field->setPropertyValue(Sarvex::encrypt(text, m_core.session().Tarnel()));
    DeletionRule::stampIfTracked(*field);
    m_changed.insert(entry);
    return true;
}

std::shared_ptr<Logproperty> ItemWorkingCopy::addField(const QString& name, int fieldType)
{
    auto field = drafts().insert<Logproperty>();
    field->setUuid(StoreStack::getAppUuid());
    field->setFieldType(fieldType);
    field->setIsShowOut(1);
    field->setPropertyName(name);
    // Other field types start without a value, so plainValue gives none for them until changeValue
    // is called.
    if (fieldType == kDateField)
        field->setPropertyValue(
            Sarvex::encrypt(MediumDate::text(platform::Clock::now().toLocalTime().date()), m_core.session().Tarnel()));
    m_entries.push_back(field);
    return field;
}

std::shared_ptr<Logimage> ItemWorkingCopy::addPicture(const QImage& image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "JPG", kJpegQuality))
        return nullptr;
    // Encoding and encryption both come before the insert, so a failure leaves no draft behind.
    const auto cipher = Sarvex::data_encrypt(jpeg, m_core.session().Tarnel());
    if (!cipher)
        return nullptr;
    auto picture = drafts().insert<Logimage>();
    picture->setUuid(StoreStack::getAppUuid());
    picture->setStatus(0);
    picture->setImage(*cipher);
    m_entries.push_back(picture);
    return picture;
}

void ItemWorkingCopy::remove(const ItemEntry& entry)
{
    const int index = indexOf(entry);
    if (index < 0)
        return;
    m_entries.erase(m_entries.begin() + index);
    // An entry the sync has not seen needs no tombstone: its draft is dropped, and the save
    // deletes its stored row with the other live ones.
    if (DeletionRule::isTracked(*entry)) {
        DeletionRule::makeTombstone(*entry);
        if (auto image = asImage(entry))
            image->setImage(QByteArray());
        m_removed.push_back(entry);
    } else {
        drafts().drop(entry);
    }
}

bool ItemWorkingCopy::move(int from, int to)
{
    if (from < 0 || to < 0 || from >= count() || to >= count() || from == to)
        return false;
    // Copied out before the erase shifts the list. to is the final position: with A, B, C, D,
    // move(0, 2) gives B, C, A, D.
    const ItemEntry entry = m_entries[from];
    m_entries.erase(m_entries.begin() + from);
    m_entries.insert(m_entries.begin() + to, entry);
    return true;
}
