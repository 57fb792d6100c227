// The panel's entries, its gesture and gate, and its built-in tools. The drawing is in CheatCodeDraw.cpp.
#include "devtools/CheatCode.h"

#include <limits>

#include "base/RandomSource.h"
#include "core/framework/Controllers.h"
#include "core/framework/IDataExt.h"
#include "core/persistence/IDataService.h"
#include "core/state/Game.h"
#include "devtools/IdfaOnlineForCheatCode.h"
#include "engine/ui/Input.h"
#include "platform/Device.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/hub/ServicesController.h"
#include "services/store/ParseNumber.h"
#include "services/tools/CheatInput.h"
#include "services/tools/DeveloperKeys.h"

namespace _KavriModules {

namespace {

/// The panel passes on the zone's taps this many times before it opens.
constexpr int kTapsToOpen = 8;
// Enough taps once m_HaveInputPassword is set, or on a device in authoring mode.
constexpr int kTapsToOpenKnown = 3;
/// The most real seconds between two of the gesture's taps.
constexpr double kTapGapSeconds = 1;
/// Game time runs at most this many times as fast as real time.
constexpr double kFastestTimeScale = 100;

// Letters are lowered one byte at a time, so the case of characters that take several bytes is not
// evened out. The cast matters because tolower is undefined for negative char values.
bool ContainsLower(std::string_view text, std::string_view part) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    return lower(text).find(lower(part)) != std::string::npos;
}

}  // namespace

// A new entry replaces any that has the same label or the same non-empty key, and goes to the end
// of the list. The key serves buttons that rewrite their label: after "Show FPS" has become "Hide
// FPS", registering it again still finds the old one. Entries are shared, so a caller that holds a
// replaced one keeps a valid object that the panel no longer lists.
CheatCode::Entry CheatCode::AddCheatCode(CheatCodeType type, std::string buttonText, std::string fieldKey) {
    std::erase_if(m_CheatCodeParamList, [&](const Entry& entry) {
        return entry->buttonText == buttonText || (!fieldKey.empty() && entry->fieldKey == fieldKey);
    });
    auto entry = std::make_shared<CheatCodeParam>();
    entry->type = type;
    entry->buttonText = std::move(buttonText);
    entry->fieldKey = std::move(fieldKey);
    m_CheatCodeParamList.push_back(entry);
    return entry;
}

CheatCode::Entry CheatCode::AddCheatCodeButton(std::string buttonText, Callback onClick, std::string key) {
    Entry entry = AddCheatCode(CheatCodeType::Button, std::move(buttonText), std::move(key));
    entry->action = std::move(onClick);
    return entry;
}

// There is no key here, so the label alone identifies the entry, and adding the same label again
// replaces it together with its fields.
CheatCode::Entry CheatCode::AddCheatCodeButtonWithInput(std::string buttonText, Callback onClick,
                                                        std::vector<InputParam> inputParams) {
    Entry entry = AddCheatCode(CheatCodeType::ButtonWithInputText, std::move(buttonText));
    entry->action = std::move(onClick);
    entry->inputParams = std::move(inputParams);
    return entry;
}

CheatCode::Entry CheatCode::AddCheatCodeButtonWithDropdown(std::string buttonText, Callback onClick,
                                                           std::vector<std::string> options, int defaultValue) {
    Entry entry = AddCheatCode(CheatCodeType::ButtonWithDropdown, std::move(buttonText));
    entry->action = std::move(onClick);
    entry->dropdownParam = {.value = defaultValue, .options = std::move(options)};
    return entry;
}

// Compares the label as it reads now, not the key. A button that has rewritten its text is no
// longer found under the name it was added with. Returns null when nothing matches.
CheatCode::Entry CheatCode::GetCheatCodeParam(std::string_view buttonText) const {
    for (const Entry& entry : m_CheatCodeParamList) {
        if (entry->buttonText == buttonText) return entry;
    }
    return nullptr;
}

void CheatCode::RemoveCheatCodeButtonByName(std::string_view buttonText) {
    std::erase_if(m_CheatCodeParamList, [&](const Entry& entry) { return entry->buttonText == buttonText; });
}

