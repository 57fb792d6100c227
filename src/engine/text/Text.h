#pragma once

#include <memory>
#include <string>

#include "engine/scene/Graphic.h"

namespace engine {

class TextLayout;

enum class Align { Start, Centre, End };

/// Lengths are in the node's own units.
struct TextStyle {
    float size = 48;
    Color color;
    Color outline = kClear;
    /// How far it reaches beyond the letters: up to a fifth of their size.
    float outlineWidth = 0;
    Color shadow = kClear;
    Vec2 shadowOffset{0};
    /// Start is the left, and the top.
    Align horizontal = Align::Centre;
    Align vertical = Align::Centre;
    bool wrap = false;
    /// A wrapped text that takes several lines breaks them as evenly as it can, rather than leaving a short last one.
    bool balanced = false;
    /// Shrinks until it fits the node's rectangle. A side of length 0 sets no limit.
    bool shrinkToFit = true;
    float lineSpacing = 1;
    /// Whether <color=#RRGGBB>, <size=40>, <size=80%>, <b> and <sprite name="icons/coin"> are obeyed or shown.
    bool rich = true;

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text in its node's rectangle. Measuring needs no GL.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});
    ~Text() override;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    void SetNumber(int64_t number) { SetText(std::to_string(number)); }
    /// The text as it reads, without its tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return m_Style; }
    void SetStyle(const TextStyle& style);

    /// At its full size, wrapped to `width` if the style wraps and the width is above 0.
    Vec2 PreferredSize(float width = 0) const;
    /// Tells `fitter`, through `changed`, of each change of string or style, since either may change the size above.
    void WatchMeasure(Component& fitter, void (*changed)(Component& fitter));
    /// What the letters cover as they are drawn, in the node's own space.
    Rect InkRect() const;

    void Draw(DrawList& list) const override;

private:
    /// Shaped for the present text and style.
    TextLayout& Shaped() const;

    void TellFitter() const;

    std::string m_Text;
    TextStyle m_Style;
    mutable std::unique_ptr<TextLayout> m_Layout;
    mutable bool m_IsShaped = false;
    Ref<Component> m_Fitter;
    void (*m_FitterChanged)(Component&) = nullptr;
};

}  // namespace engine
