// Items kept by an integer id, whose storage is reused rather than freed.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Kavri {

/// Spare items, the last one given back handed out first.
template <class T>
class ComponentPool {
public:
    std::unique_ptr<T> Pop() {
        if (m_Spare.empty()) return std::make_unique<T>();
        std::unique_ptr<T> item = std::move(m_Spare.back());
        m_Spare.pop_back();
        return item;
    }
    /// The item is reset before it comes out again.
    void Push(std::unique_ptr<T> item) {
        *item = T();
        m_Spare.push_back(std::move(item));
    }
    size_t CountSpare() const { return m_Spare.size(); }

private:
    std::vector<std::unique_ptr<T>> m_Spare;
};

/// What a ComponentMap offers whatever it holds.
class IComponentMap {
public:
    virtual ~IComponentMap() = default;
    /// In increasing order. Kept until the map changes.
    virtual const std::vector<int>& GetArrayObjID() = 0;
    virtual bool IsContain(int id) const = 0;
    virtual void Remove(int id) = 0;
    virtual void RemoveAll() = 0;
};

template <class T>
class ComponentMap : public IComponentMap {
public:
    /// The item under the id, made (from the pool) if there is none.
    T& Get(int id) {
        std::unique_ptr<T>& item = m_Items[id];
        if (!item) {
            item = m_Pool.Pop();
            Changed();
        }
        return *item;
    }
    T* Find(int id) const {
        const auto found = m_Items.find(id);
        return found == m_Items.end() ? nullptr : found->second.get();
    }
    /// The items in the order of their ids. Kept until the map changes.
    const std::vector<T*>& GetArray() {
        if (!m_Array) {
            m_Array.emplace();
            for (const auto& [id, item] : m_Items) m_Array->push_back(item.get());
        }
        return *m_Array;
    }

    const std::vector<int>& GetArrayObjID() override {
        if (!m_Ids) {
            m_Ids.emplace();
            for (const auto& [id, item] : m_Items) m_Ids->push_back(id);
        }
        return *m_Ids;
    }
    bool IsContain(int id) const override { return m_Items.contains(id); }
    void Remove(int id) override {
        const auto found = m_Items.find(id);
        if (found == m_Items.end()) return;
        m_Pool.Push(std::move(found->second));
        m_Items.erase(found);
        Changed();
    }
    void RemoveAll() override {
        for (auto& [id, item] : m_Items) m_Pool.Push(std::move(item));
        m_Items.clear();
        Changed();
    }

    const ComponentPool<T>& Pool() const { return m_Pool; }

private:
    void Changed() {
        m_Array.reset();
        m_Ids.reset();
    }

    std::map<int, std::unique_ptr<T>> m_Items;
    ComponentPool<T> m_Pool;
    std::optional<std::vector<T*>> m_Array;
    std::optional<std::vector<int>> m_Ids;
};

}  // namespace Kavri
