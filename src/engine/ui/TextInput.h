#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace engine {

/// One line that is typed at its end. A tap gives it the keyboard; Return, or a press elsewhere, takes that away.
class TextInput : public Button {
public:
    TextInput(std::string placeholder, const TextStyle& style);
    Layout Build();

    const std::string& GetText() const { return m_Text; }
    /// The limit and the validator are for typing only.
    void SetText(std::string text);
    /// In characters, not bytes.
    int Length() const;

    bool IsFocused() const { return m_IsFocused; }
    void Focus();
    void Blur();

    /// 0 for none.
    int characterLimit = 0;
    /// Whether a typed character may be added to the text.
    std::function<bool(const std::string& text, char32_t character)> validator;

    Subject<const std::string&> onValueChanged;
    Subject<const std::string&> onEndEdit;

private:
    void OnCreate() override;
    void OnDisable() override { Blur(); }
    void OnUpdate(float delta) override;

    void Type(std::string_view typed);
    void PressKey(std::string_view key);
    void ShowState() const;

    std::string m_Text;
    std::string m_Hint;
    TextStyle m_Style;
    bool m_IsFocused = false;
    int64_t m_FocusFrame = -1;
    double m_BlinkStart = 0;
    Ref<Text> m_Label;
    Ref<Node> m_Placeholder;
    Ref<Node> m_Caret;
};

/// A field without a background. Give it a size.
Layout TextField(std::string placeholder, const TextStyle& style);

}  // namespace engine