// The result holds its own share of each entry, so a press that adds or removes entries does not
// disturb a caller walking through it.
std::vector<CheatCode::Entry> CheatCode::Filtered(std::string_view search) const {
    std::vector<Entry> shown;
    for (const Entry& entry : m_CheatCodeParamList) {
        if (search.empty() || ContainsLower(entry->buttonText, search)) shown.push_back(entry);
    }
    return shown;
}

// The kind of value held at registration picks the entry: a bool gives a button that flips it, a
// number or string gives an input field, and any other kind gets no entry. The actions reach the
// record through `resolve`, not `field`, because the record may have been replaced by the time of
// a press. Labels must begin with "className/", which ToggleClassParam relies on.
void CheatCode::AddFieldEntry(const std::string& className, const base::Field& field,
                              std::function<base::Field()> resolve, std::function<void()> onChange) {
    const base::Json value = field.Get();
    const std::string key = className + "/" + std::string(field.name);
    if (value.GetKind() == base::Json::Kind::Bool) {
        auto text = [key, resolve] { return fmt::format("{}: {}", key, resolve().Get().AsBool() ? "True" : "False"); };
        // The label carries the value, as in "Config/sound: True", while the key leaves it out, so
        // registering the class again replaces the button whatever it showed last.
        Entry entry = AddCheatCode(CheatCodeType::Button, text(), key);
        entry->action = [resolve, text, onChange](CheatCodeParam& self) {
            const base::Field target = resolve();
            target.Set(!target.Get().AsBool());
            self.buttonText = text();
            if (onChange) onChange();
        };
        return;
    }
    const bool isNumber = value.IsNumber();
    if (!isNumber && !value.IsString()) return;
    Entry entry = AddCheatCode(CheatCodeType::ButtonWithInputText, key, key);
    // A number is put in as its JSON text, so the field starts with text either way and the action
    // parses it back.
    entry->inputParams = {{.label = "", .value = value.IsString() ? value : base::Json(value.Dump())}};
    // Whether the field takes whole numbers is settled at registration by the kind it held then.
    // Text that does not parse is logged, and the record stays untouched without a call to
    // `onChange`.
    entry->action = [resolve, isNumber, isInteger = value.GetKind() == base::Json::Kind::Int, onChange,
                     key](CheatCodeParam& self) {
        const std::string text = self.inputParams.at(0).Text();
        const base::Field target = resolve();
        if (!isNumber) {
            target.Set(text);
        } else if (isInteger) {
            const auto number = ParseNumber<int64_t>(text);
            if (!number) return base::LogError("{}: \"{}\" is not a whole number", key, text);
            target.Set(*number);
        } else {
            const auto number = ParseNumber<double>(text);
            // JSON has no form for infinity or NaN, so these are refused even where the parser
            // accepts them.
            if (!number || !std::isfinite(*number)) return base::LogError("{}: \"{}\" is not a number", key, text);
            target.Set(*number);
        }
        if (onChange) onChange();
    };
}

// The names come from the same record type's own field list, so a miss is a programming error and
// throws instead of returning an empty field.
base::Field CheatCode::FieldNamed(const base::FieldList& fields, std::string_view name) {
    for (const base::Field& field : fields.fields) {
        if (field.name == name) return field;
    }
    throw std::logic_error(fmt::format("The record has no field {}", name));
}

// Moves a class's entries between the panel's list and a held list, and returns true when they are
// shown again. Held entries mean that the class is hidden, so the first call hides and the next
// restores. Restored entries go to the end of the list, not to their old places.
bool CheatCode::ToggleClassParam(const std::string& className) {
    std::vector<Entry>& held = dictionaryCheatCodeFromObject[className];
    if (!held.empty()) {
        m_CheatCodeParamList.insert(m_CheatCodeParamList.end(), held.begin(), held.end());
        held.clear();
        return true;
    }
    // The slash keeps a class "Ad" from taking along the entries of "AdConfig". The toggle button
    // itself starts with "Toggle " and therefore stays visible.
    const std::string prefix = className + "/";
    for (auto entry = m_CheatCodeParamList.begin(); entry != m_CheatCodeParamList.end();) {
        if ((*entry)->buttonText.starts_with(prefix)) {
            held.push_back(*entry);
            entry = m_CheatCodeParamList.erase(entry);
        } else {
            ++entry;
        }
    }
    return false;
}

