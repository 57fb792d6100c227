#pragma once

#include <algorithm>
#include <span>
#include <type_traits>
#include <vector>

namespace engine {

/// An array filled anew each frame that keeps, past its end, what it held the frame before, so that a run which would
/// be written again as it was can be taken back as it stands. It allocates only when it holds more than ever before.
template <typename T>
class FrameArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    /// Empties it. What it held stays behind the end, for Keep().
    void Clear() { m_Size = 0; }

    /// Room for `count` more at the end, holding whatever lay there.
    T* Grow(size_t count) {
        const size_t end = m_Size + count;
        if (end > m_Memory.size()) m_Memory.resize(std::max(end, 2 * m_Memory.size()));
        T* const at = m_Memory.data() + m_Size;
        m_Size = end;
        return at;
    }
    void Add(const T& value) { *Grow(1) = value; }
    void Add(std::span<const T> values) { std::copy(values.begin(), values.end(), Grow(values.size())); }

    /// Takes the next `count` back as they lay; false, changing nothing, if it never held that many.
    bool Keep(size_t count) {
        if (m_Size + count > m_Memory.size()) return false;
        m_Size += count;
        return true;
    }

    size_t Size() const { return m_Size; }
    T* Data() { return m_Memory.data(); }
    std::span<const T> All() const { return {m_Memory.data(), m_Size}; }

private:
    std::vector<T> m_Memory;
    size_t m_Size = 0;
};

}  // namespace engine
