// The arrangers behind Label, Canvas and SafeArea.
#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Arranger.h"

namespace engine {

/// Gives its node the size of a text, on the axes where nobody else has given it one.
class TextFitter : public Arranger {
public:
    explicit TextFitter(Text& text) : Arranger(Stage::Leaf), m_Text(text) {}
    void Arrange() override;

private:
    void OnEnable() override;

    Ref<Text> m_Text;
    std::string m_MeasuredText;
    /// The width, and what the style has to say about size.
    Vec4 m_MeasuredWith{-1};
    Vec2 m_Size{0};
};

/// Keeps its node as large as the picture, and in canvas units.
class CanvasFitter : public Arranger {
public:
    CanvasFitter() : Arranger(Stage::Frame) {}
    void Arrange() override;

private:
    void OnEnable() override;

    bool m_IsNested = false;
};

/// Keeps its node clear of the screen's notches.
class SafeAreaFitter : public Arranger {
public:
    SafeAreaFitter() : Arranger(Stage::Frame) { SetReadsSize(false); }
    void Arrange() override;

private:
    Vec2 m_Insets{0};
};

}  // namespace engine
