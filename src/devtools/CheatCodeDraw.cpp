// The panel's drawing, with Dear ImGui over everything, and its frame-rate overlay and log viewer.
#include <imgui.h>
#include <imgui_internal.h>

#include "core/framework/IDataExt.h"
#include "core/state/Game.h"
#include "devtools/CheatCode.h"
#include "engine/render/DebugUi.h"
#include "engine/ui/Input.h"
#include "platform/Device.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/support/SaveLog.h"

namespace _KavriModules {
namespace {

/// The list takes the screen below this fraction of its height.
constexpr float kListTop = 0.1f;
constexpr int kMaxShownOptions = 10;
// InputString edits through a buffer of this size, so a field works on at most 255 bytes and the
// terminator.
constexpr size_t kFieldBytes = 256;
constexpr size_t kShownLogLines = 200;
/// The screen's width over the panel's text size.
constexpr float kWidthPerFontPoint = 27;
/// The room kept free at the screen's right edge, and the most of the width that a button with fields takes, so that
/// its fields keep some.
constexpr float kEdge = 4;
constexpr float kWidestButton = 0.7f;
/// A press that moves further than this, in points, scrolls the list instead of pressing what it began on.
constexpr float kDragToScroll = 8;

/// Edits a string in place through ImGui's fixed buffer.
bool InputString(const char* id, std::string& text, float width) {
    // The buffer starts zeroed, and copy takes at most 255 bytes without adding a terminator, so
    // the last byte stays zero and ends the text.
    std::array<char, kFieldBytes> buffer{};
    text.copy(buffer.data(), buffer.size() - 1);
    ImGui::SetNextItemWidth(width);
    // True comes back on a frame that changes the text. Until then the string is left alone, even
    // what lies past the buffer; an edit replaces all of it with the buffer's content.
    if (!ImGui::InputText(id, buffer.data(), buffer.size())) return false;
    text = buffer.data();
    return true;
}

// Passes both ends, so the view needs no terminator. The width is that of the current window's
// font scale, so measure after the scale is set.
float TextWidth(std::string_view text) {
    return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
}

}  // namespace

// Registers two callbacks: whether there is anything to show, and the drawing itself. A window
// that Draw can open must be in the first condition too, or it would not show while the panel is
// hidden.
void CheatCode::OnStartDrawing() {
    TheDebugUi().Listen(
        this,
        [this] {
            return m_ShowCheatCodeState != ShowCheatCodeState::Hide || isShowFps || isShowLogViewer ||
                   isShowMediationDebugger || isShowVibrationExample;
        },
        [this] { Draw(); });
}

// Hands each release to OnRelease on a 1000 by 1000 screen, so the places that count do not depend
// on the resolution: in a 1080 by 1920 viewport that starts at 0, a release at (540, 480) becomes
// (500, 250).
void CheatCode::OnUpdate(float) {
    engine::Input& input = TheInput();
    if (!input.WasReleasedThisFrame()) return;
    const base::Rect screen = TheWorld().GetViewport().WorldRect();
    const base::Vec2 fraction = (input.PointerPosition() - screen.min) / screen.Size();
    OnRelease(fraction * base::Vec2(1000, 1000), {1000, 1000});
}

// The four extras have flags of their own and are drawn before the switch, because they stay up
// while the panel's state is Hide. The prompt and the list exclude each other.
void CheatCode::Draw() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    if (isShowFps) DrawFps(display);
    if (isShowLogViewer) DrawLogViewer(display);
    if (isShowMediationDebugger) DrawMediationDebugger(display);
    if (isShowVibrationExample) DrawVibrationExample(display);
    switch (m_ShowCheatCodeState) {
        case ShowCheatCodeState::Hide: return;
        case ShowCheatCodeState::ShowPasswordInput: return DrawPasswordInput(display);
        case ShowCheatCodeState::ShowCheatCode: return DrawEntries(display);
    }
}

// The counter is updated by the same call that draws it, so this call feeds it no frames while
// isShowFps is off.
void CheatCode::DrawFps(ImVec2 display) {
    m_ShowFPS.Update(Time::RealDelta());
    m_ShowFPS.Draw(display);
}

