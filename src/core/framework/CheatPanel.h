// The testers' panel as every layer of the game sees it: entries that a button, a field or a choice presses, added
// and found by their text. The panel itself (devtools/CheatCode) draws them and registers here as it is made, so that
// the services add their entries without knowing it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/scene/Ref.h"

namespace _KavriModules {

enum class CheatCodeType { Button, ButtonWithInputText, ButtonWithDropdown };

struct CheatCode_InputParam {
    std::string label;
    /// At first the value given at registration; from the first drawing on, the text in the field.
    base::Json value = "";

    /// The field's text, whatever was given.
    std::string Text() const { return value.IsString() ? value.AsString() : value.Dump(); }
};

struct CheatCode_DropdownParam {
    int value = 0;
    std::vector<std::string> options;
    bool isShowOption = false;
    std::string selected() const {
        return value >= 0 && value < static_cast<int>(options.size()) ? options[value] : std::string();
    }
};

/// One entry. The registering code keeps it and may change its text, action and choices.
struct CheatCode_CheatCodeParam {
    CheatCodeType type = CheatCodeType::Button;
    std::function<void(CheatCode_CheatCodeParam&)> action;
    std::string buttonText;
    std::vector<CheatCode_InputParam> inputParams;
    CheatCode_DropdownParam dropdownParam;
    /// What names an entry whose text shows a state and changes (the field editor's, a toggle's): registering the
    /// same key again replaces it, whatever its text has become.
    std::string fieldKey;
};

/// Adds and finds the panel's entries. An entry replaces any of the same text.
class ICheatPanel {
public:
    using InputParam = CheatCode_InputParam;
    using DropdownParam = CheatCode_DropdownParam;
    using CheatCodeParam = CheatCode_CheatCodeParam;
    using Entry = std::shared_ptr<CheatCodeParam>;
    using Callback = std::function<void(CheatCodeParam&)>;

    virtual ~ICheatPanel() = default;

    /// `key` names an entry whose action rewrites its text; empty for one whose text stays.
    virtual Entry AddCheatCodeButton(std::string buttonText, Callback onClick, std::string key = {}) = 0;
    virtual Entry AddCheatCodeButtonWithInput(std::string buttonText, Callback onClick,
                                              std::vector<InputParam> inputParams) = 0;
    virtual Entry AddCheatCodeButtonWithDropdown(std::string buttonText, Callback onClick,
                                                 std::vector<std::string> options, int defaultValue) = 0;
    /// The first entry of exactly that text.
    virtual Entry GetCheatCodeParam(std::string_view buttonText) const = 0;

    /// The panel, or an empty Ref where it is not in the scene.
    static engine::Ref<ICheatPanel> Find();
    /// Makes `panel` the one that Find gives: the panel's host calls it as it is made.
    static void Register(engine::Ref<ICheatPanel> panel);
};

}  // namespace _KavriModules
