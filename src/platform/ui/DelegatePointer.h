#pragma once

#include <QObject>
#include <QPointer>

namespace platform {

// A non-owning pointer to a delegate interface. When the delegate is also a
// QObject (a screen), the pointer reads as null once that object is gone, so
// a view never calls into a deleted screen.
template <typename T>
class DelegatePointer
{
public:
    DelegatePointer() = default;
    DelegatePointer(T* delegate) { *this = delegate; } // NOLINT: plain assignment reads best

    DelegatePointer& operator=(T* delegate)
    {
        m_delegate = delegate;
        m_guard = dynamic_cast<QObject*>(delegate);
        m_guarded = !m_guard.isNull();
        return *this;
    }

    T* get() const { return (m_guarded && m_guard.isNull()) ? nullptr : m_delegate; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_delegate = nullptr;
    QPointer<QObject> m_guard;
    bool m_guarded = false;
};

} // namespace platform
