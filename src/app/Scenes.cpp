#include "app/Scenes.h"

#include "app/Features.h"
#include "app/Screens.h"
#include "app/ShippedConfigs.h"
#include "app/UIController.h"

#include <array>

#include "core/Kavri.h"
#include "core/audio/SoundController.h"
#include "core/framework/StaticObjectsContainer.h"
#include "core/persistence/DataController.h"
#include "core/scenes/FatalError.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/scenes/SceneController.h"
#include "core/state/ConfigFile.h"
#include "devtools/CheatCode.h"
#include "devtools/CheatCodeController.h"
#include "engine/audio/Audio.h"
#include "engine/render/DebugUi.h"
#include "engine/text/Font.h"
#include "engine/ui/Arranger.h"
#include "play/board/InGameGroup.h"
#include "play/flow/TutorialController.h"
#include "play/game/GameController.h"
#include "services/ads/AdsController.h"
#include "services/assets/EncryptedAssetModule.h"
#include "services/consent/ConsentController.h"
#include "services/hub/ServicesController.h"
#include "services/modules/GiftCodeController.h"
#include "services/modules/NotificationBehaviour.h"
#include "services/modules/NotificationController.h"
#include "services/remote/ABTestController.h"
#include "services/remote/ABTestFirebaseController.h"
#include "services/store/SecureStore.h"
#include "services/tools/GoogleSheetToCSV.h"
#include "ui/effects/ConfettiGroup.h"
#include "ui/effects/EffectCoinGroup.h"
#include "ui/loading/ScreenLoading.h"
#include "ui/screen/UIGroup.h"
#include "ui/toast/Toast.h"

