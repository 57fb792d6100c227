#pragma once

#include <map>
#include <memory>

#include "engine/scene/Graphic.h"
#include "engine/skeleton/Clip.h"

namespace engine {

/// What all the skeletons of one kind share, in canvas units: a file in assets/skeletons/, or the same made in code.
/// The Add functions throw JsonError for a name that is unknown or taken.
class SkeletonData {
public:
    /// A bone or a slot.
    struct Part {
        std::string name;
        /// The bone that it hangs on. A slot without one hangs on the bone of its own name, if there is one.
        std::string parent;
        Vec2 at{0};
        float rotate = 0;
        Vec2 scale{1};
        float alpha = 1;

        // For a slot.
        Sprite sprite;
        /// The sprite's own where it is 0.
        Vec2 size{0};
        Vec2 pivot{0.5f};
        Color tint;
        Blend blend = Blend::Normal;

        std::optional<size_t> parentIndex;
    };

    /// How a skin dresses one slot.
    struct Look {
        std::string slot;
        std::optional<Sprite> sprite;
        std::optional<Color> tint;
    };

    struct Channel {
        std::string name;
        float rest = 0;
    };

    /// This world's one copy of "skeletons/<name>.json". Throws an error that names the file and the field.
    static std::shared_ptr<const SkeletonData> Load(std::string_view name);
    /// Throws JsonError.
    static SkeletonData FromJson(const Json& json);

    /// Parents come before their children.
    void AddBone(Part bone);
    /// In front of the slots added before it.
    void AddSlot(Part slot);
    void AddChannel(std::string channel, float rest = 0);
    void AddSkin(std::string skin, std::vector<Look> looks);
    /// Replaces a clip of the same name.
    void AddClip(Clip clip);

    /// Bones and slots together, in the order in which they were added.
    const std::vector<Part>& Parts() const { return m_Parts; }
    /// Indices into Parts(), from back to front.
    const std::vector<size_t>& Slots() const { return m_Slots; }
    const std::vector<Channel>& Channels() const { return m_Channels; }
    const std::map<std::string, Clip, std::less<>>& Clips() const { return m_Clips; }

    /// The bone of that name, or else the slot, as an index into Parts().
    std::optional<size_t> FindPart(std::string_view part) const;
    /// As an index into Slots().
    std::optional<size_t> FindSlot(std::string_view slot) const;
    std::optional<size_t> FindChannel(std::string_view channel) const;
    const std::vector<Look>* FindSkin(std::string_view skin) const;
    const Clip* FindClip(std::string_view clip) const;

    /// For messages.
    std::string name;

private:
    std::optional<size_t> FindBone(std::string_view bone) const;
    void AddPart(Part part, std::vector<size_t>& kind);
    size_t TargetOf(const Track& track) const;

    std::vector<Part> m_Parts;
    std::vector<size_t> m_Bones;
    std::vector<size_t> m_Slots;
    std::vector<Channel> m_Channels;
    std::map<std::string, std::vector<Look>, std::less<>> m_Skins;
    std::map<std::string, Clip, std::less<>> m_Clips;
};

}  // namespace engine
