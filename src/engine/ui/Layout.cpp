/*
 * Builds a subtree of nodes that stays outside the scene until Spawn hands it over. Each chained
 * call changes the top node, or the first fitting component at or below it, at once. Their order
 * therefore counts: Size, Anchor and Pivot go by whether an axis is stretched at that moment. The
 * free functions, such as Picture and Canvas, are starting points made with the same calls. Spawn
 * and Append move the nodes out, and the layout that gave them up has no top node left to call on.
 */
#include "engine/ui/Layout.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/scene/Mask.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/FlowLayout.h"

namespace engine {
namespace {

/// `before` is the inset at the left or the bottom.
void StretchAlong(Node& node, int axis, float before, float after) {
    Vec2 min = node.AnchorMin();
    Vec2 max = node.AnchorMax();
    Vec2 delta = node.SizeDelta();
    Vec2 position = node.AnchoredPosition();
    min[axis] = 0;
    max[axis] = 1;
    // On a stretched axis the size delta is the node's length less its parent's: insets of 10 and
    // 20 make -30.
    delta[axis] = -before - after;
    // The position is that of the pivot, between the two insets: with 10 before, 20 after and a
    // pivot of 0.5 it is -5.
    position[axis] = Lerp(before, -after, node.Pivot()[axis]);
    node.SetAnchors(min, max);
    node.SetSizeDelta(delta);
    node.SetAnchoredPosition(position);
}

}  // namespace

Layout::Layout(std::string name) : m_Top(std::make_unique<Node>(std::move(name))) {}
Layout::Layout(Layout&&) noexcept = default;
Layout& Layout::operator=(Layout&&) noexcept = default;
Layout::~Layout() = default;

Layout&& Layout::Named(std::string name) {
    m_Top->SetName(std::move(name));
    return std::move(*this);
}

Layout&& Layout::At(float x, float y) {
    m_Top->SetAnchoredPosition({x, y});
    return std::move(*this);
}

Layout&& Layout::Size(float width, float height) {
    const Vec2 size(width, height);
    Vec2 min = m_Top->AnchorMin();
    Vec2 max = m_Top->AnchorMax();
    Vec2 delta = m_Top->SizeDelta();
    for (const int axis : {0, 1}) {
        if (size[axis] == 0 && IsStretched(*m_Top, axis)) continue;
        // Anchors that were apart meet in the middle. On a node that fills its parent, Size(300,
        // 0) puts both x anchors at 0.5 with a width of 300, and leaves the height stretched.
        min[axis] = max[axis] = (min[axis] + max[axis]) / 2;
        delta[axis] = size[axis];
    }
    m_Top->SetAnchors(min, max);
    m_Top->SetSizeDelta(delta);
    return std::move(*this);
}

Layout&& Layout::Anchor(Vec2 place) {
    Vec2 min = place;
    Vec2 max = place;
    for (const int axis : {0, 1}) {
        // True for the axis along an edge: at kTop a stretch in x is kept while y moves to 1. A
        // corner or the centre has no such axis, so there both axes take the new place.
        const bool runsAlongEdge = place[axis] == 0.5f && place[1 - axis] != 0.5f;
        if (!runsAlongEdge || !IsStretched(*m_Top, axis)) continue;
        min[axis] = m_Top->AnchorMin()[axis];
        max[axis] = m_Top->AnchorMax()[axis];
    }
    m_Top->SetAnchors(min, max);
    return std::move(*this);
}

Layout&& Layout::Anchors(Vec2 min, Vec2 max) {
    m_Top->SetAnchors(min, max);
    // The comparisons act as 1 or 0: where the anchors are apart the delta becomes 0, and where
    // they meet the length is kept.
    m_Top->SetSizeDelta(m_Top->SizeDelta() * Vec2(min.x == max.x, min.y == max.y));
    return std::move(*this);
}

Layout&& Layout::Pivot(Vec2 place) {
    // On a stretched axis the edges stay where the insets put them.
    const Vec2 stretched(IsStretched(*m_Top, 0), IsStretched(*m_Top, 1));
    // With insets of 10 and 20 the delta is -30 and the position -5 at a pivot of 0.5. Moving the
    // pivot to 0 shifts it by -0.5 times -30, which is 15, and so to 10, the left inset.
    const Vec2 shift = stretched * (place - m_Top->Pivot()) * m_Top->SizeDelta();
    const Vec2 position = m_Top->AnchoredPosition() + shift;
    m_Top->SetPivot(place);
    return At(position);
}

Layout&& Layout::Dock(Vec2 place) {
    return Anchor(place).Pivot(place);
}

Layout&& Layout::Stretch(Insets insets) {
    return StretchX(insets.left, insets.right).StretchY(insets.top, insets.bottom);
}

Layout&& Layout::StretchX(float left, float right) {
    StretchAlong(*m_Top, 0, left, right);
    return std::move(*this);
}

Layout&& Layout::StretchY(float top, float bottom) {
    // The bottom goes first, because y runs upwards and the lower anchor comes before the upper
    // one.
    StretchAlong(*m_Top, 1, bottom, top);
    return std::move(*this);
}

Layout&& Layout::Scale(float scale) {
    m_Top->SetScale(scale);
    return std::move(*this);
}

Layout&& Layout::Scale(float x, float y) {
    m_Top->SetScale(Vec3(x, y, 1));
    return std::move(*this);
}

Layout&& Layout::Rotate(float degrees) {
    m_Top->SetRotation(degrees);
    return std::move(*this);
}

Layout&& Layout::Alpha(float alpha) {
    m_Top->alpha = alpha;
    return std::move(*this);
}

Layout&& Layout::Order(Layer layer, int order) {
    m_Top->drawOrder = DrawOrder{layer, order};
    return std::move(*this);
}

Layout&& Layout::OrderOffset(int offset) {
    m_Top->orderOffset = offset;
    return std::move(*this);
}

Layout&& Layout::Inactive() {
    m_Top->SetActive(false);
    return std::move(*this);
}

Layout&& Layout::Floating() {
    return With<OutOfFlow>();
}

Layout&& Layout::Tint(Color color) {
    // Takes the first graphic at or below the top node, inactive ones included, so on a group it
    // colours a child. There must be one.
    First<Graphic>()->color = color;
    return std::move(*this);
}

Layout&& Layout::Additive() {
    First<Graphic>()->blend = Blend::Additive;
    return std::move(*this);
}

Layout&& Layout::KeepAspect() {
    First<Image>()->mode = Image::Mode::KeepAspect;
    return std::move(*this);
}

Layout&& Layout::Filled(Image::Fill fill, float amount) {
    Image& image = *First<Image>();
    image.fill = fill;
    image.fillAmount = amount;
    return std::move(*this);
}

Layout&& Layout::BlocksPointer() {
    // The pointer is tested against graphics, so a node without one is given one to be hit by.
    m_Top->GetOrAdd<Graphic>().blocksPointer = true;
    return std::move(*this);
}

Layout&& Layout::AsButton() {
    m_Top->GetOrAdd<Button>();
    return BlocksPointer();
}

Layout&& Layout::Clip(Sprite shape) {
    return With<Mask>(shape);
}

Node& Layout::Spawn(AnyNode parent) {
    // Laid out first, so that the creation hooks find sizes and places.
    RebuildLayout(*m_Top);
    // The nodes have left this layout after this, so use the node that is returned.
    return (parent ? *parent : TheWorld().ActiveScene()).Adopt(Release());
}

void Layout::Append(Layout child) {
    m_Top->Adopt(child.Release());
}

void Layout::Append(std::vector<Layout> children) {
    for (Layout& child : children) Append(std::move(child));
}

std::string ClassName(const std::type_info& type) {
    // The demangled name is allocated with malloc and so released with free. If demangling fails
    // it is null, and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> spelt(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
    std::string_view name = spelt ? spelt.get() : type.name();
    // Template arguments go first, since they may hold colons of their own: "a::Pool<b::Item>"
    // becomes "a::Pool" and then "Pool". Without a colon, rfind gives npos, and adding 1 wraps
    // round to 0, which keeps the whole name.
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.rfind(':') + 1));
}