// The new state is stored before any listener runs, so listeners that ask for it see the new one.
// State listeners run on every call, even without a change, and close listeners run whenever Hide
// is set, also when already hidden. Open listeners run only on leaving Hide, so going from the
// password prompt to the panel does not count as a second opening.
void CheatCode::SetCheatCodeState(ShowCheatCodeState state) {
    const ShowCheatCodeState old = std::exchange(m_ShowCheatCodeState, state);
    // Walking a copy lets a listener add or remove listeners without invalidating the loop.
    for (const auto& listener : std::vector(onCheatCodeStateChange)) listener();
    if (state == ShowCheatCodeState::Hide) {
        ToggleEventSystem(true);
        for (const auto& listener : std::vector(onCheatCodeClose)) listener();
    } else if (old == ShowCheatCodeState::Hide) {
        // The game's own screens take no taps while the panel or its prompt shows.
        ToggleEventSystem(false);
        for (const auto& listener : std::vector(onCheatCodeOpen)) listener();
    }
}

void CheatCode::ToggleEventSystem(bool) {
    // Nothing to switch: the panel's window covers the screen and takes the pointer before the game's screens, while
    // the keyboard must still reach its fields.
}

// Feeds the hidden gesture with pointer releases, y counted upwards from the bottom. Taps count
// only in the chosen corners and in quick succession, and a release anywhere else starts the count
// again.
void CheatCode::OnRelease(base::Vec2 pixel, base::Vec2 screen) {
    const bool left = pixel.x < 0.2f * screen.x;
    const bool right = pixel.x > 0.8f * screen.x;
    // `topOffset` is a share of the screen's height that stretches the top zone downwards: with
    // 0.1 on a screen 1000 pixels high, the zone starts above 700 instead of 800.
    const bool top = pixel.y > (0.8f - topOffset) * screen.y;
    const bool bottom = pixel.y < 0.2f * screen.y;
    // The corners are bits, so the default 2 | 4 = 6 accepts top right and bottom left.
    const bool inZone =
        ((positionActivate & TopLeft) && top && left) || ((positionActivate & TopRight) && top && right) ||
        ((positionActivate & BotLeft) && bottom && left) || ((positionActivate & BotRight) && bottom && right);
    if (!inZone) {
        m_TestIndex = 0;
        return;
    }
    // A player who closes popup after popup by a button in a corner taps there too, but not in a quick run.
    const double now = engine::Time::Real();
    // The exchange stores this tap's time while reading the previous one. After too long a pause
    // the count drops to 0, and this tap becomes the first of a new run.
    if (now - std::exchange(m_LastTestTapTime, now) > kTapGapSeconds) m_TestIndex = 0;
    // `before` leaves out the current tap, so the eighth tap arrives with 7 and the third with 2,
    // hence the "- 1" in the comparisons.
    const int before = m_TestIndex++;
    const bool known = m_HaveInputPassword || platform::TheDevice().options.authoring;
    if (before == kTapsToOpen - 1 || (before == kTapsToOpenKnown - 1 && known)) {
        Open();
    } else if (!m_HaveInputPassword) {
        // Until m_HaveInputPassword is set, a tap that does not complete the run hides whatever is
        // showing, so tapping a corner also dismisses the password prompt. Afterwards such taps
        // leave an open panel alone.
        SetCheatCodeState(ShowCheatCodeState::Hide);
    }
}

