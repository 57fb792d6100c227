#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <type_traits>

namespace engine {

/// An array filled anew each frame that keeps, past its end, what it held the frame before, so that a run which would
/// be written again as it was can be taken back as it stands. It allocates only when it holds more than ever before,
/// and leaves what it grows into unwritten.
template <typename T>
class FrameArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    /// Empties it, or all but the first `size`. What it held stays behind the end, for Keep().
    void Clear(size_t size = 0) { m_Size = std::min(size, m_Size); }

    /// Room for `count` more at the end, holding whatever lay there.
    T* Grow(size_t count) {
        const size_t end = m_Size + count;
        if (end > m_Capacity) Reserve(std::max(end, 2 * m_Capacity));
        T* const at = m_Memory.get() + m_Size;
        m_Size = end;
        m_Written = std::max(m_Written, end);
        return at;
    }
    void Add(const T& value) { *Grow(1) = value; }
    void Add(std::span<const T> values) { std::copy(values.begin(), values.end(), Grow(values.size())); }

    /// Takes the next `count` back as they lay; false, changing nothing, if it never held that many.
    bool Keep(size_t count) {
        if (m_Size + count > m_Written) return false;
        m_Size += count;
        return true;
    }

    size_t Size() const { return m_Size; }
    T* Data() { return m_Memory.get(); }
    std::span<const T> All() const { return {m_Memory.get(), m_Size}; }

private:
    void Reserve(size_t capacity) {
        auto memory = std::make_unique_for_overwrite<T[]>(capacity);
        std::copy_n(m_Memory.get(), m_Written, memory.get());
        m_Memory = std::move(memory);
        m_Capacity = capacity;
    }

    std::unique_ptr<T[]> m_Memory;
    size_t m_Capacity = 0;
    size_t m_Size = 0;
    /// How far it has ever been written.
    size_t m_Written = 0;
};

}  // namespace engine