namespace Kavri {
namespace {

constexpr const char* kFirstScene = "Start";
constexpr const char* kServiceScene = "Service";

Layout HomeScene() {
    return Group(HomeScreens());
}

Layout LevelScene() {
    // The board lies under the level's screens.
    return Group(Make<InGameGroup>(), LevelScreens());
}

/// The cover that hides a switch of scene, while it is still fading in.
bool IsCoverComingUp() {
    const Ref<ScreenLoading> cover = Screen<ScreenLoading>();
    return cover && cover->IsShow() && cover->GetNode().alpha < 1;
}

/// The screens that a new scene stacks above those of the whole run, collected once it is filled.
void LocateStackedScreens() {
    if (const Ref<UIGroup> screens = IDataExt::UI()) screens->LocateAdditiveGroup();
}

/// Every life-cycle step and every bus event reaches the controllers in this order. One that is not here, or is more
/// than two levels down, hears nothing.
Layout ControllersInOrder() {
    const SceneController::Scenes scenes{{SceneController::kHomeScene, HomeScene},
                                         {SceneController::kLevelScene, LevelScene}};
    // clang-format off
    return Make<StaticObjectsContainer>().Children(
        // The stores and the remote values, which all the others read.
        Make<ServicesController>(),
        // The player's record.
        Make<DataController>(),
        // The cached remote values, then the experiments that go by them. Applying one replaces Game, so both come
        // before whoever reads its switches.
        Make<ABTestFirebaseController>(),
        Make<ABTestController>(),
        // Ready to play before the first screen is asked for.
        Make<SoundController>(),
        Make<SceneController>(scenes, SceneController::SwitchScreens{IsCoverComingUp, LocateStackedScreens}),
        // The features' controllers, in the order of app/Features.cpp: some hear of a win before GameController
        // raises the level.
        ControllersBeforeTheGame(),
        // Its start step opens the first screen, and on a win it raises the level.
        Make<GameController>(),
        Make<TutorialController>(),
        // These see a level, or a win, as GameController has left it.
        ControllersAfterTheGame(),
        Make<AdsController>(),
        Make<NotificationController>(),
        Make<GiftCodeController>(),
        Make<UIController>(),
        // The testers' commands, once every feature's controller has started.
        Make<CheatCodeController>());
    // clang-format on
}

/// The screens that last the whole run, made a few a frame under the logo and then laid out there; empty once the scene
/// of services has them.
struct ScreensMadeAhead {
    std::optional<Layout> persistent;
    /// How many of them the group holds.
    size_t made = 0;
    /// How many of them are laid out, for the canvas that they were laid out for.
    size_t laidOut = 0;
    std::optional<Vec2> laidOutFor;
};

constexpr size_t kScreensAFrame = 6;
/// Laying out all of them would take some 5 ms.
constexpr size_t kScreensLaidOutAFrame = 12;

void MakeScreensAhead(size_t from) {
    ScreensMadeAhead& ahead = PerWorld<ScreensMadeAhead>();
    if (from == 0) ahead.persistent = PersistentScreenGroup();
    if (!ahead.persistent || ahead.made != from) return;
    try {
        AddPersistentScreens(*ahead.persistent, from, kScreensAFrame);
        ahead.made = std::min(from + kScreensAFrame, CountPersistentScreens());
    } catch (const std::exception&) {
        // Built again whole as the scene of services comes, which meets the fault again and reports it.
        ahead = {};
        throw;
    }
}

/// Their texts are shaped and their nodes placed under the logo, a few screens a frame, which would otherwise be done
/// in the frame that enters the scene of services. The group, whose only arranger sizes it to the canvas, goes first;
/// each screen's layout then follows from the group's alone, as in a pass over the whole.
void LayOutScreensMadeAhead(size_t from) {
    ScreensMadeAhead& ahead = PerWorld<ScreensMadeAhead>();
    if (!ahead.persistent || ahead.made != CountPersistentScreens() || ahead.laidOut != from) return;
    Node& group = ahead.persistent->Top();
    const Vec2 canvas = TheWorld().GetViewport().CanvasSize();
    if (from == 0) {
        if (const Ref<Arranger> fitter = group.Get<Arranger>()) fitter->Arrange();
        ahead.laidOutFor = canvas;
    }
    // Those laid out for another canvas are laid out again whole as the scene of services comes.
    if (ahead.laidOutFor != canvas) return;
    const size_t to = std::min(from + kScreensLaidOutAFrame, static_cast<size_t>(group.ChildCount()));
    for (size_t index = from; index < to; ++index) RebuildLayout(group.Child(static_cast<int>(index)));
    ahead.laidOut = to;
}

/// The screens made ahead, finished if the logo did not last long enough; whether they are laid out for this canvas.
std::pair<Layout, bool> TakeScreensMadeAhead() {
    ScreensMadeAhead ahead = std::exchange(PerWorld<ScreensMadeAhead>(), {});
    if (!ahead.persistent) return {PersistentScreens(), false};
    const size_t count = CountPersistentScreens();
    const bool isLaidOut =
        ahead.made == count && ahead.laidOut == count && ahead.laidOutFor == TheWorld().GetViewport().CanvasSize();
    AddPersistentScreens(*ahead.persistent, ahead.made, count - ahead.made);
    return {std::move(*ahead.persistent), isLaidOut};
}

/// The scene of services, in two halves around the screens that last the whole run.
struct ServiceSceneParts {
    std::vector<Layout> before;
    std::vector<Layout> after;
};

template <class... Parts>
std::vector<Layout> Listed(Parts&&... parts) {
    std::vector<Layout> list;
    (list.push_back(std::forward<Parts>(parts)), ...);
    return list;
}

ServiceSceneParts ServiceScene() {
    // clang-format off
    return {
        .before = Listed(
            ControllersInOrder(),
            Make<GamePlayGroup>()),
        .after = Listed(
            Make<ToastGroup>(),
            Make<ConfettiGroup>(),
            Make<EffectCoinGroup>(),
            Make<ConsentController>(),
            Make<_KavriModules::ModuleController>().Children(Make<_KavriModules::CheatCode>(),
                                                             Make<_KavriModules::GoogleSheetToCSV>(),
                                                             Make<_KavriModules::NotificationBehaviour>()),
            // Last, so that all the rest has been created when it wakes the controllers.
            Make<EventController>())};
    // clang-format on
}

/// As Layout::Spawn does, but the screens made ahead are not laid out again where the canvas is still the one that they
/// were laid out for.
void SpawnServiceScene(Node& scene) {
    ServiceSceneParts parts = ServiceScene();
    const size_t screensPlace = parts.before.size();
    auto [screens, isLaidOut] = TakeScreensMadeAhead();
    if (!isLaidOut) {
        Group(std::move(parts.before), std::move(screens), std::move(parts.after)).Spawn(scene);
        return;
    }
    Layout rest = Group(std::move(parts.before), std::move(parts.after));
    RebuildLayout(rest.Top());
    rest.Top().Adopt(screens.Release()).SetSiblingIndex(static_cast<int>(screensPlace));
    scene.Adopt(rest.Release());
}

/// Readies, one piece a frame while the logo shows, what the scene of services would otherwise ready in its first
/// frame; beside them, once the tables are read, the shipped configuration files are read a frame each. A piece that
/// fails is left to that scene, which meets the fault again and reports it.
class ReadyAhead : public Component {
public:
    ReadyAhead() {
        // The threads start once the first picture is out, which they would otherwise slow.
        m_Pieces = {[] {
                        BeginReadingConfigsAhead();
                        engine::DebugUi::BeginPreparing();
                    },
                    [] { EncryptedAssetModule::BeginLoading(); }, [] { (void)engine::TheDebugUi(); },
                    [] { (void)IDataExt::Config(); }};
        for (size_t from = 0; from < CountPersistentScreens(); from += kScreensAFrame)
            m_Pieces.emplace_back([from] { MakeScreensAhead(from); });
        for (size_t from = 0; from < CountPersistentScreens(); from += kScreensLaidOutAFrame)
            m_Pieces.emplace_back([from] { LayOutScreensMadeAhead(from); });
        m_Pieces.emplace_back([] { SecureStore::BeginReadingAhead(); });
    }

private:
    /// The game's settings, read by the fourth piece, name the tables that most files link to.
    static constexpr size_t kPiecesBeforeConfigs = 4;

