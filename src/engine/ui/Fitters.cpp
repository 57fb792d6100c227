/*
 * Three arrangers that size a node from outside facts: its text, the viewport's canvas or the safe
 * insets, each writing only what has changed or is free.
 */
#include "engine/ui/Fitters.h"

#include "engine/scene/World.h"

namespace engine {

void TextFitter::OnEnable() {
    Arranger::OnEnable();
    if (m_Text) m_Text->WatchMeasure(*this, [](Component& fitter) { static_cast<TextFitter&>(fitter).Rearrange(); });
}

void TextFitter::Arrange() {
    SetReadsSize(false);
    if (!m_Text || (!IsFree(0) && !IsFree(1))) return;
    const TextStyle& style = m_Text->Style();
    // A wrapped text that is not free across is measured at the width that it is given.
    SetReadsSize(!IsFree(0) && style.wrap);
    // Wrapped text in a node given a width of 300 is measured at 300. Otherwise 0 is passed, so a
    // change of width causes no new measuring.
    const float width = IsFree(0) || !style.wrap ? 0 : GetNode().Size().x;
    const Vec4 conditions(width, style.size, style.lineSpacing, style.outlineWidth);
    if (conditions != m_MeasuredWith || m_Text->GetText() != m_MeasuredText) {
        m_MeasuredWith = conditions;
        m_MeasuredText = m_Text->GetText();
        m_Size = m_Text->PreferredSize(width);
    }
    FitTo(m_Size);
}

void CanvasFitter::OnEnable() {
    Arranger::OnEnable();
    Arrange();
    // A canvas within another is in canvas units already.
    const Ref<Node> parent = GetNode().Parent();
    const bool isNested = parent && parent->GetInParents<CanvasFitter>();
    // The scale is written only when the nesting changes, so a canvas that is not nested keeps the
    // scale it was built with.
    if (std::exchange(m_IsNested, isNested) != isNested) GetNode().SetScale(isNested ? 1 : kWorldPerCanvas);
}

void CanvasFitter::Arrange() {
    const Vec2 size = TheWorld().GetViewport().CanvasSize();
    if (GetNode().Size() != size) GetNode().SetSize(size);
}

void SafeAreaFitter::Arrange() {
    const Viewport& viewport = TheWorld().GetViewport();
    const Vec2 insets(viewport.SafeTop(), viewport.SafeBottom());
    // With 40 at the top and 20 at the bottom, the lower edge moves up by 20 and the upper one
    // down by 40.
    if (std::exchange(m_Insets, insets) != insets) GetNode().SetOffsets({0, insets.y}, {0, -insets.x});
}

}  // namespace engine
