/*
 * Draws a sprite into a node's rectangle, whole or filled up to an amount. Draw sets the greyscale
 * first, then for a partial fill sets a cut on the list, and DrawWhole adds the sprite in the way
 * its mode asks for. The cut is state of the list that affects what is added after it, so it must
 * be set before each DrawWhole.
 */
#include "engine/render/Image.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

void DrawTiles(DrawList& list, Sprite sprite, const Rect& rect, Vec2 tile) {
    constexpr float kMostTiles = 10'000;
    // Rounded up, so the last tiles are cut short: 100 across with tiles of 40 takes 3, the last
    // showing half of its sprite.
    const Vec2 count = glm::ceil(rect.Size() / tile);
    // Written as a negation so that a NaN count, as from 0 / 0, is also stretched instead of
    // tiled.
    if (!(count.x * count.y <= kMostTiles)) return list.AddSprite(sprite, rect);
    for (int row = 0; row < static_cast<int>(count.y); ++row) {
        for (int column = 0; column < static_cast<int>(count.x); ++column) {
            const Vec2 min = rect.min + tile * Vec2(column, row);
            const Vec2 max = glm::min(rect.min + tile * Vec2(column + 1, row + 1), rect.max);
            list.AddPart(sprite, {min, max}, {Vec2(0), (max - min) / tile});
        }
    }
}

HalfPlane LinearCut(Image::Fill fill, const Rect& rect, float amount) {
    switch (fill) {
        // `inward` points to the part that stays: at 0.25, what lies left of a quarter of the
        // width.
        case Image::Fill::FromLeft: return {rect.At({amount, 0}), {-1, 0}};
        case Image::Fill::FromRight: return {rect.At({1 - amount, 0}), {1, 0}};
        case Image::Fill::FromBottom: return {rect.At({0, amount}), {0, -1}};
        default: return {rect.At({0, 1 - amount}), {0, 1}};
    }
}

}  // namespace

void Image::SetNativeSize() {
    GetNode().SetSize(sprite.Size());
}

void Image::Draw(DrawList& list) const {
    if (!sprite) return;
    list.SetGreyscale(greyscale);
    const Rect rect = PictureRect();
    if (fill == Fill::None || fillAmount >= 1) return DrawWhole(list, rect);
    if (fillAmount <= 0) return;

    if (fill != Fill::Clockwise && fill != Fill::Anticlockwise) {
        list.SetCut(LinearCut(fill, rect, fillAmount));
        return DrawWhole(list, rect);
    }

    // A wedge of more than half a turn is not convex, so each half is cut by itself.
    const float side = fill == Fill::Clockwise ? 1 : -1;
    const float angle = 2 * kPi * fillAmount;
    const HalfPlane behindHand{rect.Centre(), {-side * std::cos(angle), std::sin(angle)}};
    const bool isPastHalf = fillAmount > 0.5f;
    // The fill starts at the top. Clockwise at 0.25, the hard plane keeps the right half and the
    // smooth one what is above the centre. At 0.75 the right half is drawn whole, then the lower
    // left quarter.
    list.SetCut(isPastHalf ? HalfPlane{} : behindHand, {rect.Centre(), {side, 0}});
    DrawWhole(list, rect);
    if (!isPastHalf) return;
    list.SetCut(behindHand, {rect.Centre(), {-side, 0}});
    DrawWhole(list, rect);
}

Rect Image::PictureRect() const {
    const Rect rect = GetNode().LocalRect();
    if (mode != Mode::KeepAspect) return rect;
    const Vec2 scale = rect.Size() / sprite.Size();
    // The smaller scale fits both ways: a 50 by 50 sprite in 200 by 100 becomes 100 by 100,
    // centred.
    return Rect::Around(rect.Centre(), sprite.Size() * std::min(scale.x, scale.y));
}

void Image::DrawWhole(DrawList& list, const Rect& rect) const {
    switch (mode) {
        case Mode::Auto: return list.AddSliced(sprite, rect, kWhite, detailScale);
        case Mode::Stretch:
        case Mode::KeepAspect: return list.AddSprite(sprite, rect);
        case Mode::Tile: return DrawTiles(list, sprite, rect, sprite.Size() * detailScale);
        case Mode::Cover: {
            const Vec2 scale = rect.Size() / sprite.Size();
            const float covering = std::max(scale.x, scale.y);
            // For that same sprite and rectangle the part is (1, 0.5), the full width and the
            // middle half of the height. An empty rectangle would divide by zero.
            if (covering > 0) list.AddPart(sprite, rect, Rect::Around(Vec2(0.5f), scale / covering));
        }
    }
}

}  // namespace engine
