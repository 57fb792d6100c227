/*
 * Gives a button a single listener, which runs the action and then asks for the click sound, and
 * sends the selection haptic through the player's data.
 */
#include "ui/screen/ScreenBehaviour.h"

#include "core/audio/SoundController.h"
#include "core/record/PlayerSecret.h"
#include "core/state/GameConfig.h"

namespace Kavri {

void OnTap(Ref<Button> button, Owner owner, Action action) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Subscribe(owner, [action = std::move(action)] {
        if (action) action();
        // Looked up at each click, so the button may be wired before a sound controller exists.
        const Ref<SoundController> sound = _BaseBehaviour::soundController();
        if (sound) sound->PlaySound(IDataExt::Config().soundConfig->GetSfxButton());
    });
}

void ScreenBehaviour::Tick() {
    PlayerData().Vibrate(HapticType::Selection);
}

}  // namespace Kavri