// Chooses between the panel and the password prompt. An earlier accepted code or authoring mode
// leads straight to the panel; otherwise the device's advertising id is checked against the
// testers' list and then online. The list has to be loaded first, because the check waits for
// m_IsFinishedGetIDFA.
void CheatCode::Open() {
    // The flag turns true at the first opening, so the list is read here only once.
    if (!std::exchange(m_IsGetIDFAListFirstTime, true)) GetIDFAList();
    m_TestIndex = 0;
    const auto services = Controllers::Get<ServicesController>();
    if (services && !services->IsHaveIDFA()) services->RequestUserIdfa();
    if (m_HaveInputPassword || platform::TheDevice().options.authoring) {
        return SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
    }
    // The check runs once, and only when both the id and the list are at hand. If the id has not
    // arrived yet, the flag stays false and a later opening tries again.
    if (!m_IsCheckCheatIDFA && services && services->IsHaveIDFA() && m_IsFinishedGetIDFA) {
        m_IsCheckCheatIDFA = true;
        m_IsCheatIDFA = std::ranges::find(m_IDFAList, services->UserIDFA()) != m_IDFAList.end();
        if (!m_IsCheatIDFA) {
            // The answer can come while the prompt is already showing, and a yes then replaces it
            // with the panel. It also sets m_HaveInputPassword, which shortens the gesture; a
            // match in the shipped list does not, so the long gesture still applies there.
            IdfaOnlineForCheatCode::CheckContainInOnlineIDFA(services->UserIDFA(), Bound(this, [this](bool isTester) {
                                                                 if (!isTester) return;
                                                                 m_IsCheatIDFA = m_HaveInputPassword = true;
                                                                 SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
                                                             }));
        }
    }
    // Reads the member again, so an answer given during the call above counts as well.
    SetCheatCodeState(m_IsCheatIDFA ? ShowCheatCodeState::ShowCheatCode : ShowCheatCodeState::ShowPasswordInput);
}

void CheatCode::GetIDFAList() {
    if (platform::TheDevice().options.authoring) return;
    // The list can be loaded twice, once through idfaList() and once at the first opening;
    // clearing it prevents duplicates.
    m_IDFAList.clear();
    try {
        ReadConfigFile("PrebuildData", [this](const base::Json& json) {
            for (const base::Json& id : json.AsArray()) m_IDFAList.push_back(id.AsString());
        });
    } catch (const ConfigError& error) {
        LogWarning("No tester list: {}", error.what());
    }
    // Set after a failed read too, so the id check goes ahead with what there is instead of
    // waiting for a list that will not come. Authoring mode returns before this point and leaves
    // it false.
    m_IsFinishedGetIDFA = true;
}

// Loads on demand for a caller that asks before the panel was ever opened. In authoring mode
// nothing is loaded and the list stays empty.
const std::vector<std::string>& CheatCode::idfaList() {
    if (!m_IsFinishedGetIDFA) GetIDFAList();
    return m_IDFAList;
}

// The code comes from a generator seeded with the UTC day and the developers' offset, so every
// call on the same day gives the same digits and nothing has to be stored. A change to the seed or
// to the generator changes the codes.
std::string CheatCode::GetOTPPassword() {
    const base::DateTime today = engine::Time::UtcNow();
    // Year, month and day take separate decimal places, so no two days share a number before the
    // offset is added.
    const uint64_t seed = static_cast<uint64_t>(today.Year() * 10000 + today.Month() * 100 + today.Day()) +
                          static_cast<uint64_t>(DeveloperKeys::Get().accessCodeOffset);
    base::RandomSource random(seed * 2654435761u + 1);
    // Padding keeps leading zeros: 42 becomes "000042".
    return fmt::format("{:06}", random.Range(0, 1000000));
}

// Surrounding blanks are ignored, but leading zeros count because text is compared with text: "42"
// does not match "000042". Success sets m_HaveInputPassword, after which Open skips the prompt and
// three taps are enough.
bool CheatCode::TryPassword(std::string_view typed) {
    std::string code(Trimmed(typed));
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (code != GetOTPPassword()) return false;
    m_HaveInputPassword = true;
    SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
    return true;
}

