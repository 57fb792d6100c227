// Authored records. Each is a file in assets/config/, read strictly: an unknown key, a value of the wrong kind or one
// that the record's Validate refuses is an error that names the file and the field.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/Guarded.h"
#include "base/Record.h"

namespace Kavri {

/// Met whenever a file is read, it ends the game with the fatal screen, which shows the message.
class ConfigError : public base::FatalError {
public:
    using base::FatalError::FatalError;
};

/// Hands the content of "config/<name>.json" to `read`. What goes wrong in either is thrown as a ConfigError.
void ReadConfigFile(std::string_view name, const std::function<void(const base::Json&)>& read);

/// Starts reading and parsing every file of "config/" on a thread of its own, so that the first reads cost the frame
/// little. A read takes what was parsed there once, and only while the file's text is still the one that was parsed.
void BeginReadingConfigsAhead();
/// Forgets what was parsed ahead and not taken.
void DropConfigsReadAhead();

/// Where this world keeps the record of that type and name; empty until it is loaded.
std::shared_ptr<void>& AuthoredSlot(const std::type_info& type, std::string_view name);

/// The names of the files whose records this world holds.
std::vector<std::string> AuthoredNames();

/// From now on the program reads `text` in place of "config/<name>.json", or the file again for none, and the world,
/// if there is one, forgets what it read of it: for trying another version of a file without building it in.
void OverrideConfigFile(std::string_view name, std::optional<std::string> text);

/// A fresh record from "config/<name>.json". Throws ConfigError.
template <class T>
T LoadConfig(std::string_view name) {
    T record{};
    ReadConfigFile(name, [&record](const base::Json& json) { base::ReadInto(json, record, base::Reading::Authored); });
    return record;
}

/// This world's one copy of "config/<name>.json", loaded on first use. Throws ConfigError.
template <class T>
std::shared_ptr<T> AuthoredShared(std::string_view name) {
    std::shared_ptr<void>& slot = AuthoredSlot(typeid(T), name);
    if (!slot) slot = std::make_shared<T>(LoadConfig<T>(name));
    return std::static_pointer_cast<T>(slot);
}

template <class T>
T& Authored(std::string_view name) {
    return *AuthoredShared<T>(name);
}

/// The same for a record that names its own file, as `static constexpr std::string_view kFile`.
template <class T>
T& Authored() {
    return Authored<T>(T::kFile);
}

/// Logs that a remote value was refused.
void LogRefusedRemoteValue(std::string_view key, std::string_view problem);

/// Lays the remote value `key` over this world's record: `change` alters a copy, which must then pass every check that
/// the file itself passes, or the record stays as it was and the refusal is logged. False when refused.
template <class T, class Change>
bool ChangeChecked(T& record, std::string_view key, Change change) {
    T changed = record;
    try {
        change(changed);
        (void)base::FromJson<T>(base::ToJson(changed), base::Reading::Authored);
    } catch (const std::exception& error) {
        LogRefusedRemoteValue(key, error.what());
        return false;
    }
    record = std::move(changed);
    return true;
}

/// A field that holds a record from another file. It is authored as that file's name, and loaded with its owner.
/// The owner's header needs only a forward declaration of T.
template <class T>
struct Linked {
    std::string file;
    std::shared_ptr<T> record;

    T& operator*() const {
        if (!record) throw ConfigError("A linked configuration record has not been loaded");
        return *record;
    }
    T* operator->() const { return &**this; }
};

template <class T>
base::Json WriteJson(const Linked<T>& link) {
    return link.file;
}

template <class T>
void ReadJson(const base::Json& json, Linked<T>& link) {
    link.file = json.AsString();
    try {
        link.record = link.file.empty() ? nullptr : AuthoredShared<T>(link.file);
    } catch (const ConfigError& error) {
        // So that the message names the field of the linking file too, in front of the linked file's own.
        throw base::JsonError(error.what());
    }
}

}  // namespace Kavri
