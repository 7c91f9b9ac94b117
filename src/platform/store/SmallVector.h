#pragma once

#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>

namespace platform {

// A vector whose first N elements live inside it: a row's values sit next
// to the row itself, one allocation and one stretch of memory. Unlike
// std::vector, emplace_back() and assign() take no element of the vector
// itself: they may move or destroy the elements before using the argument.
template <class T, int N>
class SmallVector
{
public:
    SmallVector() = default;
    SmallVector(const SmallVector& other) { append(other); }
    SmallVector(SmallVector&& other) noexcept { take(other); }
    ~SmallVector() { release(); }

    SmallVector& operator=(const SmallVector& other)
    {
        if (this != &other) {
            clear();
            append(other);
        }
        return *this;
    }
    SmallVector& operator=(SmallVector&& other) noexcept
    {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }

    // Asks the processor for the header and for where element i sits while
    // the elements are inline, loading nothing: a hint, never a read.
    void prefetch(int i) const
    {
        __builtin_prefetch(&m_data);
        if (i >= 0 && i < N)
            __builtin_prefetch(m_inline + sizeof(T) * size_t(i));
    }

    int size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T& operator[](int i) { return m_data[i]; }
    const T& operator[](int i) const { return m_data[i]; }
    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }

    void reserve(int capacity)
    {
        if (capacity > m_capacity)
            grow(capacity);
    }
    template <class... Args>
    T& emplace_back(Args&&... args)
    {
        if (m_size == m_capacity)
            grow(2 * m_capacity);
        T* made = new (m_data + m_size) T(std::forward<Args>(args)...);
        ++m_size;
        return *made;
    }
    void resize(int size)
    {
        reserve(size);
        while (m_size < size)
            emplace_back();
        while (m_size > size)
            m_data[--m_size].~T();
    }
    void assign(int size, const T& value)
    {
        clear();
        reserve(size);
        while (m_size < size)
            emplace_back(value);
    }
    void clear() { resize(0); }

private:
    T* inlineData() { return reinterpret_cast<T*>(m_inline); }

    void append(const SmallVector& other)
    {
        reserve(m_size + other.m_size);
        for (const T& value : other)
            emplace_back(value);
    }
    // Elements in the other's own storage are moved; a heap block is taken.
    void take(SmallVector& other)
    {
        if (other.m_data == other.inlineData()) {
            for (T& value : other)
                emplace_back(std::move(value));
            other.clear();
            return;
        }
        m_data = std::exchange(other.m_data, other.inlineData());
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, N);
    }
    void grow(int capacity)
    {
        capacity = std::max(capacity, 1);
        T* fresh = static_cast<T*>(::operator new(sizeof(T) * size_t(capacity)));
        for (int i = 0; i < m_size; ++i) {
            new (fresh + i) T(std::move(m_data[i]));
            m_data[i].~T();
        }
        if (m_data != inlineData())
            ::operator delete(m_data);
        m_data = fresh;
        m_capacity = capacity;
    }
    // Destroys the elements and frees a heap block: empty, in own storage.
    void release()
    {
        clear();
        if (m_data != inlineData())
            ::operator delete(m_data);
        m_data = inlineData();
        m_capacity = N;
    }

    // The header first: reaching an element touches the element's own
    // memory and the header beside whatever precedes the vector, not a line
    // past the whole inline storage.
    T* m_data = inlineData();
    int m_size = 0;
    int m_capacity = N;
    alignas(T) unsigned char m_inline[sizeof(T) * N];
};

} // namespace platform
