#pragma once

#include <memory>
#include <vector>

#include "base/Guarded.h"
#include "engine/scene/Ref.h"

namespace engine {

/// A list of listeners, called in the order in which they subscribed. A subscription ends with its owner. The list may
/// change while it is being walked; a listener added meanwhile hears the next emission.
template <class... Args>
class Subject {
public:
    using Listener = std::function<void(Args...)>;
    using Subscription = uint64_t;

    Subscription Subscribe(Owner owner, Listener listener) {
        Prune();
        m_Entries.push_back(std::make_unique<Entry>(Entry{owner, std::move(listener), ++m_LastSubscription}));
        return m_LastSubscription;
    }

    void Cancel(Subscription subscription) {
        EndIf([&](const Entry& entry) { return entry.subscription == subscription; });
    }
    void Unsubscribe(Owner owner) {
        EndIf([&](const Entry& entry) { return entry.owner == owner; });
    }
    void Clear() {
        EndIf([](const Entry&) { return true; });
    }

    void Emit(Args... args) {
        ++m_Depth;
        for (size_t i = 0, count = m_Entries.size(); i < count; ++i) {
            const Entry& entry = *m_Entries[i];
            if (entry.owner.IsAlive() && entry.listener) Guarded([&] { entry.listener(args...); });
        }
        --m_Depth;
    }

private:
    struct Entry {
        Owner owner;
        Listener listener;
        Subscription subscription;
    };

    template <class Predicate>
    void EndIf(Predicate ends) {
        for (const auto& entry : m_Entries) {
            if (ends(*entry)) entry->owner = nullptr;
        }
        Prune();
    }

    void Prune() {
        if (m_Depth == 0) std::erase_if(m_Entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
    }

    std::vector<std::unique_ptr<Entry>> m_Entries;
    Subscription m_LastSubscription = 0;
    int m_Depth = 0;
};

}  // namespace engine
