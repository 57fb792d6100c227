// Walking the visible graphics, clips and batches. The shapes themselves are in DrawListShapes.cpp.
#include "engine/render/DrawList.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <type_traits>

#include "base/Guarded.h"
#include "engine/scene/Mask.h"
#include "engine/scene/World.h"

namespace engine {

static_assert(std::is_trivial_v<DrawList::Vertex>, "so that the list copies vertices as bytes");

namespace {

std::atomic<uint64_t> s_Numbers = 0;

/// A second.
constexpr int kBuildsMostlyLeft = 60;
/// Vertices, so that a small kept part is not started afresh for a few.
constexpr size_t kPoolLeftAtOnce = 4096;

Rect Intersection(const Rect& a, const Rect& b) {
    const Rect common{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    return common.min.x < common.max.x && common.min.y < common.max.y ? common : Rect{Vec2(-1e9f), Vec2(-1e9f)};
}

Rect Middle(const Sprite::Borders& borders, Vec2 size) {
    return {borders.low / size, 1.0f - borders.high / size};
}

}  // namespace

uint64_t DrawList::NextNumber() {
    return ++s_Numbers;
}

void DrawList::Build(const World& world) {
    m_Recording = nullptr;
    m_Atlas.BeginFrame();
    // White first, so that it lies where it lies in every other list, whose recordings this one may then add again.
    m_WhitePlace = m_Atlas.Locate(*m_White.Entry());
    m_LastBuild = std::exchange(m_Build, ++s_Numbers);
    RenewPool();
    m_Indices.Clear();
    m_Batches.clear();
    m_Clips.clear();
    m_ShapedMasks.clear();

    const Viewport& viewport = world.GetViewport();
    const float pixelsPerWorld = viewport.PixelsPerCanvas() * kCanvasPerWorld;
    const Affine worldToPixels = Affine::Place(viewport.WindowPixels() * 0.5f, 0, Vec2(pixelsPerWorld));

    m_Visible.Collect(world.Root());
    m_Clips.push_back({viewport.PicturePixels()});
    for (const auto& scope : m_Visible.Masks()) AddClip(scope, worldToPixels);
    for (const auto& item : m_Visible.Items()) DrawItem(item, worldToPixels);
    CloseBatch();
}

void DrawList::AddClip(const VisibleList::MaskScope& scope, const Affine& worldToPixels) {
    const Node& node = scope.mask->GetNode();
    const Rect rect = node.LocalRect();
    const Affine toPixels = worldToPixels * node.ToWorld() * Affine{{rect.Size().x, 0}, {0, rect.Size().y}, rect.min};

    Clip clip = m_Clips[scope.outer + 1];
    Rect bounds = toPixels.Bounds({Vec2(0), Vec2(1)});
    const bool isUpright = std::abs(toPixels.x.y) + std::abs(toPixels.y.x) < 0.01f;
    const bool hasArea = toPixels.Determinant() != 0;
    if (!hasArea) bounds = {};

    if ((scope.mask->shape || !isUpright) && bounds.Overlaps(clip.bounds)) {
        const Sprite shape = scope.mask->shape ? scope.mask->shape : m_White;
        const Sprite::Borders borders = shape.GetBorders();
        if (clip.maskCount == kMaxShapedMasks) {
            std::shift_left(clip.masks.begin(), clip.masks.end(), 1);
            --clip.maskCount;
        }
        clip.masks[clip.maskCount++] = static_cast<int>(m_ShapedMasks.size());
        m_ShapedMasks.push_back({.fromPixels = toPixels.Inverse(),
                                 .pixelSize = {glm::length(toPixels.x), glm::length(toPixels.y)},
                                 .middle = Middle(borders.FittedInto(rect.Size(), 1), glm::abs(rect.Size())),
                                 .spriteMiddle = Middle(borders, shape.Size()),
                                 .place = m_Atlas.Locate(*shape.Entry()),
                                 .mipBias = ShadingOf(shape).mipBias});
        bounds = {bounds.min - 1.0f, bounds.max + 1.0f};
    }
    clip.bounds = Intersection(clip.bounds, bounds);
    m_Clips.push_back(clip);
}

void DrawList::DrawItem(const VisibleList::Item& item, const Affine& worldToPixels) {
    const Graphic& graphic = *item.graphic;
    m_Tint = graphic.color.WithAlpha(graphic.color.a * item.alpha);
    if (m_Tint.a < kFaintest) return;
    m_ToPixels = worldToPixels * graphic.GetNode().ToWorld();
    if (m_ToPixels.Determinant() == 0) return;

    m_Blend = graphic.blend;
    m_Greyscale = 0;
    m_Clip = m_MaskClip = item.mask + 1;
    m_Cut.reset();
    Guarded([&] { graphic.Draw(*this); });
}

void DrawList::SetClipRect(const Rect& rect) {
    Clip clip = m_Clips[m_MaskClip];
    clip.bounds = Intersection(clip.bounds, m_ToPixels.Bounds(rect));
    m_Clip = static_cast<int>(m_Clips.size());
    m_Clips.push_back(clip);
}

float DrawList::PixelSize() const {
    return 1 / std::sqrt(std::abs(m_ToPixels.Determinant()));
}

bool DrawList::Replay(Recording& recording, std::span<const float> inputs) {
    if (m_Cut) return false;
    const Rect& clip = m_Clips[m_Clip].bounds;
    const float state[] = {m_ToPixels.x.x,
                           m_ToPixels.x.y,
                           m_ToPixels.y.x,
                           m_ToPixels.y.y,
                           m_ToPixels.origin.x,
                           m_ToPixels.origin.y,
                           m_Tint.r,
                           m_Tint.g,
                           m_Tint.b,
                           m_Tint.a,
                           static_cast<float>(m_Blend),
                           m_Greyscale,
                           clip.min.x,
                           clip.min.y,
                           clip.max.x,
                           clip.max.y};
    m_Key.assign(std::begin(state), std::end(state));
    m_Key.insert(m_Key.end(), inputs.begin(), inputs.end());
    // Bit for bit, so that a zero of either sign or a NaN is no different from itself.
    const bool isSame = recording.key.size() == m_Key.size() &&
                        std::memcmp(recording.key.data(), m_Key.data(), m_Key.size() * sizeof(float)) == 0;
    if (isSame && recording.isKept) {
        if (recording.vertices.empty()) return true;
        const Atlas::Place place = Use(m_White);
        if (place.texture == recording.place.texture && place.origin == recording.place.origin &&
            place.span == recording.place.span) {
            AddAgain(recording);
            return true;
        }
    }
    recording.isKept = false;
    if (!isSame) {
        // What moves is drawn afresh each frame: it is recorded only once it has held still for a frame.
        std::swap(recording.key, m_Key);
        return false;
    }
    m_Recording = &recording;
    m_Recorder = {.firstVertex = NextVertex(),
                  .firstIndex = m_Indices.Size(),
                  .clipCount = m_Clips.size(),
                  .clip = m_Clip,
                  .blend = m_Blend,
                  .greyscale = m_Greyscale};
    return false;
}

DrawList::Recording::Room* DrawList::RoomOf(Recording& recording) const {
    const auto room = std::ranges::find(recording.rooms, m_Id, &Recording::Room::list);
    return room == recording.rooms.end() ? nullptr : &*room;
}

void DrawList::AddAgain(Recording& recording) {
    Recording::Room* const room = RoomOf(recording);
    if (!room || room->pool != m_Pool || room->madeIn == m_Build) {
        AddCopy(recording);
        if (!room || room->pool != m_Pool) Pool(recording);
        return;
    }
    m_PoolDrawn += room->size;
    const size_t firstIndex = m_Indices.Size();
    if (room->build != m_LastBuild || room->firstIndex != firstIndex || !m_Indices.Keep(recording.indices.size())) {
        AddIndices(recording, room->first);
    }
    room->firstIndex = firstIndex;
    room->build = m_Build;
}

void DrawList::AddIndices(const Recording& recording, uint32_t first) {
    // Counted from the room of the list that kept it last, which is most often this one.
    const uint32_t shift = first - recording.indexBase;
    if (shift == 0) return m_Indices.Add(recording.indices);
    std::ranges::transform(recording.indices, m_Indices.Grow(recording.indices.size()),
                           [shift](uint32_t index) { return index + shift; });
}

void DrawList::AddCopy(Recording& recording) {
    const uint32_t first = NextVertex();
    m_Vertices.Add(recording.vertices);
    AddIndices(recording, first);
    if (Recording::Room* const room = RoomOf(recording)) room->build = 0;
}

void DrawList::Pool(Recording& recording) {
    const auto count = static_cast<uint32_t>(recording.vertices.size());
    Recording::Room* room = RoomOf(recording);
    // Nothing in this build draws from its own room unless it was added from there.
    if (room && room->pool == m_Pool && room->madeIn != m_Build && room->build != m_Build && count <= room->size) {
        std::ranges::copy(recording.vertices, m_Vertices.Data() + room->first);
    } else {
        // A list without a room takes a free one, or else the one that another list made the longest ago.
        if (!room) {
            const auto free = std::ranges::find(recording.rooms, uint64_t{0}, &Recording::Room::list);
            room = free != recording.rooms.end()
                       ? &*free
                       : &*std::ranges::min_element(recording.rooms, {}, &Recording::Room::madeIn);
        }
        room->list = m_Id;
        room->pool = m_Pool;
        room->madeIn = m_Build;
        room->first = static_cast<uint32_t>(m_PoolSize + m_ToPool.size());
        room->size = count;
        m_ToPool.insert(m_ToPool.end(), recording.vertices.begin(), recording.vertices.end());
    }
    const uint32_t shift = room->first - recording.indexBase;
    for (uint32_t& index : recording.indices) index += shift;
    recording.indexBase = room->first;
    room->build = 0;
    m_PoolDrawn += room->size;
}

void DrawList::RenewPool() {
    // Recordings that are drawn no more, or were made again larger, leave their vertices behind. Those of a tube that
    // moves are not drawn from here while it moves, so the kept part starts afresh once most of it has been left for
    // a while, or at once when far more of it is left than drawn.
    const size_t size = m_PoolSize + m_ToPool.size();
    m_BuildsMostlyLeft = size > 2 * size_t{m_PoolDrawn} ? m_BuildsMostlyLeft + 1 : 0;
    const bool isFarMoreLeft = size > 3 * size_t{m_PoolDrawn} + kPoolLeftAtOnce;
    if (m_Pool == 0 || m_BuildsMostlyLeft > kBuildsMostlyLeft || isFarMoreLeft) {
        m_BuildsMostlyLeft = 0;
        m_Pool = ++s_Numbers;
        m_PoolSize = 0;
        m_ToPool.clear();
    }
    m_Vertices.Clear(m_PoolSize);
    m_Vertices.Add(m_ToPool);
    m_PoolSize = static_cast<uint32_t>(m_Vertices.Size());
    m_ToPool.clear();
    m_PoolDrawn = 0;
}

void DrawList::EndRecording() {
    Recording* recording = std::exchange(m_Recording, nullptr);
    if (!recording) return;
    const Recorder& made = m_Recorder;
    if (!made.isKeepable || m_Cut || m_Clip != made.clip || m_Clips.size() != made.clipCount || m_Blend != made.blend ||
        m_Greyscale != made.greyscale) {
        return;
    }
    const std::span<const Vertex> vertices = m_Vertices.All().subspan(made.firstVertex);
    const std::span<const uint32_t> indices = m_Indices.All().subspan(made.firstIndex);
    recording->vertices.assign(vertices.begin(), vertices.end());
    recording->indices.assign(indices.begin(), indices.end());
    recording->indexBase = made.firstVertex;
    if (!made.hasPlace) recording->place = {};
    recording->isKept = true;
    // What other lists keep of it is what it was before.
    for (Recording::Room& room : recording->rooms) {
        if (room.list != m_Id) room = Recording::Room();
    }
    Pool(*recording);
}

Atlas::Place DrawList::Use(Sprite sprite) {
    // White is where the atlas put it until the next build, and the most drawn.
    const bool isWhite = sprite == m_White;
    const Atlas::Place place = isWhite ? m_WhitePlace : m_Atlas.Locate(*sprite.Entry());
    if (m_Recording) {
        if (!isWhite || (m_Recorder.hasPlace &&
                         (place.texture != m_Recording->place.texture || place.origin != m_Recording->place.origin ||
                          place.span != m_Recording->place.span))) {
            m_Recorder.isKeepable = false;
        }
        m_Recording->place = place;
        m_Recorder.hasPlace = true;
    }
    if (m_Batches.empty() || m_Batches.back().texture != place.texture || m_Batches.back().clip != m_Clip) {
        CloseBatch();
        m_Batches.push_back({place.texture, m_Clip, static_cast<uint32_t>(m_Indices.Size()), 0});
    }
    return place;
}

void DrawList::CloseBatch() {
    if (m_Batches.empty()) return;
    Batch& batch = m_Batches.back();
    batch.indexCount = static_cast<uint32_t>(m_Indices.Size()) - batch.firstIndex;
    if (batch.indexCount == 0) m_Batches.pop_back();
}

}  // namespace engine
