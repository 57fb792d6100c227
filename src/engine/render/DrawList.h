#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/FrameArray.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/VisibleList.h"

namespace engine {

class World;

struct MeshVertex {
    Vec2 position{0};
    /// Across the sprite, from (0, 0) at its lower left to (1, 1).
    Vec2 uv{0.5f};
    Color color;
};

/// The side of a line that `inward`, of any length, points to.
struct HalfPlane {
    Vec2 point{0};
    Vec2 inward{0};
};

/// A frame's triangles, batched. Building it needs no GL. Graphics draw in their node's own space.
class DrawList {
public:
    /// The sprite stretched over a rectangle, which `transform` then places.
    void AddSprite(Sprite sprite, const Rect& rect, Color color = kWhite, const Affine& transform = {});
    /// The same, keeping the sprite's borders at `borderScale` times their size.
    void AddSliced(Sprite sprite, const Rect& rect, Color color = kWhite, float borderScale = 1,
                   const Affine& transform = {});
    /// Only a part of the sprite, given in fractions of it, over the rectangle.
    void AddPart(Sprite sprite, const Rect& rect, const Rect& part, Color color = kWhite);
    /// Triangles with a colour at each corner. Their edges are as hard as given. No sprite is plain white.
    void AddMesh(Sprite sprite, std::span<const MeshVertex> vertices, std::span<const uint16_t> indices);
    /// A convex polygon in one colour, with smooth edges.
    void AddPolygon(std::span<const Vec2> corners, Color color);
    /// A distance field, which is opaque where its value times `gain`, plus `offset`, reaches 1.
    void AddField(Sprite field, const Rect& rect, Color color, float gain, float offset);

    // These hold for the rest of the graphic being drawn.
    void SetBlend(Blend blend) { m_Blend = blend; }
    void SetGreyscale(float amount) { m_Greyscale = amount; }
    /// Sprites are cut to what lies within both. The edge of the first is smooth.
    void SetCut(const HalfPlane& smooth, const HalfPlane& hard = {});
    /// Clips to a rectangle, which must be upright on the screen, in place of the last one set.
    void SetClipRect(const Rect& rect);

    /// The size of a screen pixel in the space being drawn in, for a mesh that smooths its own edges.
    float PixelSize() const;
    /// Whether any of a rectangle may show, so that a graphic can spare itself work.
    bool IsVisible(const Rect& rect) const { return m_ToPixels.Bounds(rect).Overlaps(m_Clips[m_Clip].bounds); }

    // ---- For the renderer. Positions are in pixels from the window's lower left.

    /// Sprites, meshes and text share one shader, and differ only in these. A plain sprite has a gain of 1 and an
    /// offset of 0. No defaults, so that a vertex stays trivial and a recording is added again by one copy.
    struct Shading {
        float gain;
        float offset;
        float greyscale;
        float mipBias;
    };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied. With an alpha of 0 it adds to what is behind it, so additive drawing needs no batch of its
        /// own.
        std::array<uint8_t, 4> color;
        Shading shading;
    };

    /// A mask that is turned or has a shape, and so needs the shader.
    struct ShapedMask {
        /// To fractions of its rectangle.
        Affine fromPixels;
        Vec2 pixelSize;
        /// The part between the borders, in fractions of the rectangle and of the sprite.
        Rect middle;
        Rect spriteMiddle;
        Atlas::Place place;
        float mipBias;
    };

    /// Beyond this many at once, the outermost clip only to their upright bounds.
    static constexpr int kMaxShapedMasks = 4;

    struct Clip {
        Rect bounds;
        /// Indices into ShapedMasks().
        std::array<int, kMaxShapedMasks> masks{};
        int maskCount = 0;
    };

    /// One draw call.
    struct Batch {
        int texture;
        int clip;
        uint32_t firstIndex;
        uint32_t indexCount;
    };

