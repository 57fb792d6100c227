/*
 * Turns clip descriptions into poses. A Track parses its path once into a target and a Property,
 * and later samples its keys and writes the result into one part of a Pose. Clip's building
 * methods check what they are given, keep events in order of time and stretch the length to cover
 * what is added. They return the clip, so calls can be chained.
 */
#include "engine/skeleton/Clip.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"move", Property::Move},     {"x", Property::X},         {"y", Property::Y},
    {"rotate", Property::Rotate}, {"scale", Property::Scale}, {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY}, {"alpha", Property::Alpha}, {"tint", Property::Tint},
    {"sprite", Property::Sprite},
};

}  // namespace

// The last point splits the path, so "arm.left.rotate" has the target "arm.left". Without a point
// the whole path is the target and the property stays Channel.
Track::Track(std::string_view path) {
    const size_t point = path.rfind('.');
    target = path.substr(0, point);
    if (point == std::string_view::npos) return;
    const auto* known =
        std::ranges::find_if(kProperties, [&](const auto& entry) { return entry.first == path.substr(point + 1); });
    Require(known != std::end(kProperties), path, "there is no such property");
    property = known->second;
}

std::string Track::Path() const {
    const auto* known =
        std::ranges::find_if(kProperties, [this](const auto& entry) { return entry.second == property; });
    // Channel is not in the table, so a channel's path is its bare name, which the constructor
    // reads back the same way.
    return known != std::end(kProperties) ? target + "." + std::string(known->first) : target;
}

// Needs at least one key, which Clip::Keys ensures. With the linear keys {0, 0} and {0.4, 70},
// time 0.2 is halfway and gives 35.
KeyValue Track::At(float time) const {
    // The first key strictly later than `time`. Of keys that share a time the last one wins, and
    // the span interpolated below is never zero.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->value;
    const Key& from = *(to - 1);
    KeyValue value = from.value;
    // Only the numbers are eased. A sprite holds until the time of the next key.
    if (to != keys.end()) {
        value.numbers =
            Lerp(value.numbers, to->value.numbers, Evaluate(to->ease, InverseLerp(from.time, to->time, time)));
    }
    return value;
}

// Writes only its own component, so an X track leaves `move.y` to others. Where tracks overlap, as
// Move and X do, the one applied later wins.
void Track::Apply(float time, Pose& pose) const {
    const KeyValue value = At(time);
    const Vec4& numbers = value.numbers;
    switch (property) {
        case Property::Channel: break;
        case Property::Move: pose.move = numbers; break;
        case Property::X: pose.move.x = numbers.x; break;
        case Property::Y: pose.move.y = numbers.x; break;
        case Property::Rotate: pose.rotate = numbers.x; break;
        case Property::Scale: pose.scale = numbers; break;
        case Property::ScaleX: pose.scale.x = numbers.x; break;
        case Property::ScaleY: pose.scale.y = numbers.x; break;
        case Property::Alpha: pose.alpha = Clamp01(numbers.x); break;
        case Property::Tint: pose.tint = {numbers.r, numbers.g, numbers.b, numbers.a}; break;
        case Property::Sprite: pose.sprite = value.sprite; break;
    }
}

Clip& Clip::Keys(std::string_view path, std::vector<Key> keys) {
    Require(!keys.empty(), path, "there are no keys");
    Require(keys.front().time >= 0 && std::ranges::is_sorted(keys, {}, &Key::time), path,
            "the keys must be in order of time, from 0");
    Track track(path);
    track.keys = std::move(keys);
    Lasting(track.keys.back().time);
    // Compares whole paths, so "lid.x" does not replace "lid.move".
    std::erase_if(tracks, [path](const Track& other) { return other.Path() == path; });
    tracks.push_back(std::move(track));
    return *this;
}

Clip& Clip::Event(std::string eventName, float time) {
    Require(time >= 0, {}, "the time must not be below 0");
    // Goes behind events of the same time, so those are raised in the order in which they were
    // added.
    events.insert(std::ranges::upper_bound(events, time, {}, &ClipEvent::time), {std::move(eventName), time});
    return Lasting(time);
}

Clip& Clip::Lasting(float seconds) {
    length = std::max(length, seconds);
    return *this;
}

std::optional<float> Clip::EventTime(std::string_view eventName) const {
    const auto event = std::ranges::find(events, eventName, &ClipEvent::name);
    return event != events.end() ? std::optional(event->time) : std::nullopt;
}

}  // namespace engine