void CheatCode::AddTestButton() {
    AddCheatCodeButtonWithInput("Test Button + Input",
                                [](CheatCodeParam& entry) {
                                    for (const InputParam& field : entry.inputParams) LogInfo("{}", field.Text());
                                },
                                {{.label = "", .value = ""}, {.label = "y", .value = 5}});
    std::vector<std::string> options;
    for (int i = 1; i <= 10; ++i) options.push_back(fmt::format("Options {}", i));
    options.push_back("Options Long Long Long");
    options.push_back("Options 11");
    AddCheatCodeButtonWithDropdown(
        "Test Dropdown", [](CheatCodeParam& entry) { LogInfo("{}", entry.dropdownParam.value); }, options, 0);
    AddCheatCodeButton("Test Add Button", [this](CheatCodeParam&) {
        // The label contains the game time, so presses at different times add separate entries,
        // while a repeat with the same time replaces the last one.
        AddCheatCodeButton(fmt::format("Add Time: {}", engine::Time::Game()), {});
    });
}

// Clears the whole plain store, the panel's own saved switches included, and flushes it before
// asking to quit. The isDebugReset flag is already up when the wipe begins.
void CheatCode::ResetPlayerData() {
    IDataExt::Game().isDebugReset = true;
    platform::TheDevice().store.DeleteAll();
    platform::TheDevice().store.Flush();
    platform::TheDevice().RequestQuit();
}

// Empties only the "PlayerData" string and leaves the other keys as they are, where
// ResetPlayerData deletes the plain store. Without a ServicesController nothing is emptied, but
// the quit is still requested.
void CheatCode::ResetPlayerDataWithoutChangeAb() {
    IDataExt::Game().isDebugReset = true;
    if (const auto services = Controllers::Get<ServicesController>()) {
        services->DataSecure().SetString("PlayerData", "");
        services->DataSecure().Save();
    }
    platform::TheDevice().RequestQuit();
}

void CheatCode::OnCreate() {
    RegisterBuiltIns();
    OnStartDrawing();
}

// The field starts with the revenue known at this moment, or 0 without a ServicesController. The
// action looks the controller up again, so it works with the one present at the press.
void CheatCode::OnStart() {
    const float revenue =
        Controllers::Get<ServicesController>() ? Controllers::Get<ServicesController>()->GetRevAllAd() : 0;
    AddCheatCodeButtonWithInput("Set Rev all ad",
                                [](CheatCodeParam& entry) {
                                    const auto value = CheatInput::Number(entry, 0, std::numeric_limits<float>::max());
                                    if (!value) return;
                                    if (const auto services = Controllers::Get<ServicesController>()) {
                                        services->SetRevAllAd(*value);
                                    }
                                },
                                {{.label = "", .value = revenue}});
}

