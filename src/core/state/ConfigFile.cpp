/*
 * Finds a config's text, parses it and hands the JSON to the caller's reader, with an override
 * taking the place of the shipped file. A thread may parse the folder beforehand, but
 * ReadConfigFile still fetches the current text and uses the early parse only if it came from the
 * same text. Overrides and early parses are shared by the whole program, each under its own mutex,
 * while loaded records belong to a world and are dropped when their override changes.
 */
#include "core/state/ConfigFile.h"

#include <fmt/format.h>

#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <typeindex>

#include "base/Log.h"
#include "engine/scene/World.h"
#include "platform/Files.h"

namespace Kavri {

namespace {

struct Loaded {
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> records;
};

/// For the whole program, since threads of start-up read files too.
struct Overrides {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> texts;
};

Overrides& TheOverrides() {
    static Overrides overrides;
    return overrides;
}

std::optional<std::string> OverrideOf(std::string_view name) {
    Overrides& overrides = TheOverrides();
    const std::scoped_lock lock(overrides.mutex);
    const auto found = overrides.texts.find(name);
    // The text is copied out while the lock is held, since another thread may replace or erase it
    // afterwards.
    return found != overrides.texts.end() ? std::optional(found->second) : std::nullopt;
}

/// The files of "config/" as a thread read and parsed them, by name, each beside its text. For the whole program, as
/// the overrides are: a thread of start-up may take from it too.
struct ReadAhead {
    std::mutex mutex;
    struct Parsed {
        std::string text;
        base::Json json;
    };
    using Files = std::map<std::string, Parsed, std::less<>>;
    std::future<Files> reading;
    Files files;
};

ReadAhead::Files ReadAndParse(const std::filesystem::path& folder) {
    ReadAhead::Files files;
    for (const std::filesystem::path& path : platform::ListFiles(folder, "*.json")) {
        std::optional<std::string> text = platform::ReadFile(path);
        if (!text) continue;
        try {
            base::Json json = base::Json::Parse(*text, base::Json::RepeatedKeys::Refuse);
            // The stem is the name that ReadConfigFile is given: "config/shop.json" is kept under
            // "shop".
            files.insert_or_assign(path.stem().string(), ReadAhead::Parsed{std::move(*text), std::move(json)});
        } catch (const base::JsonError&) {
            // Left to the ordinary read, which reports it.
        }
    }
    return files;
}

ReadAhead& TheReadAhead() {
    static ReadAhead ahead;
    return ahead;
}

std::optional<base::Json> TakeReadAhead(std::string_view name, const std::string& text) {
    ReadAhead& ahead = TheReadAhead();
    const std::scoped_lock lock(ahead.mutex);
    // The first taker waits for the whole folder, holding the lock. get() leaves the future
    // invalid, so later calls go straight to the files.
    if (ahead.reading.valid()) ahead.files = ahead.reading.get();
    const auto found = ahead.files.find(name);
    if (found == ahead.files.end()) return std::nullopt;
    // The entry leaves the map even if its text turns out to differ, so each parse is handed out
    // at most once and a repeated read parses afresh.
    auto parsed = ahead.files.extract(found);
    if (parsed.mapped().text != text) return std::nullopt;
    return std::move(parsed.mapped().json);
}

}  // namespace

void BeginReadingConfigsAhead() {
    ReadAhead& ahead = TheReadAhead();
    const std::scoped_lock lock(ahead.mutex);
    // Without this wait the new thread would start while the old one was still reading, since the
    // old future is released only by the assignment below.
    if (ahead.reading.valid()) ahead.reading.wait();
    ahead.files.clear();
    ahead.reading = std::async(std::launch::async, ReadAndParse, platform::AssetFolder() / "config");
}

void DropConfigsReadAhead() {
    ReadAhead& ahead = TheReadAhead();
    const std::scoped_lock lock(ahead.mutex);
    if (ahead.reading.valid()) ahead.reading.wait();
    // Clearing the files alone would not do: a future left valid would let the next read collect
    // the dropped results.
    ahead.reading = {};
    ahead.files.clear();
}

void ReadConfigFile(std::string_view name, const std::function<void(const base::Json&)>& read) {
    const std::string file = fmt::format("config/{}.json", name);
    std::optional<std::string> text = OverrideOf(name);
    if (!text) text = platform::ReadFile(platform::AssetFolder() / file);
    if (!text)
        throw ConfigError(fmt::format("{}: the file cannot be read in {}", file, platform::AssetFolder().string()));
    // The reader runs inside the try as well, so a JsonError that it throws also leaves as a
    // ConfigError naming the file.
    try {
        if (std::optional<base::Json> json = TakeReadAhead(name, *text)) {
            read(*json);
        } else {
            read(base::Json::Parse(*text, base::Json::RepeatedKeys::Refuse));
        }
    } catch (const base::JsonError& error) {
        throw ConfigError(fmt::format("{}: {}", file, error.what()));
    }
}

void LogRefusedRemoteValue(std::string_view key, std::string_view problem) {
    base::LogWarning("Remote Config: {} is refused, and the shipped value kept: {}", key, problem);
}

std::shared_ptr<void>& AuthoredSlot(const std::type_info& type, std::string_view name) {
    // The first request for a type and name creates a null slot. The reference survives later
    // insertions, but not the erasing in OverrideConfigFile.
    return engine::PerWorld<Loaded>().records[{type, std::string(name)}];
}

std::vector<std::string> AuthoredNames() {
    std::vector<std::string> names;
    for (const auto& [key, record] : engine::PerWorld<Loaded>().records) {
        // A slot that was requested but not filled is still null and is left out.
        if (record) names.push_back(key.second);
    }
    return names;
}

void OverrideConfigFile(std::string_view name, std::optional<std::string> text) {
    {
        Overrides& overrides = TheOverrides();
        const std::scoped_lock lock(overrides.mutex);
        // No text means that the override is removed and the shipped file counts again.
        if (text) {
            overrides.texts.insert_or_assign(std::string(name), std::move(*text));
        } else if (const auto found = overrides.texts.find(name); found != overrides.texts.end()) {
            overrides.texts.erase(found);
        }
    }
    // The override is already stored by now, so it also holds for a world made later.
    if (!engine::HasWorld()) return;
    // Records of every type under this name go, so the next AuthoredSlot for it starts from null.
    std::erase_if(engine::PerWorld<Loaded>().records, [&](const auto& entry) { return entry.first.second == name; });
}

}  // namespace Kavri