    /// The triangles that a graphic added in flat fills (polygons, and meshes with no sprite), kept from one frame to
    /// the next so that they can be added again as they were. A graphic holds one for each part that it caches.
    struct Recording {
        /// The list's transform, tint, blend, greyscale and clip, then the graphic's own inputs, bit for bit.
        std::vector<float> key;
        std::vector<Vertex> vertices;
        /// Counted from `indexBase`.
        std::vector<uint32_t> indices;
        uint32_t indexBase = 0;
        Atlas::Place place;
        bool isKept = false;
        /// Its room in the kept part of a list: `size` vertices from `first`, in the kept part that `pool` names of
        /// the list that `list` names, holding its vertices from the build after `madeIn` on. A copy has none, since
        /// two recordings cannot share one: the second would write over the first.
        struct Room {
            uint64_t list = 0;
            uint64_t pool = 0;
            uint64_t madeIn = 0;
            uint32_t first = 0;
            uint32_t size = 0;
            /// Where its indices were added from the kept part the last time, and by which build of that list: a
            /// recording added where it lay in the list's build before, as most are, is already there.
            size_t firstIndex = 0;
            uint64_t build = 0;

            Room() = default;
            Room(const Room& /*other*/) {}
            Room& operator=(const Room& /*other*/) {
                list = pool = madeIn = build = 0;
                first = size = 0;
                firstIndex = 0;
                return *this;
            }
        };
        /// A room in each of two lists, so that a second list of the same world (a capture beside the frames, say)
        /// does not take the recording from the first, which would then copy it anew.
        std::array<Room, 2> rooms;
    };

    /// Adds again what `draw` added the last time, if the list's transform, tint, blend, greyscale and clip, and
    /// `inputs`, are as they were then; otherwise draws, and keeps what it adds once they have held for a frame.
    /// `inputs` must hold everything else that the drawing reads. What draws anything but flat fills, or changes the
    /// clip, blend or cut, is drawn each time.
    template <typename Draw>
    void Cached(Recording& recording, std::span<const float> inputs, Draw&& draw) {
        if (!m_Replays) return draw();
        if (m_Recording) {
            // Within another recording, which cannot know this one's inputs.
            m_Recorder.isKeepable = false;
            draw();
            return;
        }
        if (Replay(recording, inputs)) return;
        try {
            draw();
        } catch (...) {
            m_Recording = nullptr;
            throw;
        }
        EndRecording();
    }

    /// Off, every graphic draws afresh and nothing is recorded: a list to check the recordings against.
    void SetReplaying(bool replays) { m_Replays = replays; }

    /// Replaces the list with what the world shows now. It allocates only when there is more than ever before.
    void Build(const World& world);

    std::span<const Vertex> Vertices() const { return m_Vertices.All(); }
    std::span<const uint32_t> Indices() const { return m_Indices.All(); }
    std::span<const Batch> Batches() const { return m_Batches; }
    std::span<const Clip> Clips() const { return m_Clips; }
    std::span<const ShapedMask> ShapedMasks() const { return m_ShapedMasks; }
    const Atlas& GetAtlas() const { return m_Atlas; }

private:
    /// One of the lines that divide a sprite into patches.
    struct Stop {
        float position;
        float uv;
        float opacity = 1;
    };
    struct Stops;
    struct Corner;
    struct Outline;

    /// A recording being made: where it began, and what must not change while it is made.
    struct Recorder {
        uint32_t firstVertex = 0;
        size_t firstIndex = 0;
        size_t clipCount = 0;
        int clip = 0;
        Blend blend = Blend::Normal;
        float greyscale = 0;
        bool hasPlace = false;
        bool isKeepable = true;
    };

    /// True if the recording was added again; otherwise starts recording into it when it can.
    bool Replay(Recording& recording, std::span<const float> inputs);
    void EndRecording();
    /// Adds a kept recording where the list has got to.
    void AddAgain(Recording& recording);
    /// The recording's room in this list, if it has one.
    Recording::Room* RoomOf(Recording& recording) const;
    /// Its indices, counted from `first` in the kept part.
    void AddIndices(const Recording& recording, uint32_t first);
    /// Adds a copy of the recording's vertices, with its indices, as this build's own.
    void AddCopy(Recording& recording);
    /// Puts the recording's vertices into the kept part of the list: into its own room there, or else into new room
    /// from the next build on.
    void Pool(Recording& recording);
    /// Takes into the kept part what joins it, or starts it afresh once most of it is no longer drawn.
    void RenewPool();
    void AddClip(const VisibleList::MaskScope& scope, const Affine& worldToPixels);
    void DrawItem(const VisibleList::Item& item, const Affine& worldToPixels);

