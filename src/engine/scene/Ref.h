// Weak handles: how anything but its parent holds an object that can be destroyed.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>

namespace base {}

namespace engine {

using namespace base;

/// Names one object for ever: a slot is used again only under a new generation.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const;
    auto operator<=>(const ObjectId&) const = default;
};

/// Whatever a Ref can point at, and whatever can own a subscription or a callback.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetId() const { return m_Id; }
    bool IsAlive() const { return m_Id.IsAlive(); }

protected:
    /// Empties every Ref to this object, ahead of its memory being freed.
    void Expire();

private:
    ObjectId m_Id;
};

[[noreturn]] void ThrowEmptyRef(const char* where);

/// Reads as empty once its target is destroyed. Using an empty one throws. T may be incomplete in a header.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : m_Target(target), m_Id(target ? target->GetId() : ObjectId{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : m_Target(&target), m_Id(target.GetId()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : m_Target(other.Get()), m_Id(other.GetId()) {}
    /// Points at something that lives as long as `keeper`, such as one of its interfaces.
    Ref(const Object& keeper, T* part) : m_Target(part), m_Id(keeper.GetId()) {}

    T* Get() const { return m_Id.IsAlive() ? m_Target : nullptr; }
    ObjectId GetId() const { return m_Id; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return target;
    }

    /// The target as a U; empty if it is none.
    template <class U>
    Ref<U> As() const {
        U* target = dynamic_cast<U*>(Get());
        return target ? Ref<U>(*m_Target, target) : Ref<U>();
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* m_Target = nullptr;
    ObjectId m_Id;
};

/// An object, however it is at hand, as the owner of something that must end with it.
class Owner {
public:
    Owner(const Object& object) : m_Id(object.GetId()) {}
    Owner(const Object* object) : m_Id(object ? object->GetId() : ObjectId{}) {}
    template <class T>
    Owner(const Ref<T>& ref) : m_Id(ref.GetId()) {}

    bool IsAlive() const { return m_Id.IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    ObjectId m_Id;
};

using Action = std::function<void()>;

/// For a callback handed to something longer-lived: it does nothing once its owner is gone.
template <class Callback>
auto Bound(Owner owner, Callback callback) {
    return [ owner, callback = std::move(callback) ]<class... Args>(
        Args && ... args) mutable requires std::invocable<Callback&, Args...> {
        if (owner.IsAlive()) callback(std::forward<Args>(args)...);
    };
}

/// Empties a one-shot callback and then runs it, so that it may register another.
template <class... Params, class... Args>
void RunOnce(std::function<void(Params...)>& callback, Args&&... args) {
    if (auto taken = std::exchange(callback, nullptr)) taken(std::forward<Args>(args)...);
}

}  // namespace engine
