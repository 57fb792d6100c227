/*
 * Reads clips from JSON and gives errors the path to the place where they arose. ReadFile loads
 * and parses a file, and ReadClip builds one clip: settings first, then events, then the remaining
 * members as tracks. Each level that catches a JsonError adds its own key or index with Inside,
 * until ReadFile turns it into a runtime_error that starts with the file's name. LoadOnce stores a
 * result only on success, so a file that failed is read again on the next call.
 */
#include "engine/skeleton/ClipFile.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/Files.h"

namespace engine::clip_file {
namespace {

// The property decides the shape of the JSON. Channels and the single-number properties share the
// default case.
KeyValue ReadValue(const Json& json, Property property) {
    switch (property) {
        case Property::Move: return FromJson<Vec2>(json);
        case Property::Scale: return ReadPair(json);
        case Property::Tint: return FromJson<Color>(json);
        case Property::Sprite: return ReadSprite(json);
        default: return json.AsFloat();
    }
}

Key ReadKey(const Json& json, Property property, Ease ease) {
    const Json::Array& fields = json.AsArray();
    if (fields.size() != 2 && fields.size() != 3) throw JsonError("expected [time, value] or [time, value, ease]");
    // The key's own ease wins over the clip's default.
    return {fields[0].AsFloat(), ReadValue(fields[1], property), fields.size() == 3 ? FromJson<Ease>(fields[2]) : ease};
}

std::vector<Key> ReadKeys(const Json& json, Property property, Ease ease) {
    // Told by the first element: [[0, 1], [0.4, 2]] is a list of keys, while [3, 4] is a single
    // value, such as a pair for Move. An empty array counts as a list, which Clip::Keys then
    // refuses.
    const bool isList = json.IsArray() && (json.AsArray().empty() || json.AsArray().front().IsArray());
    // A bare value becomes one key at time 0, which holds for the whole clip.
    if (!isList) return {{0, ReadValue(json, property)}};
    std::vector<Key> keys;
    for (const Json& key : json.AsArray()) {
        try {
            keys.push_back(ReadKey(key, property, ease));
        } catch (const JsonError& error) {
            // The failed key was not added, so the size is its index: an error in the third key is
            // marked "[2]".
            throw error.Inside(fmt::format("[{}]", keys.size()));
        }
    }
    return keys;
}

void ReadEvents(const Json& json, Clip& clip) {
    ReadSection(json, "events", [&](const std::string& name, const Json& times) {
        // Times given here replace the inherited ones of that name, and an empty array removes the
        // event.
        std::erase_if(clip.events, [&](const ClipEvent& inherited) { return inherited.name == name; });
        for (const Json& time : times.IsArray() ? times.AsArray() : Json::Array{times}) {
            clip.Event(name, time.AsFloat());
        }
    });
}

/// The members of a clip that are not tracks.
struct ClipSettings {
    std::string like;
    Ease ease = Ease::Linear;
    float length = 0;
    // Optional, so that a clip made like another keeps the other's value when the member is left
    // out.
    std::optional<float> mix;
    std::optional<bool> loop;
    std::optional<std::string> next;
    Json events;
    FIELDS(like, ease, length, mix, loop, next, events)
};

void ReadTrack(const std::string& path, const Json& json, Ease ease, Clip& clip) {
    // The property must be known before the values can be read. Track and Clip::Keys hand the path
    // to Require themselves, so only errors of ReadKeys get it added here.
    const Property property = Track(path).property;
    std::vector<Key> keys;
    try {
        keys = ReadKeys(json, property, ease);
    } catch (const JsonError& error) {
        throw error.Inside(path);
    }
    clip.Keys(path, std::move(keys));
}

}  // namespace

void ReadMembers(const Json& object, const MemberReader& read) {
    for (const auto& [key, value] : object.AsObject()) {
        try {
            read(key, value);
        } catch (const JsonError& error) {
            throw error.Inside(key);
        }
    }
}

// A null section is skipped without error.
void ReadSection(const Json& file, std::string_view section, const MemberReader& read) {
    try {
        if (!file[section].IsNull()) ReadMembers(file[section], read);
    } catch (const JsonError& error) {
        throw error.Inside(section);
    }
}

void RefuseOtherKeys(const Json& object, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.AsObject()) {
        Require(std::ranges::find(known, key) != known.end(), key, "there is no such field");
    }
}

Vec2 ReadPair(const Json& json) {
    return json.IsNumber() ? Vec2(json.AsFloat()) : FromJson<Vec2>(json);
}

Sprite ReadSprite(const Json& json) {
    const std::string& name = json.AsString();
    if (!name.empty() && !Sprite::Exists(name)) throw JsonError(fmt::format("there is no sprite \"{}\"", name));
    return name;
}

Clip ReadClip(const std::string& name, const Json& json,
              const std::function<const Clip*(std::string_view)>& findEarlier) {
    ClipSettings settings = FromJson<ClipSettings>(json);
    // Asked even when `like` is empty. Finding nothing is an error only if a name was given.
    const Clip* model = findEarlier(settings.like);
    Require(model || settings.like.empty(), "like", "there is no earlier clip of that name");

    // A copy brings the model's tracks, events and length along, so the name has to be set again.
    Clip clip = model ? *model : Clip(name);
    clip.name = name;
    clip.mix = settings.mix.value_or(clip.mix);
    clip.loop = settings.loop.value_or(clip.loop);
    clip.next = settings.next.value_or(clip.next);
    // Only ever lengthens: like a clip of 2 seconds, with a length of 1, it still lasts 2.
    clip.Lasting(settings.length);
    ReadEvents(json, clip);

    // Taken from FIELDS, so a setting added there is no longer read as a track. A channel cannot
    // bear a setting's name.
    const FieldList reserved = FieldsOf(settings);
    for (const auto& [key, value] : json.AsObject()) {
        const bool isSetting = std::ranges::find(reserved.fields, key, &Field::name) != reserved.fields.end();
        if (!isSetting) ReadTrack(key, value, settings.ease, clip);
    }
    return clip;
}

void ReadFile(const std::string& path, const std::function<void(const Json&)>& read) {
    const std::string file = path + ".json";
    const std::optional<std::string> text = platform::ReadFile(platform::AssetFolder() / file);
    if (!text) throw std::runtime_error(file + ": the file is missing");
    try {
        read(Json::Parse(*text));
    } catch (const JsonError& error) {
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
}

}  // namespace engine::clip_file
