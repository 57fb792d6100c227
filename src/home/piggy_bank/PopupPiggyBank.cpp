/*
 * Draws the bank's popup and its icon from the player's saved gold and the current tier. Show
 * picks the tier into curTier and UpdateUI lays out the bar, milestones, text, buttons and packs
 * from it. Buying a pack runs OnBankOpened, which resets the saved bank, refreshes the icons and
 * closes the popup. Popup and icon share no state of their own: both read the record, so whatever
 * changes it has to ask them to redraw.
 */
#include "home/piggy_bank/PopupPiggyBank.h"

#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "home/piggy_bank/OpenPiggyBank.h"
#include "home/piggy_bank/PiggyBankConfig.h"
#include "home/piggy_bank/PiggyBankRecord.h"
#include "services/hub/ServicesController.h"
#include "ui/effects/LevelTag.h"
#include "ui/kit/Kit.h"
#include "ui/loading/ScreenLoading.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

namespace {

constexpr float kCoverSeconds = 0.15f;
constexpr float kIconFillSeconds = 0.5f;
/// The surface stands a little below the top of the gold, and hides once the bank is all but full.
constexpr float kSurfaceBelowTop = 8;
constexpr float kSurfaceHidesAbove = 0.99f;
constexpr int kMostGoldShown = 99999;

const PiggyBankConfig& Bank() {
    return Authored<PiggyBankConfig>();
}

PiggyBankRecord& Saved() {
    return PlayerPart<PiggyBankRecord>();
}

bool IsInLevel() {
    const Ref<GamePlayGroup> play = IDataExt::GamePlay();
    return play && play->isInGamePlay;
}

// Measured against the last milestone: 300 gold of 1200 gives 0.25, and anything past 1200 stays
// at 1. The tier must have at least one milestone.
float Share(int gold, const PiggyBankTier& tier) {
    return std::clamp(static_cast<float>(gold) / static_cast<float>(tier.milestoneGolds.back()), 0.0f, 1.0f);
}

void RefreshIcons() {
    for (const Ref<PiggyBankIcon>& icon : FindAll<PiggyBankIcon>()) icon->CheckState();
}

}  // namespace

void PopupPiggyBank_Milestone::Init(int gold, int index) {
    txtGold->SetText(fmt::format("{0}", gold));
    // An index past the pictures takes the last one: with two pictures, a third milestone shows
    // the second. The test for an empty list keeps size() - 1 from wrapping round.
    if (!sprIcons.empty()) imgIcon->sprite = sprIcons[std::clamp<size_t>(index, 0, sprIcons.size() - 1)];
}

void PopupPiggyBank::OnCreate() {
    BasePopup::OnCreate();
    SetEvent(btnPlay, [this] { OnClickPlay(); });
    SetEvent(btnContinue, [this] { Hide(); });
}

void PopupPiggyBank::Show() {
    // The tier is fetched before the popup opens, so a locked bank leaves it closed. Callers can
    // tell by IsShow, as the home chain's step does.
    curTier = Bank().GetCurrentTier();
    if (!curTier) {
        base::LogError("Get piggy bank tier fail. PlayerData.piggyBankTier = {0}", Saved().piggyBankTier);
        return;
    }
    BasePopup::Show();
    UpdateUI();
}

void PopupPiggyBank::Hide() {
    BasePopup::Hide();
    // The home chain's step waits for this callback, so each way of closing has to pass through
    // Hide.
    RunOnce(hideDone);
}

PopupPiggyBank& PopupPiggyBank::AddCallBack(Action callbackDone) {
    hideDone = std::move(callbackDone);
    return *this;
}

void PopupPiggyBank::OnBankOpened() {
    PiggyBankRecord& saved = Saved();
    const bool isFull = curTier && saved.piggyBankGold == curTier->milestoneGolds[1];
    // The event goes out before the purchase, which sets the gold to 0 and moves the tier. The
    // tier is reported counted from 1.
    Services()->PushEvent(
        TrackingEvent::OpenPiggyBank(isFull ? "2" : "1", saved.piggyBankTier + 1, saved.piggyBankGold));
    saved.PurchasePiggyBank();
    EventController::RaiseEvent(EventList::SAVE_DATA);
    // The purchase may have moved the tier, and the old pointer would still draw the former tier's
    // milestones.
    curTier = Bank().GetCurrentTier();
    if (curTier) UpdateUI();
    RefreshIcons();
    Hide();
}