    void OnUpdate(float /*delta*/) override {
        // The first frame is left alone, since the window's first picture waits for it.
        if (m_Updates++ == 0) return;
        if (m_Next < m_Pieces.size()) {
            try {
                m_Pieces[m_Next++]();
            } catch (const std::exception&) {
                // Left to the scene of services.
            }
        }
        if (m_Next > kPiecesBeforeConfigs && !m_AreConfigsRead) {
            try {
                m_AreConfigsRead = !ReadNextShippedConfig();
            } catch (const std::exception&) {
                // Reading a file again would fail again.
                m_AreConfigsRead = true;
            }
        }
    }

    std::vector<std::function<void()>> m_Pieces;
    size_t m_Next = 0;
    size_t m_Updates = 0;
    bool m_AreConfigsRead = false;
};

Node& LoadActiveScene(const char* name) {
    Node& scene = TheWorld().LoadScene(name, nullptr);
    TheWorld().SetActiveScene(scene);
    return scene;
}

void EnterServiceScene() {
    TheWorld().UnloadScene(kFirstScene);
    try {
        ReadShippedConfigs();
        SecureStore::Prepare();
        IDataExt::Config();
        SpawnServiceScene(LoadActiveScene(kServiceScene));
        // The controllers have read their records and tables as they woke.
        SecureStore::DropReadAhead();
        DropConfigsReadAhead();
    } catch (const ConfigError& error) {
        LogError("{}", error.what());
        ShowFatalError(error.what());
    }
}

}  // namespace

void StartGame() {
    ReportFatalErrorsOnScreen();
    SecureStore::BeginPreparing();
    Node& scene = LoadActiveScene(kFirstScene);
    Spawn<LoadingStartGame>(scene, EnterServiceScene);
    Spawn<ReadyAhead>(scene);
}

std::future<void> ReadFirstSceneAssets() {
    return std::async(std::launch::async, [] {
        // Each is read once, however many threads ask for it.
        try {
            engine::Audio::ReadAhead();
            (void)Sprite::Exists("");
            LoadingStartGame::ReadAhead();
            (void)Font::For(U' ');
        } catch (const std::exception&) {
            // The first scene meets the fault again, and reports it.
        }
    });
}

}  // namespace Kavri
