#pragma once

#include <span>

#include "engine/scene/Subject.h"
#include "engine/skeleton/Playhead.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Layout.h"

namespace engine {

/// Sprites on bones, moved by one clip at a time, in the UI or in the world. While hidden it neither advances nor
/// completes. An unknown clip or skin is logged as an exception; an unknown bone, slot or channel throws.
class Skeleton : public Graphic {
public:
    struct Slot {
        std::string_view name;
        // The skin's, until code changes them. A clip's tint and alpha multiply this tint.
        Sprite sprite;
        Color tint;
        /// If set, it draws in place of the sprite, in the skeleton's node's space. `place` leads there from the
        /// slot's own; `color` is its tint as posed.
        std::function<void(DrawList& list, const Affine& place, Color color)> draw;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data, float unitScale = 1);

    const SkeletonData& Data() const { return *m_Data; }
    /// Starts afresh: no clip, no skin, new slots, no mounted nodes. Listeners stay.
    void SetData(std::shared_ptr<const SkeletonData> data);

    /// Shows the clip's first pose at once. The clip that it replaces raises nothing more. The last pose holds.
    void Play(std::string_view clip, bool loop = false);
    /// Back to the pose that it was set up in.
    void Stop();
    /// Jumps within the clip, raising nothing.
    void Seek(float time);
    /// What each frame does, with the frame's time multiplied by `timeScale`.
    void Advance(float seconds);

    bool HasClip(std::string_view clip) const { return m_Data->FindClip(clip) != nullptr; }
    /// Empty when there is none.
    std::string_view ClipName() const;
    float ClipTime() const { return m_Playhead.Time(); }
    bool IsPlaying() const { return m_Playhead.IsPlaying(); }

    /// Also takes back what code has done to the slots' sprites and tints. No name is no skin.
    void SetSkin(std::string_view skin);
    const std::string& SkinName() const { return m_Skin; }

    /// From back to front.
    std::span<Slot> Slots() { return m_Slots; }
    std::span<const Slot> Slots() const { return m_Slots; }
    Slot& GetSlot(std::string_view slot);
    const Slot& GetSlot(std::string_view slot) const;
    /// A child node that rides on the slot, in canvas units, and is drawn between it and the next slot.
    Node& Mount(std::string_view slot);

    float Channel(std::string_view channel) const;
    /// From a bone's or slot's own space into the node's.
    Affine PlaceOf(std::string_view part) const;
    Vec2 WorldPositionOf(std::string_view part) const;

    void Draw(DrawList& list) const override;

    float timeScale = 1;

    /// With the clip's name. A clip that is played from inside a notice starts once that notice is over.
    Subject<const std::string&> onStart;
    /// At the end of the clip, or of each of its loops.
    Subject<const std::string&> onComplete;
    Subject<const ClipEvent&> onEvent;

private:
    class Upper;

    struct Placed {
        Affine place;
        float alpha = 1;
    };

    struct Mounted {
        size_t slot;
        Ref<Node> node;
        /// Draws the slots in front of it, up to the next mount.
        Ref<Node> upper;
    };

    void OnAnimate(float delta) override { Advance(delta * timeScale); }

    void Repose();
    void SampleClip();
    void PlaceParts();
    void PlaceMounts();
    void MixWithPoseBefore();
    void DeliverNotices();
    bool DeliverNextNotice();
    void DrawSlotsFrom(size_t first, DrawList& list, Color tint) const;
    void DrawSlot(size_t index, DrawList& list, Color tint) const;
    size_t Known(std::optional<size_t> index, std::string_view kind, std::string_view name) const;
    size_t SlotIndex(std::string_view slot) const;
    std::string Lacks(std::string_view kind, std::string_view name) const;

    std::shared_ptr<const SkeletonData> m_Data;
    /// The node's units to one canvas unit.
    float m_UnitScale;
    std::string m_Skin;
    std::vector<Slot> m_Slots;
    std::vector<Mounted> m_Mounts;

    Playhead m_Playhead;
    bool m_IsStartOwed = false;
    bool m_IsDelivering = false;

    std::vector<Pose> m_Poses;
    std::vector<float> m_Channels;
    std::vector<Placed> m_Placed;

    std::vector<Pose> m_PosesBefore;
    std::vector<float> m_ChannelsBefore;
    float m_MixLeft = 0;
};

/// The skeleton of that file, looping a clip if one is named.
Layout Figure(std::string_view skeleton, std::string_view loopedClip = {});
/// The same in world units, for a node that is not under a canvas. The node's scale stays 1.
Layout WorldFigure(std::string_view skeleton, std::string_view loopedClip = {});

}  // namespace engine
