// Answers about a component's concrete type, kept once found.
#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

/// Whether each concrete type is of one kind, remembered by its type: dynamic_cast compares type names as text, which a
/// search through a large tree feels. One for each kind and thread.
class TypeAnswers {
public:
    template <class Ask>
    bool Answer(const std::type_info& type, Ask ask) {
        if (m_Entries.empty()) m_Entries.resize(kFirstSize);
        for (size_t slot = SlotOf(type);; slot = (slot + 1) & (m_Entries.size() - 1)) {
            Entry& entry = m_Entries[slot];
            if (entry.type == &type) return entry.answer;
            if (entry.type) continue;
            const bool answer = ask();
            entry = {&type, answer};
            if (++m_Count * 2 > m_Entries.size()) Grow();
            return answer;
        }
    }

private:
    struct Entry {
        const std::type_info* type = nullptr;
        bool answer = false;
    };
    static constexpr size_t kFirstSize = 32;

    size_t SlotOf(const std::type_info& type) const {
        constexpr uint64_t kSpread = 0x9E3779B97F4A7C15u;
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(&type) >> 4) * kSpread >> 32) & (m_Entries.size() - 1);
    }

    void Grow() {
        std::vector<Entry> old(m_Entries.size() * 2);
        old.swap(m_Entries);
        for (const Entry& entry : old) {
            if (!entry.type) continue;
            size_t slot = SlotOf(*entry.type);
            while (m_Entries[slot].type) slot = (slot + 1) & (m_Entries.size() - 1);
            m_Entries[slot] = entry;
        }
    }

    std::vector<Entry> m_Entries;
    size_t m_Count = 0;
};

}  // namespace engine
