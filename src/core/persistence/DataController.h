#pragma once

#include "core/Kavri.h"
#include "core/persistence/IDataService.h"

namespace Kavri {

/// Loads the player's record, and saves it with the features' records: at the end of a frame in which SAVE_DATA was
/// raised, and when the app pauses or quits.
class DataController : public BaseController {
public:
    static constexpr std::string_view PLAYER_DATA_KEY = "PlayerData";

    /// A record that every save writes.
    struct SaveObject {
        std::string key;
        std::function<Json()> write;
        std::function<void(const Json&)> read;
    };

    void BehaviourAwake() override;
    void BehaviourStart() override;
    void BehaviourPauseApp(bool isPause) override;
    void BehaviourQuitApp() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    bool IsLoaded() const { return m_IsLoaded; }
    /// Saves everything now, with the time played; while a OneSave lives, as it ends.
    void SaveData() { SaveData(true); }

    /// The stored record, or Pool's T if nothing usable is stored.
    template <class T>
    std::shared_ptr<T> LoadData(std::string_view saveDataKey) {
        std::optional<T> stored = Store().FindObject<T>(saveDataKey);
        return stored ? std::make_shared<T>(std::move(*stored)) : Pool::Share<T>();
    }

    /// Has every save write the record, in place of an earlier one under that key.
    template <class T>
    void SetAutoSaveObject(std::string_view saveDataKey, std::shared_ptr<T> record) {
        Register({std::string(saveDataKey), [record] { return ToJson(*record); },
                  [record](const Json& json) { ReadInto(json, *record); }});
    }
    const std::vector<SaveObject>& AutoSaveObjects() const { return m_DictAutoSave; }

private:
    void OnLateUpdate(float delta) override;

    static IDataService& Store();
    /// Without `withClock` the time played is left as it was at the last save that counted it, so that a save asked
    /// for in every frame writes nothing when nothing else changed.
    void SaveData(bool withClock);
    void LoadData();
    void Register(SaveObject object);

    friend class OneSave;
    /// The OneSave scopes open, and whether a save was asked for in them.
    static inline int s_HeldSaves = 0;
    static inline bool s_IsSaveHeld = false;

    bool m_IsLoaded = false;
    bool m_IsNeedSaveData = false;
    /// When a save last counted the time played.
    base::DateTime m_ClockSavedAt;
    /// The frame in which the controllers started, start-up's busiest.
    int64_t m_StartFrame = -1;
    std::vector<SaveObject> m_DictAutoSave;
};

/// Makes every save asked for while it lives one save, written as the outermost ends: a claim that marks itself, pays
/// and grants its cards through several features is then stored whole or not at all, wherever a kill lands.
class OneSave {
public:
    OneSave() { ++DataController::s_HeldSaves; }
    ~OneSave();
    OneSave(const OneSave&) = delete;
    OneSave& operator=(const OneSave&) = delete;

    /// Whether a save asked for now must wait for the end of one; it is then made there. For the savers that write
    /// beside the player's record, as the services' own.
    static bool Holds() {
        if (DataController::s_HeldSaves == 0) return false;
        DataController::s_IsSaveHeld = true;
        return true;
    }
};

}  // namespace Kavri
