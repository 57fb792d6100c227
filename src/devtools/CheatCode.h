// The testers' panel: a list of buttons, buttons with fields and buttons with a choice, drawn over everything. Any
// feature adds its entries; a hidden gesture and a daily code open it.
#pragma once

#include <functional>

struct ImVec2;
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Record.h"
#include "core/framework/BaseBehaviour.h"
#include "core/framework/CheatPanel.h"
#include "devtools/ModuleController.h"
#include "devtools/ShowFPS.h"

namespace _KavriModules {

using namespace Kavri;

enum class ShowCheatCodeState { Hide, ShowPasswordInput, ShowCheatCode };
enum class CheatCodeExceptionType { Exception, OutOfRange, Null };

/// Corners that count for the gesture; they may be combined.
enum PositionActivate : int { TopLeft = 1, TopRight = 2, BotLeft = 4, BotRight = 8 };

class CheatCode : public Component, public ICheatPanel {
public:
    /// The plain-store key of the debug-log switch.
    static constexpr std::string_view LOG_ENABLED_KEY = "ModuleController.LOG_ENABLED";
    static constexpr std::string_view APPLOVIN_VERBOSE_LOGGING = "APPLOVIN_VERBOSE_LOGGING";
    static constexpr std::string_view ADJUST_SAND_BOX = "ADJUST_SAND_BOX";
    static constexpr std::string_view CMP_DEVICE_HASHED_ID = "CMP_DEVICE_HASHED_ID";

    Entry AddCheatCodeButton(std::string buttonText, Callback onClick, std::string key = {}) override;
    Entry AddCheatCodeButtonWithInput(std::string buttonText, Callback onClick,
                                      std::vector<InputParam> inputParams) override;
    Entry AddCheatCodeButtonWithDropdown(std::string buttonText, Callback onClick, std::vector<std::string> options,
                                         int defaultValue) override;
    Entry GetCheatCodeParam(std::string_view buttonText) const override;
    void RemoveCheatCodeButtonByName(std::string_view buttonText);
    const std::vector<Entry>& Entries() const { return m_CheatCodeParamList; }
    /// How far the list is scrolled, in the panel's points.
    base::Vec2 ScrollPosition() const { return m_ScrollviewVector2; }
    /// The entries that a search shows, in order.
    std::vector<Entry> Filtered(std::string_view search) const;

    /// An entry per public field of the record, under "className/field", and one that hides or shows them.
    template <class T>
    void AddCheatCodeFromObject(const std::string& className, T& classObj, std::function<void()> onChange);
    /// The same for a record that may be replaced while the panel shows: each press edits the one there is then.
    template <class T>
    void AddCheatCodeFromObject(const std::string& className, std::function<T&()> classObj,
                                std::function<void()> onChange);
    bool ToggleClassParam(const std::string& className);

    ShowCheatCodeState showCheatCodeState() const { return m_ShowCheatCodeState; }
    void SetCheatCodeState(ShowCheatCodeState state);
    static void ToggleEventSystem(bool on);
    /// Counts a release of the pointer at a pixel from the bottom left, for the gesture.
    void OnRelease(base::Vec2 pixelFromBottomLeft, base::Vec2 screenSize);
    /// True when the code is today's.
    bool TryPassword(std::string_view typed);
    /// Today's code: six digits, changing at midnight UTC.
    static std::string GetOTPPassword();

    /// Three entries that show what the panel can hold; the game itself never adds them.
    void AddTestButton();
    void ResetPlayerData();
    void ResetPlayerDataWithoutChangeAb();
    /// The shipped list of testers' advertising ids.
    const std::vector<std::string>& idfaList();

    int positionActivate = TopRight | BotLeft;
    float topOffset = 0;
    std::vector<std::function<void()>> onCheatCodeOpen, onCheatCodeClose, onCheatCodeStateChange;

    // What the drawing binds to.
    std::string m_PasswordInputEditString;
    std::string m_InputSearchString;
    bool isShowLogViewer = false;
    bool isShowMediationDebugger = false;
    bool isShowFps = false;
    /// The haptics' test page: a button for each kind.
    bool isShowVibrationExample = false;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnUpdate(float delta) override;
    void OnStartDrawing();
    void Draw();
    void DrawFps(ImVec2 display);
    void DrawLogViewer(ImVec2 display);
    void DrawMediationDebugger(ImVec2 display);
    void DrawVibrationExample(ImVec2 display);
    void DrawPasswordInput(ImVec2 display);
    void DrawEntries(ImVec2 display);
    void DrawEntry(CheatCodeParam& entry, float width);
    void ScrollByDragging();
    /// Sizes the panel's text to the screen, afresh only when its width has changed.
    void FitStyles(ImVec2 display);

    Entry AddCheatCode(CheatCodeType type, std::string buttonText, std::string fieldKey = {});
    /// `resolve` finds the field again on the record as it stands at a press.
    void AddFieldEntry(const std::string& className, const base::Field& field, std::function<base::Field()> resolve,
                       std::function<void()> onChange);
    static base::Field FieldNamed(const base::FieldList& fields, std::string_view name);
    void RegisterBuiltIns();
    void Open();
    void GetIDFAList();

    ShowCheatCodeState m_ShowCheatCodeState = ShowCheatCodeState::Hide;
    std::vector<Entry> m_CheatCodeParamList;
    std::map<std::string, std::vector<Entry>> dictionaryCheatCodeFromObject;
    std::vector<std::string> m_IDFAList;
    bool m_IsFinishedGetIDFA = false;
    bool m_IsGetIDFAListFirstTime = false;
    bool m_IsCheckCheatIDFA = false;
    bool m_IsCheatIDFA = false;
    bool m_HaveInputPassword = false;
    int m_TestIndex = 0;
    /// Real seconds at the gesture's last tap: the taps must follow one another quickly.
    double m_LastTestTapTime = 0;
    /// Where the list is scrolled to, in points.
    base::Vec2 m_ScrollviewVector2{0, 0};
    float m_LastScreenWidth = 0;
    float m_FontScale = 1;
    ShowFPS m_ShowFPS;
};

template <class T>
void CheatCode::AddCheatCodeFromObject(const std::string& className, std::function<T&()> classObj,
                                       std::function<void()> onChange) {
    // Built afresh: entries that an earlier toggle held back would otherwise come back beside their new namesakes.
    dictionaryCheatCodeFromObject.erase(className);
    const std::string toggle = "Toggle " + className + " Params";
    AddCheatCodeButton(
        toggle,
        [this, className](CheatCodeParam& entry) {
            entry.buttonText =
                fmt::format("Toggle {} Params: {}", className, ToggleClassParam(className) ? "True" : "False");
        },
        toggle);
    for (const base::Field& field : base::FieldsOf(classObj()).fields) {
        const std::string_view name = field.name;
        AddFieldEntry(
            className, field, [classObj, name] { return FieldNamed(base::FieldsOf(classObj()), name); }, onChange);
    }
}

template <class T>
void CheatCode::AddCheatCodeFromObject(const std::string& className, T& classObj, std::function<void()> onChange) {
    AddCheatCodeFromObject<T>(className, std::function<T&()>([&classObj]() -> T& { return classObj; }),
                              std::move(onChange));
}

}  // namespace _KavriModules

namespace Kavri {
/// The panel, or an empty Ref where it is not in the scene.
inline Ref<_KavriModules::CheatCode> CheatPanel() {
    return _KavriModules::ModuleController::cheatCode;
}
}  // namespace Kavri