    void AddGrid(Sprite sprite, Stops columns, Stops rows, Color color, const Affine& toPixels);
    void AddCutPatch(const Outline& patch, Color color, const Shading& shading);
    void AddFan(const Outline& outline, Color color, const Shading& shading);
    void AddQuad(const Rect& rect, const Rect& uv, const Affine& toPixels, Color color, const Shading& shading);
    void JoinQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

    /// Leans to the larger mip level, so that a sprite is never drawn from one with fewer pixels than it covers.
    static constexpr float kSharpMipBias = -0.55f;
    static constexpr float kFullSizeMipBias = -16;
    static constexpr float kFaintest = 0.5f / 255;

    /// Opens a batch if the sprite's texture or the clip needs one.
    Atlas::Place Use(Sprite sprite);
    void CloseBatch();
    bool Shows(Color color, const Rect& pixelBounds) const {
        return color.a * m_Tint.a >= kFaintest && pixelBounds.Overlaps(m_Clips[m_Clip].bounds);
    }
    Shading ShadingOf(Sprite sprite) const {
        return {.gain = 1,
                .offset = 0,
                .greyscale = m_Greyscale,
                .mipBias = sprite.Entry()->HasMipLevels() ? kSharpMipBias : kFullSizeMipBias};
    }
    std::array<uint8_t, 4> Pack(Color color) const {
        const Color tinted = color * m_Tint;
        const float alpha = Clamp01(tinted.a) * 255;
        const auto channel = [alpha](float value) { return static_cast<uint8_t>(Clamp01(value) * alpha + 0.5f); };
        return {channel(tinted.r), channel(tinted.g), channel(tinted.b), channel(m_Blend == Blend::Additive ? 0 : 1)};
    }
    uint32_t NextVertex() const { return static_cast<uint32_t>(m_Vertices.Size()); }

    Atlas m_Atlas;
    const Sprite m_White = Sprite::White();
    /// Where the atlas put white in this build.
    Atlas::Place m_WhitePlace;
    VisibleList m_Visible;
    /// The kept part first: the vertices of recordings, which stay from one build to the next, so that a recording
    /// added again costs only its indices. Then what this build draws.
    FrameArray<Vertex> m_Vertices;
    FrameArray<uint32_t> m_Indices;
    /// The size of the kept part, and how much of it the last build drew.
    uint32_t m_PoolSize = 0;
    uint32_t m_PoolDrawn = 0;
    /// For how many builds in a row less than half of it was drawn.
    int m_BuildsMostlyLeft = 0;
    /// What joins the kept part at the next build.
    std::vector<Vertex> m_ToPool;
    /// Numbers every list, every build and every kept part of every list, so that a recording knows what lies where.
    static uint64_t NextNumber();
    uint64_t m_Id = NextNumber();
    uint64_t m_Pool = 0;
    uint64_t m_Build = 0;
    uint64_t m_LastBuild = 0;
    std::vector<Batch> m_Batches;
    /// The whole picture, then one for each of the visible list's masks, then those that graphics set.
    std::vector<Clip> m_Clips;
    std::vector<ShapedMask> m_ShapedMasks;
    std::vector<Vec2> m_Polygon;
    /// The key of the recording being looked up.
    std::vector<float> m_Key;
    Recording* m_Recording = nullptr;
    bool m_Replays = true;
    Recorder m_Recorder;

    // Of the graphic being drawn.
    Affine m_ToPixels;
    Color m_Tint;
    Blend m_Blend = Blend::Normal;
    float m_Greyscale = 0;
    int m_MaskClip = 0;
    int m_Clip = 0;
    /// In pixels.
    std::optional<std::array<HalfPlane, 2>> m_Cut;
};

}  // namespace engine
