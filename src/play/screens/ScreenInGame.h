#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/record/ResourceType.h"
#include "play/screens/TypeHelper.h"
#include "ui/screen/ScreenUI.h"

namespace Kavri {

class BannerAdsUI;

class ButtonHelper;
class InGameGroup;

/// The controls over the board while a level is played: its title, the difficulty tag, the guide line and the hints
/// of the two helper modes, the settings button, the helper bar, the features' meters and the star counter. It turns a
/// tap on a helper into its use, from stock, for gold or for a rewarded ad, and hands the effect to the level.
class ScreenInGame : public ScreenUI {
public:
    Layout Build();

    /// How high the helper bar reaches from the foot of the screen, in canvas units: the board stays above it.
    static constexpr float kHelperBarReach = 320;
    /// The first meter's left edge, from the middle of the screen, and the gap between two meters, in canvas units.
    static constexpr float kMeterLeft = 24 - kReferenceCanvas.x / 2;
    static constexpr float kMeterGap = 24;

    /// Whether the helper bar shows in the level being played.
    static bool ShowsHelperBar();
    /// The room kept for a banner at the foot of the screen, in canvas units.
    float BannerRoom() const;
    /// Calls `each` with the left edge and the size of every meter that shows in the level being played.
    static void ForEachShownMeter(bool isInTutorial, const std::function<void(float left, Vec2 size)>& each);

    /// A showing level screen never pauses the game.
    bool IS_PAUSE_GAME() const override { return false; }

    /// With `haveAnim`, its parts come in one after another, the first after `startDelay` seconds.
    void ShowWithAnimation(bool haveAnim, float startDelay = 0);
    void SetLevel(int level);
    void UpdateHelperButtons();
    void ShowAnimHardLevel(float timeDelay);
    void ShowUnlockNewItem();
    void EnableAnimShow(bool enable);

    // The star chest's counter.
    void CheckStarAvailability();
    /// The counter of stars shows this many, with a pulse when `hasAnim`.
    void RefreshStar(int stars, bool hasAnim);
    Vec3 GetStarIconPosition() const;
    /// A star flies from a little below a completed tube at `tube`, in world space, to the counter's icon; the features
    /// hear it land. Only while the counter shows.
    void FlyStarToCounter(Vec3 tube);

    // The guide line, which the level and its tutorials write.
    void SetTextGuidePos(float x, float y);
    void SetTextGuideFontSize(float size);
    void SetTxtGuideToOrigin();
    /// Ignored while an earlier clear is still due; its callback is dropped then.
    void DelayClearGuideText(float duration, Action callback = {});

    // Taps. Each is ignored while the board is busy in a way that the helper cannot wait for.
    void OnClickUndo();
    void OnClickShuffle();
    void OnClickKey();
    /// Also the add-tube place on the board.
    void OnClickAddTube();
    /// Also a locked order bag.
    void OnClickAddOrder();
    /// A frozen or covered tube tapped while removal can be bought.
    void OnClickRemoveElement(TypeHelper type);

    // The effects, once paid for. `usageType` is "in_pool", "gold" or "sra".
    void OnUndo(const std::string& usageType);
    void OnShuffle();
    void OnUseKey();
    void OnAddTube(const std::string& usageType);
    void OnAddOrder(const std::string& usageType);
    void OnRemoveElement(const std::string& usageType);
    /// The helper popup has opened on a removal: the free tutorial use is spent.
    void OnEndTutRemoveElement(TypeHelper type);
    void UnLockUIBtns();
    /// Opens the more-lives popup.
    void ShowTesst();

    // Parts that the level reads and writes.
    Ref<Text> txtLevel;
    Ref<Node> darkBGTaglevel;
    Ref<Node> animHardLevel;
    Ref<Node> animSuperHardLevel;
    Ref<Text> txtGuide;
    Vec2 originTxtGuidePos{0};
    float originTxtGuideSize = 0;
    Ref<Node> objTutHelper;
    Ref<Text> txtHelper;
    Ref<Node> objTutHelperKey;
    Ref<Text> txtHelperKey;
    Ref<Button> btnSetting;
    Ref<Node> groupHelper;
    Ref<BannerAdsUI> bannerRoom;
    Ref<ButtonHelper> btnUndo;
    Ref<ButtonHelper> btnShuffle;
    Ref<ButtonHelper> btnAddTube;
    Ref<ButtonHelper> btnKey;
    Ref<ButtonHelper> btnAddOrder;
    /// The features' meters, in the order of the list of features.
    std::vector<Ref<Node>> meters;
    Ref<Node> objStar;
    Ref<Text> txtStar;
    Ref<Node> objStarIcon;
    Ref<Node> psVfxStar;
    Motion twnAnimStarIcon;
    Vec3 originStarIconScale{1};
    Ref<Button> btnLevelWin;
    Ref<Button> btnLevelLose;
    Ref<Node> streakIcon;
    Ref<Text> txtCountStreak;
    bool haveAnimShow = true;
    Motion tweenDelayClearGuildeText;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    static Ref<InGameGroup> Level();
    /// Every helper tap resets the idle hint's timer first, whether or not it is then taken.
    static void ResetIdleHint();
    /// Pops the part in again, as it does each time the level screen comes up.
    void PlayShowAnimation(AnyNode part, float delay);
    void OnSceneLoaded();
    void OnClickSetting();

    /// Shuffle and the magic wand arm a mode that waits for a tube.
    struct ModeHelper {
        TypeHelper type;
        ResourceType stock;
        const char* name;
        int price;
        /// The wand's gold buys a key at once; the shuffle's is taken when it meets its tube.
        bool isPaidAtOnce;
        void (ScreenInGame::*arm)();
    };
    void OfferModeHelper(const ModeHelper& helper);

    /// Opens the quick shop when the gold is short.
    static bool CanAfford(int price);
    /// Charges the price, or opens the quick shop and charges nothing. True when paid.
    static bool TryPayGold(int price, std::string_view analyticsName);
    /// The rewarded ad's bookkeeping before its effect.
    static void CountRewarded(std::string_view placement);

    Subject<const std::string&>::Subscription m_SceneLoaded = 0;
    /// Whether each of `meters` shows in the level being played.
    std::vector<std::function<bool()>> m_MeterShows;
};

}  // namespace Kavri
