/*
 * Keeps UTF-8 text that grows and shrinks only at its end while the field has focus. Every field
 * hears all typed text and keys from TheInput(), and m_IsFocused decides which one takes them.
 * Typing and Backspace both go through SetText, which updates the label and tells listeners;
 * ShowState then sets the placeholder and caret from the text, the focus and the clock. Build must
 * have bound the label, placeholder and caret before any of this runs.
 */
#include "engine/ui/TextInput.h"

#include "engine/ui/Input.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kPlaceholderAlpha = 0.45f;
// In parts of the text's size.
constexpr float kCaretWidth = 0.08f;
constexpr float kCaretGap = 0.08f;

/// Whether a byte of UTF-8 begins a character.
bool IsLeadByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

std::string_view TakeCharacter(std::string_view& text) {
    // Needs a text that is not empty, as the search starts at the second byte.
    const auto end = std::find_if(text.begin() + 1, text.end(), IsLeadByte);
    const std::string_view character(text.begin(), end);
    text.remove_prefix(character.size());
    return character;
}

char32_t CodePointOf(std::string_view character) {
    char32_t point = static_cast<unsigned char>(character.front());
    // Strips the length bits from the lead byte: for two bytes the mask is 0x1F, so C3 A9 gives 3,
    // then 3 * 64 + 0x29 = 0xE9. The cap of 7 keeps the shift valid for malformed runs.
    if (character.size() > 1) point &= 0x7FU >> std::min<size_t>(character.size(), 7);
    for (const char byte : character.substr(1)) point = point << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
    return point;
}

}  // namespace

TextInput::TextInput(std::string placeholder, const TextStyle& style) : m_Hint(std::move(placeholder)), m_Style(style) {
    m_Style.rich = false;
    m_Style.wrap = false;
}

Layout TextInput::Build() {
    const Vec2 caretSize = m_Style.size * Vec2(kCaretWidth, 1);
    return Group(Label(m_Hint, m_Style).Stretch().Alpha(kPlaceholderAlpha).Bind(m_Placeholder),
                 Label("", m_Style).Stretch().Bind(m_Label),
                 Fill(m_Style.color).Size(caretSize).Inactive().Bind(m_Caret))
        .BlocksPointer();
}

void TextInput::OnCreate() {
    onClick.Subscribe(this, [this] { Focus(); });
    TheInput().onText.Subscribe(this, [this](const std::string& typed) { Type(typed); });
    TheInput().onKey.Subscribe(this, [this](const std::string& key) { PressKey(key); });
}

void TextInput::SetText(std::string text) {
    // Setting the same text emits nothing, so a listener may write the text back without looping.
    if (text == m_Text) return;
    m_Text = std::move(text);
    m_Label->SetText(m_Text);
    // Restarts the blink, so the caret shows right after a change.
    m_BlinkStart = Time::Real();
    ShowState();
    onValueChanged.Emit(m_Text);
}

int TextInput::Length() const {
    return static_cast<int>(std::ranges::count_if(m_Text, IsLeadByte));
}

void TextInput::Focus() {
    m_IsFocused = true;
    // Lets a press on something else call Focus() without OnUpdate taking the focus away in the
    // same frame.
    m_FocusFrame = Time::Frame();
    m_BlinkStart = Time::Real();
    ShowState();
}

void TextInput::Blur() {
    // The flag drops before onEndEdit is emitted, so a Blur from a listener does nothing and each
    // focus ends once.
    if (!std::exchange(m_IsFocused, false)) return;
    ShowState();
    onEndEdit.Emit(m_Text);
}

void TextInput::OnUpdate(float /*delta*/) {
    if (!m_IsFocused) return;
    const Input& input = TheInput();
    const bool isPressElsewhere = input.WasPressedThisFrame() && m_FocusFrame != Time::Frame() &&
                                  !GetNode().WorldRect().Contains(input.PointerPosition());
    if (isPressElsewhere || !Answers()) return Blur();
    ShowState();
}

void TextInput::Type(std::string_view typed) {
    // Focus and length are tested again for each character because SetText's listeners may change
    // both. With a limit of 3, "cd" typed after "ab" leaves "abc".
    while (m_IsFocused && !typed.empty() && (characterLimit <= 0 || Length() < characterLimit)) {
        const std::string_view character = TakeCharacter(typed);
        const char32_t point = CodePointOf(character);
        // Control characters below the space are dropped, and a refused character does not stop
        // the ones after it.
        if (point >= U' ' && (!validator || validator(m_Text, point))) SetText(m_Text + std::string(character));
    }
}

void TextInput::PressKey(std::string_view key) {
    if (!m_IsFocused) return;
    if (key == "Return" || key == "Keypad Enter") return Blur();
    if (key != "Backspace" || m_Text.empty()) return;
    // Steps back to the lead byte, so a character of several bytes goes as a whole.
    size_t last = m_Text.size() - 1;
    while (last > 0 && !IsLeadByte(m_Text[last])) --last;
    SetText(m_Text.substr(0, last));
}

void TextInput::ShowState() const {
    m_Placeholder->SetActive(m_Text.empty() && !m_IsFocused);
    m_Caret->SetActive(m_IsFocused && std::fmod(Time::Real() - m_BlinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
    if (!m_IsFocused) return;

    const Rect line = m_Label->GetNode().LocalRect();
    // Capped, so that the caret stays by the end of the line when the text is longer.
    const float width = std::min(m_Label->PreferredSize().x, line.Size().x);
    const float gather = static_cast<float>(m_Style.horizontal) / static_cast<float>(Align::End);
    // On a line from -100 to 100 with text 60 wide, a gather of 0 gives -40, 0.5 gives 30 and 1
    // gives 100: the text's right edge each time, before the gap.
    m_Caret->SetAnchoredPosition({Lerp(line.min.x + width, line.max.x, gather) + m_Style.size * kCaretGap, 0});
}

Layout TextField(std::string placeholder, const TextStyle& style) {
    return Make<TextInput>(std::move(placeholder), style);
}

}  // namespace engine
