#pragma once

#include "engine/scene/Ref.h"

namespace Kavri {

class IDataService;

/// Where the player's record is kept: the store that it is read from and written to, and what ends every save. The
/// services register theirs as they are located; until then nothing can be loaded or saved.
class ISaveSink {
public:
    virtual ~ISaveSink() = default;

    /// For as long as `owner` lives, in place of an earlier one.
    static void Register(const engine::Object& owner, ISaveSink& sink);
    /// Empty until one is registered, and once its owner is gone.
    static engine::Ref<ISaveSink> Registered();

    virtual IDataService& RecordStore() = 0;
    /// Once the records are written: stores what the sink keeps of its own, and flushes.
    virtual void FinishSave() = 0;
    /// After the last save, as the app quits.
    virtual void OnQuitSaved() = 0;
};

}  // namespace Kavri
