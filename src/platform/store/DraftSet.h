#pragma once

#include "platform/store/ManagedObject.h"

#include <QString>

#include <memory>
#include <vector>

namespace platform {

class ManagedObjectContext;

// The drafts of one editor: rows of the model's entities that the context
// does not hold yet. Fetches, children and row-id look-ups of the context do
// not see them and no save writes them, so another screen's save, a sync pass
// or a sweep of ownerless rows leaves them alone. adopt() hands a draft to the
// context as a pending insert that the next save writes; a rollback before
// that save gives it back to the set with the values it had when adopted.
// Dropping a draft, or the whole set (clear, or the set going), makes its
// handles read as empty.
class DraftSet
{
public:
    explicit DraftSet(ManagedObjectContext& context);
    ~DraftSet();
    DraftSet(const DraftSet&) = delete;
    DraftSet& operator=(const DraftSet&) = delete;

    // None once the context has gone.
    ManagedObjectContext* context() const { return m_context; }

    std::shared_ptr<ManagedObject> insertObject(const QString& entity);
    template <class T>
    std::shared_ptr<T> insert()
    {
        return std::static_pointer_cast<T>(insertObject(T::entityName()));
    }

    const std::vector<std::shared_ptr<ManagedObject>>& objects() const { return m_drafts; }
    bool contains(const ManagedObject* object) const;
    void drop(const std::shared_ptr<ManagedObject>& draft);
    void clear();
    // Hands a draft of this set to the context; false for anything else.
    bool adopt(const std::shared_ptr<ManagedObject>& draft);

    // While one lives, every insert into the context lands in the set as a
    // draft, so that code written for the context makes drafts.
    class Capture
    {
    public:
        explicit Capture(DraftSet& set);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

    private:
        DraftSet& m_set;
        DraftSet* m_previous;
    };

private:
    friend class ManagedObjectContext;
    static void makeGone(ManagedObject& object);

    ManagedObjectContext* m_context;
    std::vector<std::shared_ptr<ManagedObject>> m_drafts;
};

} // namespace platform