void CheatCode::DrawLogViewer(ImVec2 display) {
    ImGui::SetNextWindowPos({0, display.y * 0.5f});
    ImGui::SetNextWindowSize({display.x, display.y * 0.5f});
    // Begin gets the flag's address, so the window's close button clears it and the next Draw
    // leaves the window out.
    ImGui::Begin("Log", &isShowLogViewer, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove);
    const std::vector<Logs>& lines = SaveLog::GetLog();
    // Starts at the newest 200 lines: of 500 it begins at 300, of 150 at 0. The size is compared
    // first because the unsigned subtraction would wrap on a shorter log.
    for (size_t i = lines.size() > kShownLogLines ? lines.size() - kShownLogLines : 0; i < lines.size(); ++i) {
        const ImVec4 colour = lines[i].type == 0 || lines[i].type == 4 ? ImVec4(1, 0.4f, 0.4f, 1)
                              : lines[i].type == 2                     ? ImVec4(1, 0.85f, 0.3f, 1)
                                                                       : ImVec4(1, 1, 1, 1);
        // The line goes through "%s", so a percent sign in a logged text is not read as a format.
        ImGui::TextColored(colour, "%s", lines[i].condition.c_str());
    }
    // Follows new lines while the view is at the bottom; once the tester scrolls up, the view
    // stays where it is.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    ImGui::End();
}

