// Clips: eased keys and named events. The files that they are written in are described in assets/skeletons/README.md.
//
//     Clip("pour").Keys("tilt", {{0, 0}, {0.4f, 70, Ease::OutQuad}}).Keys("body.y", {{0, 0}, {0.4f, 30}}).Event("flow",
//     0.4f)
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/render/Sprite.h"

namespace engine {

/// What a clip does to one bone, slot or node. The transform and the tint are relative to how it was set up.
struct Pose {
    Vec2 move{0};
    float rotate = 0;
    Vec2 scale{1};
    float alpha = 1;
    Color tint;
    /// Set while a key replaces the sprite.
    std::optional<Sprite> sprite;
};

/// `Channel` is a free number that code reads.
enum class Property : uint8_t { Channel, Move, X, Y, Rotate, Scale, ScaleX, ScaleY, Alpha, Tint, Sprite };

struct KeyValue {
    KeyValue(float number = 0) : numbers(number) {}
    KeyValue(Vec2 pair) : numbers(pair, 0, 0) {}
    KeyValue(Color color) : numbers(color.r, color.g, color.b, color.a) {}
    KeyValue(Sprite sprite) : sprite(sprite) {}

    Vec4 numbers{0};
    Sprite sprite;
};

struct Key {
    float time = 0;
    KeyValue value;
    /// How the value gets here from the key before.
    Ease ease = Ease::Linear;
};

/// The keys of one property of one target. It is flat before the first key and after the last.
struct Track {
    /// From "lid.rotate", or from a channel's name, which has no point. Throws JsonError for an unknown property.
    explicit Track(std::string_view path);

    std::string Path() const;
    KeyValue At(float time) const;
    void Apply(float time, Pose& pose) const;

    std::string target;
    Property property = Property::Channel;
    std::vector<Key> keys;
    /// The target's place in the skeleton that holds the clip.
    size_t index = 0;
};

struct ClipEvent {
    std::string name;
    float time = 0;
};

struct Clip {
    explicit Clip(std::string name) : name(std::move(name)) {}

    /// Adds a track, or replaces the one of that path. Throws JsonError unless the keys are in order of time.
    Clip& Keys(std::string_view path, std::vector<Key> keys);
    Clip& Event(std::string eventName, float time);
    /// Makes it last at least so long. Keys and events lengthen it by themselves.
    Clip& Lasting(float seconds);

    std::optional<float> EventTime(std::string_view eventName) const;

    std::string name;
    float length = 0;
    /// Seconds over which a skeleton fades into it from the pose that it had.
    float mix = 0;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;

    // For an Animator. A skeleton is told by its caller whether to loop.
    bool loop = false;
    std::string next;
};

}  // namespace engine
