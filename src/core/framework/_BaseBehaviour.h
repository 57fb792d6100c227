#pragma once

#include "core/framework/BaseBehaviour.h"
#include "core/framework/IDataExt.h"

namespace Kavri {

class ABTestFirebaseController;
class GameController;
class SceneController;
class SoundController;
struct HybridConfig;
struct RemoteValue;

/// The base of nearly every component of the game. Inside one, a getter hides the type of the same name: write
/// `Kavri::Game` for the type.
class _BaseBehaviour : public BaseBehaviour, public IDataExt {
public:
    static Kavri::HybridConfig& HybridConfig();
    static Kavri::RemoteValue& RemoteValue();

    static Ref<SoundController> soundController();
    static Ref<Kavri::GameController> GameController();
    static Ref<SceneController> Scene();
    static Ref<Kavri::ABTestFirebaseController> ABTestFirebaseController();

    /// Shows or hides this component's node.
    virtual void SetActive(bool isActive);
    /// Shows or hides another node; an empty one is passed over.
    static void SetActive(AnyNode target, bool isActive);

    /// "2m" (rounded up), "1.5h" or "2h".
    static std::string ConvertTimeFromSecond(int seconds);
};

}  // namespace Kavri
