/*
 * Keeps two listener lists for each notice name, one for callbacks that take the data and one for
 * those that do not, in a map held per world. Adding, removing and notifying share one lookup,
 * which creates an empty entry for an unknown name.
 */
#include "core/framework/Observer.h"

#include <map>

#include "engine/scene/World.h"

namespace Kavri {
namespace {

struct Notice {
    Subject<const Observer::Data&> withData;
    Subject<> withoutData;
};

using Notices = std::map<std::string, Notice>;

Notice& NoticeNamed(std::string_view name) {
    return PerWorld<Notices>()[std::string(name)];
}

template <class Listeners, class Callback>
void Replace(Listeners& listeners, Owner owner, Callback callback) {
    // Dropping the owner's earlier callback first keeps a repeated registration from running twice
    // per notice.
    listeners.Unsubscribe(owner);
    listeners.Subscribe(owner, std::move(callback));
}

}  // namespace

void Observer::AddObserver(std::string_view eventName, Owner owner, CallbackObserverParam callback) {
    Replace(NoticeNamed(eventName).withData, owner, std::move(callback));
}

void Observer::AddObserver(std::string_view eventName, Owner owner, CallbackObserverVoid callback) {
    Replace(NoticeNamed(eventName).withoutData, owner, std::move(callback));
}

void Observer::RemoveObserver(std::string_view eventName, Owner owner) {
    Notice& notice = NoticeNamed(eventName);
    notice.withData.Unsubscribe(owner);
    notice.withoutData.Unsubscribe(owner);
}

void Observer::RemoveAllObserver() {
    for (auto& [name, notice] : PerWorld<Notices>()) {
        // Only the listeners go; the entries stay, so a Notice reference held further up the stack
        // remains valid.
        notice.withData.Clear();
        notice.withoutData.Clear();
    }
}

void Observer::Notify(std::string_view eventName, const Data& data) {
    Notice& notice = NoticeNamed(eventName);
    notice.withData.Emit(data);
    notice.withoutData.Emit();
}

}  // namespace Kavri