void PopupPiggyBank::UpdateUI() {
    if (!curTier) return;
    const PiggyBankRecord& saved = Saved();
    const int last = curTier->milestoneGolds.back();
    sldProgress->SetValue(Share(saved.piggyBankGold, *curTier));

    // UpdateUI runs at every Show and after a purchase, so the former markers must go or they
    // would pile up.
    milestoneContainer->DestroyChildren();
    for (size_t i = 0; i < curTier->milestoneGolds.size(); ++i) {
        const int gold = curTier->milestoneGolds[i];
        PopupPiggyBank_Milestone& marker = Spawn<PopupPiggyBank_Milestone>(milestoneContainer);
        // Places a marker by its share of the last milestone. On a track from -320 to 320, 300 of
        // 1200 lands at -160, and the last milestone lands on the right end.
        marker.GetNode().SetLocalPosition(
            Vec3(lPoint + (static_cast<float>(gold) / static_cast<float>(last)) * (rPoint - lPoint), 0));
        marker.Init(gold, static_cast<int>(i));
    }
    txtCurrentGold->SetText(fmt::format("{0}", saved.piggyBankGold));

    const int reached = saved.PiggyBankMilestoneSurpassed();
    // Both buttons need exactly 0 milestones reached; which one shows depends on being in a level.
    // From the first milestone on, the pack takes their place.
    SetActive(btnPlay, reached == 0 && !IsInLevel());
    SetActive(btnContinue, reached == 0 && IsInLevel());
    // One milestone reached reads text 0 and two read text 1; the min keeps a tier with more
    // milestones on the last text. A result of 0 or -1 falls to the opening text.
    txtContent->SetText(reached > 0 ? Bank().milestoneText[std::min<size_t>(reached, Bank().milestoneText.size()) - 1]
                                    : Bank().initContent);
    txtLevel->SetText(fmt::format("Level {0}", PlayerData().level));
    for (size_t i = 0; i < lstPackPiggyBank.size(); ++i) {
        SetActive(lstPackPiggyBank[i],
                  saved.piggyBankGold >= curTier->milestoneGolds[0] && static_cast<int>(i) == saved.piggyBankTier);
    }
    UpdateWaterLevel();
}

void PopupPiggyBank::UpdateWaterLevel() {
    if (!curTier) return;
    const float fill = Share(Saved().piggyBankGold, *curTier);
    if (piggyWater) piggyWater->fillAmount = fill;
    if (piggySurface) {
        const Vec2 at = piggySurface->AnchoredPosition();
        // Half full gives 50 + 350 * 0.5 - 8 = 217. Only the height moves; x stays as laid out.
        piggySurface->SetAnchoredPosition({at.x, WATER_Y_MIN + (WATER_Y_MAX - WATER_Y_MIN) * fill - kSurfaceBelowTop});
        SetActive(piggySurface, fill <= kSurfaceHidesAbove);
    }
}

void PopupPiggyBank::OnClickPlay() {
    Hide();
    Screen<ScreenLoading>()->ShowLoading(kCoverSeconds, false, true);
    // After a daily challenge the mode would still be its own, and the button would replay the day.
    Game().SetGameMode(GameMode::Normal);
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
}

void PiggyBankIcon::OnCreate() {
    SetEvent(btnMain, [this] { OnClickPiggyBank(); });
}

// Visibility comes first, then the lock, and only an unlocked bank goes on to Refresh.
void PiggyBankIcon::CheckState() {
    if (!Game().isHavePiggyBank) return SetActive(false);
    SetActive(true);
    const bool isLocked = !Bank().IsFeatureUnlocked();
    SetActive(objLock, isLocked);
    if (isLocked) {
        // The bar would stand empty: it names the level that opens the bank.
        progress->SetValue(0);
        txtGold->SetText(LevelTag(Bank().levelUnlock));
        return;
    }
    Refresh();
}

void PiggyBankIcon::Refresh() {
    const PiggyBankTier* tier = Bank().GetCurrentTier();
    const int gold = Saved().piggyBankGold;
    SetActive(notiMark, tier && gold >= tier->milestoneGolds[0]);
    // A fill still running from an earlier check would go on writing to the bar over the value set
    // below.
    m_Fill.Kill();
    if (!tier) {
        progress->SetValue(0);
        txtGold->SetText("0");
        return;
    }
    if (IsInLevel()) {
        // The gold of the level just won flows in.
        const int from = std::clamp(gold - tier->goldPerLevel, 0, kMostGoldShown);
        // With 120 saved and 40 a level, the bar starts at 80 and runs to 120. The clamp keeps the
        // start from going below 0 when less than one level's gold is saved.
        progress->SetValue(Share(from, *tier));
        m_Fill = Tween(progress->GetNode())
                     .Value(static_cast<float>(from), static_cast<float>(gold), kIconFillSeconds,
                            [this, tier](float amount) { progress->SetValue(Share(static_cast<int>(amount), *tier)); })
                     .Ease(Ease::Linear);
    } else {
        progress->SetValue(Share(gold, *tier));
    }
    // The gold saved, until the bank is full.
    txtGold->SetText(gold >= tier->milestoneGolds.back() ? "Full" : fmt::format("{0}", gold));
}

void PiggyBankIcon::OnClickPiggyBank() {
    // The icon stays visible while locked, so a tap then must neither count as a click nor open
    // the popup.
    if (!Bank().IsFeatureUnlocked()) return;
    Services()->PushEvent(TrackingEvent::ClickButton(IsInLevel() ? "piggy_bank_win" : "piggy_bank_home"));
    Screen<PopupPiggyBank>()->Show();
}

}  // namespace Kavri
