// The shuffle helper: it reorders one tube's layers so that the tube visibly changes, never leaving a hidden layer on
// top once hidden layers take part, and the undo puts the old order back.
#include "board/tube/BottleShuffle.h"

#include "board/tube/Bottle.h"
#include "board/tube/ITubeHost.h"
#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/motion/TweenControl.h"
#include "core/state/GameConfig.h"

namespace Kavri {

void Bottle::Shuffle() {
    isMoving = true;
    const Ref<Bottle> self = *this;
    TweenControl::Shake(
        *this, 1, Vec3(0, 0, 7), 20, ShakeType::ShakeTypeRotate, 1, true,
        [self] {
            if (self) self->OnShuffle();
        },
        Ease::OutElastic);
    if (const auto sound = soundController()) sound->PlaySound(Config().soundConfig->GetHelperShuffle(), 1);
}

void Bottle::OnShuffle() {
    const Layers before = m_ListColor;
    // From the world's chance, so that the same seed and taps shuffle alike.
    shuffle::Random random = [](int n) { return engine::Random().Range(0, n); };
    m_ListColor = shuffle::ShuffleListOptimized(m_ListColor, isUnLockBlindFormShuffle, random);

    ResetWaterColor(false, false);
    UnLockRandomBlind();
    ResetWaterColor(false, false);
    SetActive(waterUpHolder(), false);
    isMoving = false;

    if (m_Host) m_Host->OnShuffled(*this, before);
    // The reveal may have left the tube full of one colour, which must then complete like any other.
    CheckTubeDone();
}

void Bottle::RestoreColors(const Layers& previousColors) {
    m_ListColor = previousColors;
    isDone = m_HasCompleted = false;
    ResetWaterColor(false, false);
    SetActive(waterUpHolder(), false);
}

bool Bottle::IsCanNotShuffleSpecial() const {
    if (!isUnLockBlindFormShuffle) return false;
    if (ColorCount() == 2) return m_ListColor[0]->IsBlind();
    if (ColorCount() == 3) return m_ListColor[0]->IsBlind() && m_ListColor[1]->IsBlind();
    return false;
}

}  // namespace Kavri