// The local `store` supplies starting labels and values only; actions that need the store fetch it
// again when pressed. Buttons that rewrite their label are given a fixed key, so that registering
// them again replaces them.
void CheatCode::RegisterBuiltIns() {
    platform::KeyValueStore& store = platform::TheDevice().store;
    AddCheatCodeButton("Show Log Viewer", [this](CheatCodeParam&) {
        isShowLogViewer = true;
        SetCheatCodeState(ShowCheatCodeState::Hide);
    });
    AddCheatCodeButton(
        "Show FPS",
        [this](CheatCodeParam& entry) {
            isShowFps = !isShowFps;
            entry.buttonText = isShowFps ? "Hide FPS" : "Show FPS";
        },
        "Show FPS");
    AddCheatCodeButton(
        "Toggle Debug Log",
        [](CheatCodeParam& entry) {
            platform::KeyValueStore& keys = platform::TheDevice().store;
            // A missing key reads as 0, so the first press turns the log on. The label tells the
            // state only after a press.
            const bool enable = keys.GetInt(LOG_ENABLED_KEY, 0) != 1;
            base::SetPrintedLogLevel(enable ? base::LogLevel::Info : base::LogLevel::Warning);
            entry.buttonText = std::string("Debug Log: ") + (enable ? "enabled" : "disabled");
            keys.SetInt(LOG_ENABLED_KEY, enable ? 1 : 0);
        },
        "Toggle Debug Log");
    AddCheatCodeButtonWithInput("Time Scale",
                                [](CheatCodeParam& entry) {
                                    // 0 is allowed and stops game time. The opening gesture counts
                                    // in real seconds, so the panel can still be reached to set
                                    // another scale.
                                    const auto scale = CheatInput::Number(entry, 0, kFastestTimeScale);
                                    if (!scale) return;
                                    engine::Time::SetScale(*scale);
                                },
                                {{.label = "", .value = 2}});
    AddCheatCodeButton("RESET Player Data!!!!!", [this](CheatCodeParam&) { ResetPlayerData(); });
    AddCheatCodeButtonWithDropdown(
        "Create Exception!!!!!",
        [](CheatCodeParam& entry) {
            // The dropdown's value is the position of the chosen option, so the option texts below
            // must keep the order of the enum.
            switch (static_cast<CheatCodeExceptionType>(entry.dropdownParam.value)) {
                case CheatCodeExceptionType::Exception: throw std::runtime_error("Cheat Code Exception");
                // Reading past the end of an empty vector with at() throws std::out_of_range; the
                // cast only discards the result.
                case CheatCodeExceptionType::OutOfRange: (void)std::vector<int>().at(1); break;
                case CheatCodeExceptionType::Null: throw std::logic_error("Cheat Code null reference");
            }
        },
        {"Exception", "OutOfRange", "Null"}, 0);
    AddCheatCodeButton("RESET Player Data but same AB test",
                       [this](CheatCodeParam&) { ResetPlayerDataWithoutChangeAb(); });
    // Makes an action that switches a stored flag between 0 and 1, treating any other value as on.
    // Key and label are captured as views, so they must outlive the entry, as the constants and
    // literals passed here do.
    auto flip = [](std::string_view key, std::string_view label) {
        return [key, label](CheatCodeParam& entry) {
            platform::KeyValueStore& keys = platform::TheDevice().store;
            const int value = keys.GetInt(key, 0) == 0 ? 1 : 0;
            keys.SetInt(key, value);
            keys.Flush();
            entry.buttonText = fmt::format("{}: {}", label, value);
        };
    };
    AddCheatCodeButton(fmt::format("Applovin Verbose Log: {}", store.GetInt(APPLOVIN_VERBOSE_LOGGING, 0)),
                       flip(APPLOVIN_VERBOSE_LOGGING, "Applovin Verbose Log"), std::string(APPLOVIN_VERBOSE_LOGGING));
    // The action owns its key as a string, so a temporary may be passed in. Input that CheatInput
    // turns down leaves the stored count alone.
    auto setCount = [](std::string key) {
        return [key = std::move(key)](CheatCodeParam& entry) {
            const auto count = CheatInput::Int(entry, 0);
            if (!count) return;
            platform::TheDevice().store.SetInt(key, *count);
        };
    };
    AddCheatCodeButtonWithInput("Set count inter ad", setCount("EventCount.show_full_ad"),
                                {{.label = "", .value = store.GetInt("EventCount.show_full_ad", 0)}});
    AddCheatCodeButtonWithInput("Set count reward ad", setCount("EventCount.show_reward_ad"),
                                {{.label = "", .value = store.GetInt("EventCount.show_reward_ad", 0)}});
    AddCheatCodeButtonWithInput("Set CMP Hashed Id",
                                [](CheatCodeParam& entry) {
                                    platform::TheDevice().store.SetString(CMP_DEVICE_HASHED_ID,
                                                                          entry.inputParams.at(0).Text());
                                },
                                {{.label = "", .value = "test_id"}});
    AddCheatCodeButton("Applovin MAX Mediation Debugger", [this](CheatCodeParam&) {
        // Only a started ad service has a state to show.
        if (!PerWorld<LocalAdNetwork>().IsInitialized()) return LogWarning("The ad service has not started");
        isShowMediationDebugger = true;
        SetCheatCodeState(ShowCheatCodeState::Hide);
    });
    // This format repeats the one inside `flip`, so the label looks the same before and after the
    // first press; a change to one needs the same change in the other.
    AddCheatCodeButton(fmt::format("Adjust Sandbox: {}", store.GetInt(ADJUST_SAND_BOX, 0)),
                       flip(ADJUST_SAND_BOX, "Adjust Sandbox"), std::string(ADJUST_SAND_BOX));
}

}  // namespace _KavriModules