namespace {

/// A window over the whole screen below the top offset, on black at half opacity.
void BeginCover(const char* name, ImVec2 display, float top) {
    // The caller must close the window with ImGui::End on every path, early returns included.
    ImGui::SetNextWindowPos({0, top});
    ImGui::SetNextWindowSize({display.x, display.y - top});
    ImGui::SetNextWindowBgAlpha(0.5f);
    ImGui::Begin(name, nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
}

}  // namespace

void CheatCode::DrawMediationDebugger(ImVec2 display) {
    // Position and size are set when the window appears and not on later frames, so the tester can
    // move and resize it.
    ImGui::SetNextWindowPos({0, display.y * 0.5f}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({display.x, display.y * 0.3f}, ImGuiCond_Appearing);
    ImGui::Begin("Ad service", &isShowMediationDebugger, ImGuiWindowFlags_NoCollapse);
    LocalAdNetwork& network = PerWorld<LocalAdNetwork>();
    ImGui::Text("Started: %s", network.IsInitialized() ? "yes" : "no");
    ImGui::Text("Mode: %s", base::EnumName(network.mode).c_str());
    ImGui::Text("Network: %s", platform::TheDevice().IsNetworkReachable() ? "reachable" : "none");
    ImGui::Text("Shown: %d", network.shownCount);
    ImGui::Text("Banner: %s", network.isBannerShown ? "showing" : "hidden");
    for (const AdsMode mode : {AdsMode::Show, AdsMode::Reward, AdsMode::Skip, AdsMode::Fail}) {
        // The choice is written straight into the network object, so it holds from this frame on
        // and outlasts the window.
        if (ImGui::RadioButton(base::EnumName(mode).c_str(), network.mode == mode)) network.mode = mode;
        ImGui::SameLine();
    }
    // The loop leaves the cursor on the row of the last radio button; this ends that row.
    ImGui::NewLine();
    ImGui::End();
}

void CheatCode::DrawVibrationExample(ImVec2 display) {
    ImGui::SetNextWindowPos({0, display.y * 0.3f}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({display.x, display.y * 0.4f}, ImGuiCond_Appearing);
    ImGui::Begin("VibrationExample", &isShowVibrationExample, ImGuiWindowFlags_NoCollapse);
    const Kavri::Game& game = IDataExt::Game();
    ImGui::Text("Custom: %lld ms at %d", static_cast<long long>(game.customImpactDuration), game.customImpactAmplitude);
    // The index into the names is also the HapticType value, so the names must stay in the order
    // of the enum. The Vibration entry's dropdown relies on the same order.
    for (size_t kind = 0; kind < platform::kHapticNames.size(); ++kind) {
        const auto type = static_cast<HapticType>(kind);
        if (ImGui::Button(std::string(platform::kHapticNames[kind]).c_str(), {display.x * 0.45f, 0})) {
            platform::TheDevice().haptics.Play(type, game.customImpactDuration, game.customImpactAmplitude);
        }
        // An even kind keeps the next button on its row, which gives two to a row: 0 and 1, then 2
        // and 3.
        if (kind % 2 == 0) ImGui::SameLine();
    }
    ImGui::End();
}

// Call it after Begin, since the scale is set on the current window. The scale is worked out again
// when the width changes but applied on each call.
void CheatCode::FitStyles(ImVec2 display) {
    if (display.x != m_LastScreenWidth) {
        m_LastScreenWidth = display.x;
        // The text is a 27th of the screen's width, in whole points, whatever the font was made at.
        const float madeAt = ImGui::GetFont()->FontSize * ImGui::GetIO().FontGlobalScale;
        // At a width of 1080 the text is to be 40 high, so a font made at 20 gets scale 2. A width
        // of 750 gives 27, not 27.8.
        m_FontScale = std::floor(display.x / kWidthPerFontPoint) / madeAt;
    }
    ImGui::SetWindowFontScale(m_FontScale);
}

void CheatCode::DrawPasswordInput(ImVec2 display) {
    const float top = topOffset * display.y;
    BeginCover("Code", display, top);
    FitStyles(display);
    ImGui::SetCursorPos({display.x / 4, 50});
    ImGui::TextUnformatted("Code");
    ImGui::SetCursorPosX(display.x / 4);
    InputString("##code", m_PasswordInputEditString, display.x * 0.5f);
    // The text is tried on every frame the prompt is drawn, so an accepted code works without a
    // press of Send. The window still has to be ended before the early return.
    if (TryPassword(m_PasswordInputEditString)) {
        m_PasswordInputEditString.clear();
        ImGui::End();
        return;
    }
    ImGui::SetCursorPosX(display.x * 0.5f - 50);
    // The text has already been tried above by the time this can be pressed, so the press just
    // closes the prompt.
    if (ImGui::Button("Send", {100, 0})) SetCheatCodeState(ShowCheatCodeState::Hide);
    // Anywhere in the lower three quarters closes the prompt.
    ImGui::SetCursorPos({0, display.y * 0.25f});
    // The height leaves out the top offset because the window starts that far down: on a screen
    // 2000 high with an offset of 100, the area runs from 500 to 1900, the window's bottom.
    if (ImGui::InvisibleButton("##away", {display.x, display.y * 0.75f - top})) {
        SetCheatCodeState(ShowCheatCodeState::Hide);
    }
    ImGui::End();
}

void CheatCode::DrawEntries(ImVec2 display) {
    BeginCover("Cheats", display, topOffset * display.y);
    FitStyles(display);
    if (ImGui::Button("Close")) SetCheatCodeState(ShowCheatCodeState::Hide);
    ImGui::SameLine(display.x - 280);
    ImGui::TextUnformatted("Search");
    ImGui::SameLine();
    InputString("##search", m_InputSearchString, 200);

    ImGui::SetCursorPosY(kListTop * display.y);
    ImGui::BeginChild("##list", {display.x, 0}, false);
    ImGui::SetWindowFontScale(m_FontScale);
    // A copy: an entry's action may add or remove entries.
    const std::vector<Entry> shown = Filtered(m_InputSearchString);
    for (size_t i = 0; i < shown.size(); ++i) {
        // Entries reuse the same widget ids, such as ##field0 and ##choice; the index keeps them
        // apart.
        ImGui::PushID(static_cast<int>(i));
        DrawEntry(*shown[i], display.x);
        ImGui::PopID();
    }
    // Must run before EndChild, as the scroll calls act on the current window.
    ScrollByDragging();
    ImGui::EndChild();
    ImGui::End();
}

void CheatCode::ScrollByDragging() {
    // A touch screen has no wheel: a finger drags the list, and the drag presses nothing.
    const ImGuiIO& io = ImGui::GetIO();
    // A drag usually begins on a button, which is then the active item and would make the list
    // count as not hovered without this flag.
    if (ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
        ImGui::IsMouseDragging(ImGuiMouseButton_Left, kDragToScroll)) {
        // Moving the finger up gives a negative delta and scrolls down: from 100, a move of -12
        // leads to 112.
        ImGui::SetScrollY(ImGui::GetScrollY() - io.MouseDelta.y);
        // Lets go of the held button, so that lifting the finger does not press it.
        ImGui::ClearActiveID();
    }
    m_ScrollviewVector2 = {ImGui::GetScrollX(), ImGui::GetScrollY()};
}

void CheatCode::DrawEntry(CheatCodeParam& entry, float width) {
    auto press = [&entry] {
        // An action that fails ends only its own press.
        try {
            // An entry may have no action. An exception is caught here because it would otherwise
            // skip the PopID, EndChild and End that this frame still owes ImGui.
            if (entry.action) entry.action(entry);
        } catch (const std::exception& error) {
            LogError("{}: {}", entry.buttonText, error.what());
        }
    };
    switch (entry.type) {
        case CheatCodeType::Button: {
            const float buttonWidth = TextWidth(entry.buttonText) + 50;
            ImGui::SetCursorPosX((width - buttonWidth) / 2);
            if (ImGui::Button(entry.buttonText.c_str(), {buttonWidth, 0})) press();
            return;
        }
        case CheatCodeType::ButtonWithInputText: {
            // Counts at least one, so that an entry without fields does not divide by zero below.
            const size_t count = std::max<size_t>(entry.inputParams.size(), 1);
            // A long label moves the button and its fields left rather than off a narrow screen.
            const float reach = width - ImGui::GetStyle().ScrollbarSize - kEdge;
            // The fields end at right and the button starts 10 after it. With a width of 1000, a
            // reach of 980, one field and a label of 150, the button is 200 wide, right is 500,
            // the field is 250 wide and starts at 210. A label of 900 caps the button at 686 and
            // pulls right back to 284.
            const float buttonWidth = std::min(TextWidth(entry.buttonText) + 50, reach * kWidestButton);
            const float right = std::min(count < 2 ? 0.5f * width : 0.6666667f * width, reach - buttonWidth - 10);
            const float fieldWidth = std::min(right / static_cast<float>(count) - 40, width / 4);
            float x = right - static_cast<float>(entry.inputParams.size()) * (fieldWidth + 40);
            for (size_t i = 0; i < entry.inputParams.size(); ++i) {
                InputParam& field = entry.inputParams[i];
                ImGui::SetCursorPosX(std::max(x, 0.0f));
                if (!field.label.empty()) {
                    ImGui::TextUnformatted((field.label + ":").c_str());
                    ImGui::SameLine();
                }
                std::string text = field.Text();
                if (InputString(fmt::format("##field{}", i).c_str(), text, fieldWidth)) field.value = text;
                // The field holds text from its first drawing on.
                if (!field.value.IsString()) field.value = text;
                ImGui::SameLine();
                x += fieldWidth + 40;
            }
            ImGui::SetCursorPosX(right + 10);
            // The fields are drawn and stored before the button, so the action reads what was
            // typed up to this frame.
            if (ImGui::Button(entry.buttonText.c_str(), {buttonWidth, 0})) press();
            return;
        }
        case CheatCodeType::ButtonWithDropdown: {
            DropdownParam& dropdown = entry.dropdownParam;
            ImGui::SetCursorPosX(std::max(0.0f, width / 2 - TextWidth(entry.buttonText) - 20));
            ImGui::TextUnformatted((entry.buttonText + ":").c_str());
            ImGui::SameLine(width / 2);
            ImGui::SetNextItemWidth(std::min(width * 0.45f, 250.0f));
            // Applies to the next window begun, which is the list that BeginCombo opens, so
            // nothing that begins a window may come between them.
            ImGui::SetNextWindowSizeConstraints({0, 0}, {FLT_MAX, ImGui::GetFrameHeight() * kMaxShownOptions});
            dropdown.isShowOption = ImGui::BeginCombo("##choice", dropdown.selected().c_str());
            if (dropdown.isShowOption) {
                for (size_t i = 0; i < dropdown.options.size(); ++i) {
                    // Taken once per option, because a choice changes dropdown.value between the
                    // push and the pop of the colour, and both must go by the same answer.
                    const bool isSelected = static_cast<int>(i) == dropdown.value;
                    if (isSelected) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0, 1, 1, 1));
                    if (ImGui::Selectable(dropdown.options[i].c_str(), isSelected)) {
                        // The value is stored before the press, since the action reads it from the
                        // entry. Picking the option already selected runs the action again.
                        dropdown.value = static_cast<int>(i);
                        press();
                    }
                    if (isSelected) ImGui::PopStyleColor();
                }
                ImGui::EndCombo();
            }
            return;
        }
    }
}

}  // namespace _KavriModules
