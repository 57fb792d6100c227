#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

struct AtlasEntry;

/// A baked picture, named by its path under assets/art/ without the ending: "icons/heart". It needs no GL.
class Sprite {
public:
    /// The margins that keep their size when it is nine-sliced.
    struct Borders {
        /// Left and bottom.
        Vec2 low{0};
        Vec2 high{0};

        /// At `scale`, or as much smaller as it takes for opposite ones not to overlap.
        Borders FittedInto(Vec2 size, float scale) const;
    };

    Sprite() = default;
    /// An empty name is no picture. An unknown one is logged as an exception, and is no picture either.
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

    static bool Exists(std::string_view name);
    /// Unpacks the named pictures' cells now, on the calling thread, so that their first drawing only uploads them.
    static void ReadAhead(std::initializer_list<std::string_view> names);
    /// Plain white, for flat fills.
    static Sprite White();
    static Sprite Of(const AtlasEntry& entry);

    explicit operator bool() const { return m_Entry != nullptr; }
    std::string_view Name() const;
    /// As drawn in its source, in canvas units.
    Vec2 Size() const;
    Borders GetBorders() const;
    const AtlasEntry* Entry() const { return m_Entry; }

    bool operator==(const Sprite&) const = default;

private:
    const AtlasEntry* m_Entry = nullptr;
};

}  // namespace engine
