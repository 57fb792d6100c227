/*
 * Links the rescue popups to the flow of a level: one introduces the animal, the other shows it
 * saved, and both receive the next step as a callback. A false result means that no popup was
 * shown and the callback was not handed over.
 */
#include "play/rescue/RescueFeature.h"

#include "core/Kavri.h"
#include "core/scenes/GamePlayGroup.h"
#include "play/board/InGameGroup.h"
#include "play/rescue/PopupAnimalRescue.h"
#include "play/rescue/PopupWinAnimalRescue.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

bool RescueFeature::IntroduceRescue(int propIndex, const Action& greet) {
    const Ref<PopupAnimalRescue> popup = Screen<PopupAnimalRescue>();
    if (!popup) return false;
    popup->ShowWithCallBack(greet, propIndex);
    return true;
}

bool RescueFeature::PresentWin(const Action& showWin) {
    const Ref<InGameGroup> level = Pool::Find<InGameGroup>();
    const Ref<PopupWinAnimalRescue> popup = Screen<PopupWinAnimalRescue>();
    // The level is needed for its propIndex, which picks the same animal for the popup as the
    // level had.
    if (IDataExt::GamePlay()->winType != WinType::AnimalRescue || !level || !popup) return false;
    popup->ShowWithCallBack(level->propIndex, showWin);
    return true;
}

void RescueFeature::AddSamples(std::vector<Sample>& samples) {
    samples.push_back({"PopupAnimalRescue", Stage::Level, [] { Screen<PopupAnimalRescue>()->ShowWithCallBack({}); }});
    samples.push_back(
        {"PopupWinAnimalRescue", Stage::Level, [] { Screen<PopupWinAnimalRescue>()->ShowWithCallBack(1, {}); }});
}

}  // namespace Kavri
