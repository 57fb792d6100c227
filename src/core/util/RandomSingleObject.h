#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "base/Log.h"
#include "core/util/RandomHelper.h"
#include "engine/scene/World.h"

namespace Kavri {

/// Draws that do not repeat. A list is known by its address, so Remove it before it dies; its items are copied when
/// it is first seen. Drawing from an empty list throws std::out_of_range.
template <class T>
class RandomSingleObject {
public:
    using List = std::vector<T>;

    /// Takes an item out of the list's bag, which fills again once it is empty.
    static T GetRandomSingle(const List& list) {
        Entry& entry = Register(list);
        if (entry.bag.empty()) entry.bag = entry.items;
        entry.hasBag = true;
        T item = Draw(entry.bag);
        EraseFirst(entry.bag, item);
        return item;
    }

    /// No item comes twice, even where the bag runs out part of the way.
    static List GetRandomList(int count, const List& list) {
        List picks;
        bool refilled = false;
        while (std::ssize(picks) < count) {
            if (refilled) {
                picks.push_back(GetRandomException(picks, list));
                RemoveInTemp(list, picks.back());
                continue;
            }
            picks.push_back(GetRandomSingle(list));
            refilled = CheckIsLastObjInPool(list);
            if (refilled) ManualReFill(list);
        }
        return picks;
    }

    static T GetRandomException(const List& excluded, List list) {
        std::erase_if(list, [&](const T& item) { return std::ranges::count(excluded, item) > 0; });
        return Draw(list);
    }

    static void RemoveInTemp(const List& list, const T& item) {
        Entry* entry = Find(list);
        if (!entry) return base::LogInfo("khong co list nay trong danh sach quan ly");
        EraseFirst(entry->bag, item);
    }

    static void AddObjectToTempList(const T& item, const List& list) {
        Entry& entry = Register(list);
        if (!entry.hasBag) return base::LogInfo("list not remain");
        entry.bag.push_back(item);
    }

    static bool CheckIsLastObjInPool(const List& list) {
        const Entry* entry = Find(list);
        return entry && entry->bag.empty();
    }

    static void ManualReFill(const List& list) {
        if (Entry* entry = Find(list)) {
            entry->bag = entry->items;
            entry->hasBag = true;
        }
    }

    /// One of the items that have been drawn the fewest times.
    static T GetRandom(const List& list) {
        Register(list);
        return GetRandomRemainOnDic(list);
    }

    static T GetRandomRemainOnDic(const List& list) {
        Entry& entry = Entries().at(&list);
        const auto fewest = std::ranges::min_element(entry.countUsed);
        std::vector<size_t> candidates;
        for (size_t index = 0; index < entry.items.size(); ++index) {
            if (entry.countUsed[index] == *fewest) candidates.push_back(index);
        }
        const size_t pick = RandomUtils::Sample(candidates);
        ++entry.countUsed[pick];
        return entry.items[pick];
    }

    static void Remove(const List& list) { Entries().erase(&list); }
    static void FreeDictionary() { Entries().clear(); }

private:
    struct Entry {
        List items;
        List bag;
        bool hasBag = false;
        std::vector<int> countUsed;
    };

    static std::map<const List*, Entry>& Entries() { return engine::PerWorld<std::map<const List*, Entry>>(); }

    static Entry* Find(const List& list) {
        const auto found = Entries().find(&list);
        return found == Entries().end() ? nullptr : &found->second;
    }

    static Entry& Register(const List& list) {
        if (Entry* entry = Find(list)) return *entry;
        return Entries()[&list] = {.items = list, .countUsed = std::vector<int>(list.size())};
    }

    static T Draw(const List& list) { return RandomUtils::Sample(list); }

    static void EraseFirst(List& list, const T& item) {
        if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
    }
};

}  // namespace Kavri
