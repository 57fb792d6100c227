#include "app/Scenes.h"

#include "app/Features.h"
#include "app/Screens.h"
#include "app/ShippedConfigs.h"

#include <array>

#include "core/Kavri.h"
#include "core/audio/SoundController.h"
#include "core/framework/StaticObjectsContainer.h"
#include "core/persistence/DataController.h"
#include "core/scenes/FatalError.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/scenes/SceneController.h"
#include "core/scenes/UIController.h"
#include "core/state/ConfigFile.h"
#include "devtools/CheatCode.h"
#include "devtools/CheatCodeController.h"
#include "devtools/GoogleSheetToCSV.h"
#include "engine/render/DebugUi.h"
#include "engine/text/Font.h"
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
#include "ui/effects/ConfettiGroup.h"
#include "ui/effects/EffectCoinGroup.h"
#include "ui/loading/ScreenLoading.h"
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
        Make<SceneController>(scenes),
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

/// The screens that last the whole run, made ahead under the logo and laid out there; empty once the scene of services
/// has them.
struct ScreensMadeAhead {
    std::optional<Layout> persistent;
    /// The canvas that they were laid out for, if they were.
    std::optional<Vec2> laidOutFor;
};

/// Their texts are shaped and their nodes placed under the logo, which would otherwise be done in the frame that enters
/// the scene of services.
void LayOutScreensMadeAhead() {
    ScreensMadeAhead& ahead = PerWorld<ScreensMadeAhead>();
    if (!ahead.persistent) return;
    RebuildLayout(ahead.persistent->Top());
    ahead.laidOutFor = TheWorld().GetViewport().CanvasSize();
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
    ScreensMadeAhead& ahead = PerWorld<ScreensMadeAhead>();
    const bool isLaidOut = ahead.persistent && ahead.laidOutFor == TheWorld().GetViewport().CanvasSize();
    Layout screens = ahead.persistent ? *std::exchange(ahead.persistent, std::nullopt) : PersistentScreens();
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
/// frame, then reads the shipped configuration files a frame each. A piece that fails is left to that scene, which
/// meets the fault again and reports it.
class ReadyAhead : public Component {
private:
    void OnUpdate(float /*delta*/) override {
        static constexpr std::array<void (*)(), 6> kPieces{
            [] { EncryptedAssetModule::BeginLoading(); },
            [] { (void)engine::TheDebugUi(); },
            [] { (void)IDataExt::Config(); },
            [] { PerWorld<ScreensMadeAhead>().persistent = PersistentScreens(); },
            [] { LayOutScreensMadeAhead(); },
            [] { SecureStore::BeginReadingAhead(); }};
        // The first frame is left alone, since the window's first picture waits for it.
        const size_t piece = m_Updates++;
        if (piece == 0 || m_AreConfigsRead) return;
        try {
            if (piece <= kPieces.size()) {
                kPieces[piece - 1]();
            } else {
                m_AreConfigsRead = !ReadNextShippedConfig();
            }
        } catch (const std::exception&) {
            // Reading a file again would fail again.
            if (piece > kPieces.size()) m_AreConfigsRead = true;
        }
    }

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
        // The controllers have read their records as they woke.
        SecureStore::DropReadAhead();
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
            (void)Sprite::Exists("");
            (void)Font::For(U' ');
        } catch (const std::exception&) {
            // The first scene meets the fault again, and reports it.
        }
    });
}

}  // namespace Kavri
