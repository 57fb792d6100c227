#include "services/store/SecureStore.h"

#include <future>
#include <map>
#include <utility>
#include <vector>

#include "core/state/ConfigFile.h"
#include "engine/scene/World.h"
#include "platform/Crypto.h"
#include "platform/Device.h"
#include "services/store/DamagedEntry.h"
#include "services/store/ParseNumber.h"

namespace Kavri::SecureStore {
namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kBlockBytes = 16;
constexpr size_t kHashLength = 32;
constexpr int kIterations = 1000;

struct StoreKeys {
    std::string keyPassPhrase;
    std::string valuePassPhrase;
    std::string salt;
    FIELDS(keyPassPhrase, valuePassPhrase, salt)

    void Validate() const {
        RequirePhrase(keyPassPhrase, "keyPassPhrase");
        RequirePhrase(valuePassPhrase, "valuePassPhrase");
        base::Require(salt.size() == 8, "salt", "must be 8 bytes long");
    }

    static void RequirePhrase(const std::string& phrase, std::string_view field) {
        const bool isHex = phrase.find_first_not_of("0123456789abcdef") == phrase.npos;
        base::Require(isHex && phrase.size() == 32, field, "must be 32 lower-case hexadecimal digits");
    }
};

struct DerivedKeys {
    std::string _saltForKey;
    std::string cipherKey;
    std::string iv;
};

DerivedKeys Derive() {
    const auto keys = LoadConfig<StoreKeys>("StoreKeys");
    DerivedKeys derived;
    derived._saltForKey =
        platform::Base64Encode(platform::Pbkdf2(keys.keyPassPhrase, keys.salt, kIterations, kBlockBytes));
    const auto stream = platform::Pbkdf2(keys.valuePassPhrase, keys.salt, kIterations, kKeyBytes + kBlockBytes);
    derived.cipherKey = stream.substr(0, kKeyBytes);
    derived.iv = stream.substr(kKeyBytes);
    return derived;
}

/// Deriving the keys takes milliseconds, so it runs on a thread of its own from the first ask, and the first use waits.
/// A fault is met again by each use, as an error.
struct KeysBeingDerived {
    std::shared_future<DerivedKeys> keys = std::async(std::launch::async, Derive).share();
};

const DerivedKeys& Keys() {
    return engine::PerWorld<KeysBeingDerived>().keys.get();
}

platform::KeyValueStore& Store() {
    return platform::TheDevice().store;
}

/// What each key was last given, and what that became in the store: a save asked for in every frame then costs no
/// ciphering while nothing changes.
struct LastWritten {
    struct Entry {
        std::string name;
        std::string value;
        std::string stored;
    };
    std::map<std::string, Entry, std::less<>> byKey;
};

/// The value in a deciphered entry, if the check at its end is right.
std::optional<std::string> WithoutCheck(std::string_view entry) {
    if (entry.size() < kHashLength) return std::nullopt;
    const std::string_view value = entry.substr(0, entry.size() - kHashLength);
    if (!entry.ends_with(MakeHash(value))) return std::nullopt;
    return std::string(value);
}

/// What a thread deciphered and parsed of the store's entries, by entry name, each beside the stored text it came
/// from.
struct ReadAhead {
    struct Entry {
        std::string stored;
        base::Json json;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;
    std::future<Entries> reading;
    Entries entries;
};

/// Only the keys and the copied texts reach the thread: it touches neither the store nor the world.
ReadAhead::Entries DecipherAndParse(const DerivedKeys& keys, std::vector<std::pair<std::string, std::string>> stored) {
    ReadAhead::Entries entries;
    for (auto& [name, text] : stored) {
        const std::optional<std::string> cipher = platform::Base64Decode(text);
        const std::optional<std::string> entry =
            cipher ? platform::AesCbcDecrypt(*cipher, keys.cipherKey, keys.iv) : std::nullopt;
        const std::optional<std::string> value = entry ? WithoutCheck(*entry) : std::nullopt;
        if (!value || !(value->starts_with('{') || value->starts_with('['))) continue;
        try {
            entries.insert_or_assign(std::move(name), ReadAhead::Entry{std::move(text), base::Json::Parse(*value)});
        } catch (const base::JsonError&) {
            // Left to the ordinary read, which reports it.
        }
    }
    return entries;
}

}  // namespace

void BeginReadingAhead() {
    std::vector<std::pair<std::string, std::string>> stored;
    for (std::string& name : Store().Keys()) {
        if (!Store().HoldsText(name)) continue;
        std::string text = Store().GetString(name);
        stored.emplace_back(std::move(name), std::move(text));
    }
    engine::PerWorld<ReadAhead>().reading = std::async(std::launch::async, DecipherAndParse, Keys(), std::move(stored));
}

std::optional<base::Json> TakeReadAhead(std::string_view key) {
    auto& ahead = engine::PerWorld<ReadAhead>();
    if (ahead.reading.valid()) ahead.entries = ahead.reading.get();
    const auto found = ahead.entries.find(EntryName(key));
    if (found == ahead.entries.end()) return std::nullopt;
    auto node = ahead.entries.extract(found);
    // Unless it was written since.
    if (!Store().HoldsText(node.key()) || Store().GetString(node.key()) != node.mapped().stored) return std::nullopt;
    return std::move(node.mapped().json);
}

void DropReadAhead() {
    auto& ahead = engine::PerWorld<ReadAhead>();
    if (ahead.reading.valid()) ahead.reading.wait();
    ahead.reading = {};
    ahead.entries.clear();
}

void BeginPreparing() {
    (void)engine::PerWorld<KeysBeingDerived>();
}

void Prepare() {
    Keys();
}

void CheckKeysFile() {
    (void)LoadConfig<StoreKeys>("StoreKeys");
}

void SetSecurityValue(std::string_view key, std::string_view value) {
    auto& byKey = engine::PerWorld<LastWritten>().byKey;
    const auto last = byKey.find(key);
    // Unless something else has written the entry since.
    if (last != byKey.end() && last->second.value == value && Store().HasKey(last->second.name) &&
        Store().GetString(last->second.name) == last->second.stored) {
        return;
    }
    LastWritten::Entry entry{.name = EntryName(key), .value = std::string(value)};
    entry.stored = Encrypt(entry.value + MakeHash(value));
    Store().SetString(entry.name, entry.stored);
    byKey.insert_or_assign(std::string(key), std::move(entry));
}

std::string GetSecurityValue(std::string_view key) {
    const std::string name = EntryName(key);
    if (!Store().HasKey(name)) return {};
    const std::string stored = Store().GetString(name);
    // Nothing here writes an empty text or a number, so either is damage.
    if (stored.empty()) {
        SetDamagedEntryAside(key, name, Store().HoldsText(name) ? "it is empty" : "it is not a text");
        return {};
    }

    const std::optional<std::string> entry = Decrypt(stored);
    if (auto value = entry ? WithoutCheck(*entry) : std::nullopt) return std::move(*value);
    SetDamagedEntryAside(key, name, entry ? "its check does not match" : "it cannot be deciphered");
    return {};
}

void SetInt(std::string_view key, int value) {
    SetLong(key, value);
}

void SetLong(std::string_view key, int64_t value) {
    SetSecurityValue(key, std::to_string(value));
}

void SetFloat(std::string_view key, float value) {
    SetSecurityValue(key, fmt::format("{}", value));
}

void SetString(std::string_view key, std::string_view value) {
    SetSecurityValue(key, value);
}

int GetInt(std::string_view key, int fallback) {
    return ParseNumber<int>(GetSecurityValue(key)).value_or(fallback);
}

int64_t GetLong(std::string_view key, int64_t fallback) {
    return ParseNumber<int64_t>(GetSecurityValue(key)).value_or(fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return ParseNumber<float>(GetSecurityValue(key)).value_or(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    std::string value = GetSecurityValue(key);
    return value.empty() ? std::string(fallback) : value;
}

bool HasKey(std::string_view key) {
    return !GetSecurityValue(key).empty();
}

void DeleteKey(std::string_view key) {
    Store().DeleteKey(EntryName(key));
}

void DeleteAll() {
    Store().DeleteAll();
}

void Save() {
    Store().Flush();
}

std::string EntryName(std::string_view key) {
    return MakeHash(std::string(key) + Keys()._saltForKey);
}

std::string MakeHash(std::string_view text) {
    return platform::Md5Hex(text);
}

std::string Encrypt(std::string_view text) {
    return platform::Base64Encode(platform::AesCbcEncrypt(text, Keys().cipherKey, Keys().iv));
}

std::optional<std::string> Decrypt(std::string_view text) {
    const std::optional<std::string> cipher = platform::Base64Decode(text);
    return cipher ? platform::AesCbcDecrypt(*cipher, Keys().cipherKey, Keys().iv) : std::nullopt;
}

}  // namespace Kavri::SecureStore
