// Queries on lists. Those that need an item throw std::out_of_range on an empty list.
#pragma once

#include <algorithm>
#include <iterator>
#include <map>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace Kavri::SequenceHelper {

/// -1 when no item is accepted.
template <class T, class Predicate>
int FindIndex(const std::vector<T>& items, Predicate predicate) {
    const auto found = std::find_if(items.begin(), items.end(), predicate);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// The pointer refers into the caller's list, so it lasts only until that list is destroyed or
// moves its items. It is null when nothing is accepted.
template <class T, class Predicate>
const T* Find(const std::vector<T>& items, Predicate predicate) {
    const int index = FindIndex(items, predicate);
    return index < 0 ? nullptr : &items[index];
}

// Compares one by one with operator==, so the cost grows with the list; AddOnce pays it on each
// call.
template <class T>
bool Contains(const std::vector<T>& items, const T& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

/// False if the list held it already.
template <class T>
bool AddOnce(std::vector<T>& items, const T& item) {
    if (Contains(items, item)) return false;
    items.push_back(item);
    return true;
}

// False for an empty list.
template <class T, class Predicate>
bool Any(const std::vector<T>& items, Predicate predicate) {
    return std::any_of(items.begin(), items.end(), predicate);
}

// True for an empty list, as nothing contradicts the predicate.
template <class T, class Predicate>
bool All(const std::vector<T>& items, Predicate predicate) {
    return std::all_of(items.begin(), items.end(), predicate);
}

template <class T>
const T& First(const std::vector<T>& items) {
    return items.at(0);
}

template <class T>
const T& Last(const std::vector<T>& items) {
    // On an empty list size() - 1 wraps to the largest size_t, which at() rejects with the
    // exception.
    return items.at(items.size() - 1);
}

template <class T, class Action>
void Foreach(const std::vector<T>& items, Action action) {
    for (const T& item : items) action(item);
}

// Runs from first to last, calling the accumulator with the running value and then the item. The
// result has the seed's type, so an int seed cuts fractions off at every step.
template <class T, class Seed, class Accumulator>
Seed Aggregate(const std::vector<T>& items, Seed seed, Accumulator accumulator) {
    return std::accumulate(items.begin(), items.end(), std::move(seed), accumulator);
}

/// The largest selected value, not its item.
template <class T, class Selector>
auto Max(const std::vector<T>& items, Selector selector) {
    // Starting from the first item makes an empty list throw instead of yielding an invented
    // value. That item is selected twice, so the selector should give the same answer each time.
    return Aggregate(items, selector(First(items)),
                     [&](auto best, const T& item) { return std::max(best, selector(item)); });
}

template <class T, class Selector>
auto Min(const std::vector<T>& items, Selector selector) {
    // Works as Max does, including the exception on an empty list.
    return Aggregate(items, selector(First(items)),
                     [&](auto best, const T& item) { return std::min(best, selector(item)); });
}

// The running sum is a float even when the selector returns integers, so large totals lose
// precision. An empty list gives 0.
template <class T, class Selector>
float Sum(const std::vector<T>& items, Selector selector) {
    return Aggregate(items, 0.0f, [&](float sum, const T& item) { return sum + selector(item); });
}

/// In place, for short lists. Items with equal keys may change order.
template <class T, class Selector>
std::vector<T>& OrderBy(std::vector<T>& items, Selector selector) {
    // After each outer round, place i holds the smallest remaining key: 3, 1, 2 becomes 1, 3, 2
    // and then 1, 2, 3. The selector runs twice per comparison, so it should be cheap.
    for (size_t i = 0; i < items.size(); ++i) {
        for (size_t j = i + 1; j < items.size(); ++j) {
            if (selector(items[i]) > selector(items[j])) std::swap(items[i], items[j]);
        }
    }
    return items;
}

// These fill a container that the caller can reuse, emptying it first.

template <class T, class Result, class Selector>
std::vector<Result>& Select(const std::vector<T>& items, std::vector<Result>& results, Selector selector) {
    // Must not be the list being read, as clearing it would empty the source.
    results.clear();
    std::transform(items.begin(), items.end(), std::back_inserter(results), selector);
    return results;
}

// Copies the accepted items in their original order; as in Select, the two lists must be different
// objects.
template <class T, class Predicate>
std::vector<T>& Where(const std::vector<T>& items, std::vector<T>& results, Predicate predicate) {
    results.clear();
    std::copy_if(items.begin(), items.end(), std::back_inserter(results), predicate);
    return results;
}

// Accepts whatever std::begin and std::end do, built-in arrays included, if its elements convert
// to T.
template <class Source, class T>
std::vector<T>& ToList(const Source& source, std::vector<T>& results) {
    results.assign(std::begin(source), std::end(source));
    return results;
}

/// Throws std::invalid_argument when two items have one key.
template <class T, class Key, class Selector>
std::map<Key, T>& ToDictionary(const std::vector<T>& items, std::map<Key, T>& dictionary, Selector keySelector) {
    dictionary.clear();
    for (const T& item : items) {
        // emplace leaves an existing key alone and reports false. The exception then leaves the
        // dictionary holding the items added before the duplicate.
        if (!dictionary.emplace(keySelector(item), item).second)
            throw std::invalid_argument("Two items have the same key");
    }
    return dictionary;
}

}  // namespace Kavri::SequenceHelper
