#include "core/persistence/DataController.h"

#include "core/feature/Features.h"
#include "core/framework/EventList.h"
#include "core/persistence/ISaveSink.h"
#include "core/record/PlayerSecret.h"
#include "core/record/StoredBounds.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "platform/Device.h"

namespace Kavri {

void DataController::BehaviourAwake() {
    Pool::Set(AuthoredShared<GameConfig>("GameConfig"));
    LoadData();
}

void DataController::BehaviourStart() {
    m_StartFrame = Time::Frame();
    EventController::RaiseEvent(EventList::NONE);
}

void DataController::BehaviourPauseApp(bool isPause) {
    if (isPause) SaveData();
}

void DataController::BehaviourQuitApp() {
    SaveData();
    if (const Ref<ISaveSink> sink = ISaveSink::Registered()) sink->OnQuitSaved();
}

void DataController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
    if (gameEvent == EventList::SAVE_DATA) m_IsNeedSaveData = true;
}

void DataController::OnLateUpdate(float) {
    // A feature may ask for a save in every frame; the time played is then counted once a second, which the next save
    // that counts it makes up for.
    constexpr double kClockEverySeconds = 1;
    // A save asked for as the controllers start waits for the next frame, which has less to do.
    if (!m_IsNeedSaveData || Time::Frame() == m_StartFrame) return;
    const double since = (Time::Now() - m_ClockSavedAt).TotalSeconds();
    SaveData(m_ClockSavedAt == base::DateTime() || since < 0 || since >= kClockEverySeconds);
}

IDataService& DataController::Store() {
    return ISaveSink::Registered()->RecordStore();
}

void DataController::LoadData() {
    const std::optional<PlayerSecret> stored = Store().FindObject<PlayerSecret>(PLAYER_DATA_KEY);
    if (stored) {
        Pool::Set(std::make_shared<PlayerSecret>(*stored));
        BoundStoredRecord(PlayerData());
    }
    m_IsLoaded = true;

    PlayerSecret& player = PlayerData();
    ++player.session;
    // Not only on a new install: a record that was damaged, or never written, starts afresh too.
    if (!stored) player.InitFirstTime();
    player.InitStartGame();
    player.hybridData.SetResourceLimit(ResourceType::Live, 0, HybridConfig().lifeConfig.maxLife);
    player.lastVersion = platform::TheDevice().info.appVersion;
    LogInfo("Version {}", platform::TheDevice().info.appVersion);
    for (Feature* feature : Features()) feature->AddSaveObjects(*this);
}

void DataController::SaveData(bool withClock) {
    if (OneSave::Holds()) return;
    m_IsNeedSaveData = false;
    // Before the load, Pool holds a blank record that must not replace the stored one.
    if (!m_IsLoaded || Game().isDebugReset) return;

    PlayerSecret& player = PlayerData();
    if (withClock) {
        player.SaveLastPlayTime();
        player.SavePlayTimePerSession();
        m_ClockSavedAt = Time::Now();
    }

    IDataService& store = Store();
    store.SetObject(PLAYER_DATA_KEY, player);
    for (const SaveObject& object : m_DictAutoSave) store.SetObject(object.key, object.write());
    ISaveSink::Registered()->FinishSave();
}

OneSave::~OneSave() {
    if (--DataController::s_HeldSaves > 0 || !std::exchange(DataController::s_IsSaveHeld, false)) return;
    // A claim cut short by an exception is left to the next save, which writes what it holds then.
    if (std::uncaught_exceptions() > 0) return;
    if (const Ref<DataController> data = Controllers::Get<DataController>()) data->SaveData();
}

void DataController::Register(SaveObject object) {
    const auto earlier = std::ranges::find(m_DictAutoSave, object.key, &SaveObject::key);
    if (earlier != m_DictAutoSave.end()) {
        *earlier = std::move(object);
    } else {
        m_DictAutoSave.push_back(std::move(object));
    }
}

}  // namespace Kavri