Layout Picture(Sprite sprite) {
    return Layout().With<Image>(sprite).Size(sprite ? sprite.Size() : Vec2(0));
}

Layout WorldPicture(Sprite sprite) {
    Layout picture = Picture(sprite);
    picture.Top().Get<Image>()->detailScale = kWorldPerCanvas;
    // The size was set in canvas units by Picture and is converted here, as no canvas above will
    // scale it.
    return picture.Size(picture.Top().SizeDelta() * kWorldPerCanvas);
}

Layout Fill(Color color) {
    return Layout().With<Image>(Sprite::White()).Tint(color).Stretch();
}

Layout Label(std::string text, const TextStyle& style) {
    Layout label;
    // The text is added while the argument is evaluated, so it exists before the fitter that
    // refers to it.
    return label.With<TextFitter>(label.Top().Add<Text>(std::move(text), style));
}

Layout Canvas(Layer layer, int order) {
    const Vec2 size = TheWorld().GetViewport().CanvasSize();
    // Size and scale are set already here, since the fitter sees to them only once enabled, and
    // children are laid out before that. If the canvas ends up within another, the fitter sets the
    // scale to 1.
    return Layout().With<CanvasFitter>().Size(size).Scale(kWorldPerCanvas).Order(layer, order);
}

Layout SafeArea() {
    Layout area = Layout().Stretch();
    // Arranged at once, so that the insets are in place when Spawn lays out the subtree.
    area.Top().Add<SafeAreaFitter>().Arrange();
    return area;
}

Layout Flowing(FlowKind kind, const Flow& flow) {
    return Layout().With<FlowLayout>(kind, flow);
}

}  // namespace engine
