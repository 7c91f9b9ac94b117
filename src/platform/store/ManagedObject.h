#pragma once

#include "platform/store/EntityDescription.h"
#include "platform/store/SmallVector.h"

#include <QByteArray>
#include <QDateTime>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

namespace platform {

class ManagedObjectContext;

// A row's values in attribute order, and its to-one links by relation: the
// item tables' rows hold theirs inside the row object.
using RowValues = SmallVector<QVariant, 15>;
using RowLinks = SmallVector<qint64, 2>;

// The text a value holds, in place; null when it holds no text.
inline const QString* heldText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString ? static_cast<const QString*>(value.constData()) : nullptr;
}

// The bytes a value holds, in place; null when it holds no bytes.
inline const QByteArray* heldData(const QVariant& value)
{
    return value.typeId() == QMetaType::QByteArray ? static_cast<const QByteArray*>(value.constData()) : nullptr;
}

class DraftSet;

// One row of the store. Screens hold it through a shared pointer: once the
// row is deleted and saved, rolled back out of existence or erased, the
// handle stays valid and reads as empty. A draft is a row of an editor's
// draft set that the context does not hold yet (see DraftSet).
class ManagedObject : public std::enable_shared_from_this<ManagedObject>
{
public:
    enum class State { Draft, Inserted, Saved, Gone };

    virtual ~ManagedObject() = default;

    // A handle on this row, sharing the count of the handles that hold it.
    template <class T>
    std::shared_ptr<T> handle()
    {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    const EntityDescription& entity() const { return *m_entity; }
    qint64 rowId() const { return m_rowId; }
    State state() const { return m_state; }
    bool isGone() const { return m_state == State::Gone; }
    bool isDeleted() const { return m_deleted; }
    bool isDraft() const { return m_state == State::Draft; }
    bool hasChanges() const;
    ManagedObjectContext* context() const { return m_context; }

    QVariant value(int attribute) const;
    void setValue(int attribute, const QVariant& value);
    QVariant value(const QString& attribute) const;
    void setValue(const QString& attribute, const QVariant& value);

    // Asks the processor for the row's state and the attribute's value ahead
    // of a read: a walk over many rows keeps their memory on its way.
    void prefetchValue(int attribute) const
    {
        __builtin_prefetch(&m_state);
        m_values.prefetch(attribute);
    }

    // The same for the whole row, for a walk that may read any of it.
    void prefetchRow() const
    {
        const char* at = reinterpret_cast<const char*>(this);
        for (size_t offset = 0; offset < sizeof(ManagedObject); offset += 64)
            __builtin_prefetch(at + offset);
    }

    // The same for what making a handle on the row reads and writes: the
    // row's reference to its count of handles, and the count, which a row
    // made with its count sits just after.
    void prefetchHandle() const
    {
        const char* at = reinterpret_cast<const char*>(this);
        __builtin_prefetch(at - 16, 1);
        __builtin_prefetch(at, 1);
    }

    QString textValue(int attribute) const;
    qint64 numberValue(int attribute) const;
    QDateTime dateValue(int attribute) const;
    QByteArray dataValue(int attribute) const;

    std::shared_ptr<ManagedObject> toOne(int relation) const;
    void setToOne(int relation, const std::shared_ptr<ManagedObject>& partner);
    std::vector<std::shared_ptr<ManagedObject>> toMany(int relation) const;

protected:
    ManagedObject() = default;

    template <class T>
    std::shared_ptr<T> toOneAs(int relation) const
    {
        return std::static_pointer_cast<T>(toOne(relation));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> toManyAs(int relation) const
    {
        std::vector<std::shared_ptr<T>> out;
        for (auto& o : toMany(relation))
            out.push_back(std::static_pointer_cast<T>(o));
        return out;
    }

private:
    friend class ManagedObjectContext;
    // Keeps what the saved row held before it changed: its links whole at
    // the first change, and a value (unless attribute is -1) at its own.
    void keepSavedState(int attribute = -1);
    const QVariant* slot(int attribute) const;

    friend class SqliteStore;
    friend class RowWriter;
    friend class ValueOverwriter;
    friend class DraftSet;

    const EntityDescription* m_entity = nullptr;
    int m_entityIndex = -1;
    int m_pendingAt = -1; // place in the context's pending rows, -1 when not pending
    ManagedObjectContext* m_context = nullptr;
    DraftSet* m_draftSet = nullptr; // while a draft, and while adopted until the save
    qint64 m_rowId = 0;
    State m_state = State::Inserted;
    bool m_deleted = false;
    bool m_changed = false;
    bool m_hasSnapshot = false; // saved values kept apart only once changed
    RowValues m_values;
    std::vector<std::pair<int, QVariant>> m_savedValues; // attribute, saved value
    RowLinks m_links;
    RowLinks m_savedLinks;
};

} // namespace platform
