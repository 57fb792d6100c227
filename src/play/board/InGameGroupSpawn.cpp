// Colours, tube spawning, the board's layout, and the intro that slides the board in.
#include <algorithm>

#include "board/liquid/TubeShape.h"
#include "board/obstacle/Carpet.h"
#include "board/obstacle/LockBox.h"
#include "board/obstacle/Refiller.h"
#include "board/order/SlotOrder.h"
#include "board/rescue/PropFloatInsideBottle.h"
#include "board/tube/Bottle.h"
#include "board/tube/TubeModel.h"
#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/motion/TemplateHelper.h"
#include "core/motion/TweenControl.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "core/state/GameplayBackgroundConfig.h"
#include "core/state/Guide.h"
#include "play/board/BackgroundIngame.h"
#include "play/board/BoardRules.h"
#include "play/board/InGameGroup.h"
#include "play/screens/ScreenInGame.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {
namespace {

// Builds a level's tubes and fits them between the widgets around the board. MapColor fills the
// colour tables in Game, GenerateBottles clones the tubes, and SetLayoutBottles scales and places
// them in the room that FreeRoom reports. SlotBarY and MeterY feed both the widgets' own placement
// and FreeRoom, so shelf, meters and tubes move together. PlayIntro then slides the board in, and
// isIntroGame and isReadyToPlay hold back any new layout from OnResized until the slide and the
// tubes' own animation are over.
constexpr float kIntroStep = 1.0f / 3;
// The slide and this settle run one after the other, 1/3 + 1/15 = 0.4 in all, before OnBoardLanded
// is called.
constexpr float kIntroSettle = 1.0f / 15;
// The board's local x over the intro: it starts at 4.3, runs past its place to -0.4, then comes
// back to 0.
constexpr float kIntroStartX = 4.3f;
constexpr float kIntroOvershootX = -0.4f;

// The shelf's heights are measured from the middle of the reference canvas; SlotBarY adds the lift
// for a taller screen.
constexpr float kSlotBarYTutorial = 600;
constexpr float kSlotBarY = 830;
constexpr float kSlotBarYWithBanner = 750;
/// Where the features' meters hang, from the screen's top.
constexpr float kMeterYGiant = -350;
constexpr float kMeterYWithBanner = -380;
constexpr float kMeterY = -420;

constexpr float kGuideTextYDaily = 480;
constexpr float kGuideTextYDailyWithBanner = 600;
constexpr float kGuideTextYFirstLevel = 915;
constexpr float kGuideTextYFirstLevelWithBanner = 965;
// Under a giant tube's board, on the hills: above it the moon stands where a line would run.
constexpr float kGuideTextYUnderGiant = 370;

/// How far the level's title bar and the shelf's own foot reach, in canvas units, and a tube's rim above its mouth,
/// in its own units.
constexpr float kTopBarReach = 112;
constexpr float kShelfFoot = 30;
constexpr float kRimReach = 0.12f;
constexpr float kMeterBelowShelf = 30;
/// The star counter's top, from the screen's middle, in canvas units.
constexpr float kStarBelowShelf = 10;
constexpr float kStarTopWithoutShelf = 660;

template <class T>
const T& AtClamped(const std::vector<T>& list, int index) {
    // A static default, because the function returns a reference and an empty list has no element
    // to refer to.
    static const T none{};
    if (list.empty()) return none;
    // Out-of-range indices stick to the ends: in a list of 9, index 12 gives entry 8 and index -1
    // gives entry 0.
    return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

// The model's number is part of the name, so templates of different models never share one.
Template InGameGroup::BottleTemplate(TubeModel model) {
    return {fmt::format("Bottle{}", static_cast<int>(model)), [model] { return Make<Bottle>(model); }};
}

void InGameGroup::MapColor() {
    Kavri::Game& game = Game();
    const GameConfig& config = Config();
    game.dictColor.clear();
    game.dictTopColor.clear();
    game.dictNameSkinTagBottle.clear();
    game.dictImgFrontSlot.clear();
    game.dictImgSlotV2.clear();
    game.dictImgSlotDoneV2.clear();
    // Palette entries are matched to this list by position, so its order decides which colour each
    // id gets.
    m_ListColorDataId = BoardRules::ColourIdsInOrder(*game.currentLevelData);

    const bool isLoopLevel = PlayerData().level > game.maxLevel;
    const std::vector<int> palette =
        BoardRules::PaletteIndices(static_cast<int>(m_ListColorDataId.size()), isLoopLevel);
    for (size_t i = 0; i < m_ListColorDataId.size(); ++i) {
        // The tables are keyed by the level's colour id, not by position. With ids {7, 3} and
        // palette {0, 4}, id 7 takes entry 0 of each config list and id 3 takes entry 4.
        const int id = m_ListColorDataId[i];
        const int p = palette[i];
        // Only reported, since AtClamped below still yields a value: with 12 colours in the list,
        // p = 12 gets entry 11, the same as p = 11.
        if (p >= static_cast<int>(config.listColor.size())) {
            LogError("Level {} has more colours than the palette", levelAssetValue);
        }
        game.dictColor[id] = AtClamped(config.listColor, p);
        game.dictTopColor[id] = AtClamped(config.listTopColor, p);
        game.dictNameSkinTagBottle[id] = AtClamped(config.dictNameSkinTagBottle, p);
        game.dictHighLightColor[id] = AtClamped(config.listHighLightColor, p);
        game.dictBobbleColor[id] = AtClamped(config.listBobbleColor, p);
        game.dictImgFrontSlot[id] = AtClamped(config.dictImgFrontSlot, p);
        game.lstIndexColorForShuffle[id] = p;
        game.dictImgSlotV2[id] = AtClamped(config.dictImgSlotV2, p);
        game.dictImgSlotDoneV2[id] = AtClamped(config.dictImgSlotDoneV2, p);
        // The second colour set overwrites what was just written, so it must come after the first.
        // The bobble colour and the shuffle index have no second version and keep the values from
        // above.
        if (!game.isHaveNewColorAfter9) continue;
        game.dictColor[id] = AtClamped(config.listColorV2, p);
        game.dictTopColor[id] = AtClamped(config.listTopColorV2, p);
        game.dictHighLightColor[id] = AtClamped(config.listHighLightColorV2, p);
        game.dictImgSlotV2[id] = AtClamped(config.dictImgSlotV3, p);
        game.dictImgSlotDoneV2[id] = AtClamped(config.dictImgSlotDoneV3, p);
        game.dictNameSkinTagBottle[id] = AtClamped(config.dictNameSkinTagBottleColorV2, p);
        game.dictImgFrontSlot[id] = AtClamped(config.dictImgFrontSlotColorV2, p);
    }
}

void InGameGroup::GenerateBottles() {
    m_ListBottle.clear();
    m_ListGuide.clear();
    clearedTubePositions.clear();
    // The nodes have to be destroyed before the list is cleared, while it still holds the handles.
    // SpawnRefiller runs again as part of the layout below.
    for (const Ref<Refiller>& refiller : lstRefiller) {
        if (refiller) refiller->GetNode().Destroy();
    }
    lstRefiller.clear();
    // GenerateBottle sets this once for the first fitting tube, so it has to start false for each
    // board.
    foundFirstNormalTube = false;

    const auto& tubes = Game().currentLevelData->B;
    for (size_t i = 0; i < tubes.size(); ++i) {
        // The id is the index in the level data, so an empty entry leaves a gap: {a, null, b}
        // gives ids 0 and 2, while the tubes stand at places 1 and 2 in m_ListBottle.
        if (tubes[i]) GenerateBottle(tubes[i], tubes[i]->P, static_cast<int>(i), -1, false);
    }
    // Both calls need the finished tube list. The layout goes last because, on a board that makes
    // room for a giant tube, it replaces the guide height that GenerateBottle set.
    ShowGuideCase();
    SetLayoutBottles();
}

void InGameGroup::ShowGuideCase() {
    const Kavri::Game& game = Game();
    const bool isDaily = game.gameMode == GameMode::DailyChallenge;
    // Case 0 is for level 1 or lower outside the daily challenge; all else starts at 2. The next
    // line turns that into 5 for a daily tutorial in version 2.
    int textCase = isDaily ? 2 : PlayerData().level <= 1 ? 0 : 2;
    if (isDaily && game.verDailyChallenge == 2 && isInTutorial()) textCase = 5;
    GuideText(textCase);
    if (isDaily || !isInTutorial()) return;
    if (game.verGiantTube == 4 && IsHaveGiantBottle()) {
        GuideText(-1);
        return;
    }
    // Must match the place that GenerateBottle gives the finger pointer, or the finger would point
    // at a blocked tube. When NumBottle() is lower, say 4 with onlyTube 5, there is no such tube
    // to leave open and nothing is blocked.
    const int onlyTube = game.isOverrideLevelV9 ? 3 : 5;
    if (NumBottle() >= onlyTube) BlockClickAllBottleIgnore(onlyTube);
}

Ref<Bottle> InGameGroup::GenerateBottle(std::shared_ptr<BottleData> bottleData, Vec3 position, int id, int /*index*/,
                                        bool /*haveVfxAddTube*/) {
    const Kavri::Game& game = Game();
    // The model must be picked before bottleData is moved into Init below.
    const TubeModel model = TubeModelFor(*bottleData, game.verGiantTube);
    Node& node = TemplateHelper::Clone(BottleTemplate(model), m_BottleParent);
    node.SetScale(Config().scaleBottle);
    Ref<Bottle> bottle = node.Get<Bottle>();
    bottle->Init(
        std::move(bottleData), position, id,
        [this, bottle] {
            // The tap is noted before it is handled, so the inactivity timer restarts whatever
            // OnClickBottle makes of it.
            if (Game().isHaveAddTubeSuggestion) {
                userStartedPlaying = true;
                ResetUserInactiveTimer();
            }
            OnClickBottle(bottle);
        },
        Ref<ITubeHost>(*this, this));
    ++maxTubeInLevel;
    node.SetName(fmt::format("Bottle_{}", maxTubeInLevel));

    Ref<Guide> guide;
    // A guide is made only in the tutorial and with a parent to hold it. Without one the method
    // returns early, so the finger and the guide line's height below are left alone, and
    // m_ListGuide never receives an empty entry.
    if (isInTutorial() && m_TutorialParent) {
        Make<Guide>().Named(fmt::format("Guide_{}", m_ListGuide.size() + 1)).Bind(guide).Spawn(m_TutorialParent);
        guide->bottle = bottle;
    }
    m_ListBottle.push_back(bottle);
    if (!guide) return bottle;
    m_ListGuide.push_back(guide);

    const bool isDaily = game.gameMode == GameMode::DailyChallenge;
    // Read after the push, so places count from 1: the fifth tube has place 5.
    const int place = static_cast<int>(m_ListBottle.size());
    bool pointsHere = false;
    if (isDaily && (game.verDailyChallenge == 4 || game.verDailyChallenge == 5)) {
        // The finger goes to the first tube that is neither giant nor empty. The flag lives in the
        // group, not in this call, so later tubes of the same board are passed over.
        if (!foundFirstNormalTube && !bottle->isGiantBottle && !bottle->IsEmpty()) {
            foundFirstNormalTube = true;
            pointsHere = true;
        }
    } else {
        // The condition groups as (not daily and V9) ? 3 : 5, so a daily level that gets here
        // always uses 5.
        pointsHere = place == (!isDaily && game.isOverrideLevelV9 ? 3 : 5);
    }
    guide->DoFingerPointer(pointsHere);

    if (isDaily) {
        SetGuidePosition(IsBannerShown() ? kGuideTextYDailyWithBanner : kGuideTextYDaily);
    } else if (PlayerData().level == 1 && game.isOverrideLevelV9) {
        SetGuideLabel({});
        SetGuidePosition(IsBannerShown() ? kGuideTextYFirstLevelWithBanner : kGuideTextYFirstLevel);
    } else {
        ResetGuideToOrigin();
    }
    return bottle;
}

void InGameGroup::SetLayoutBottles() {
    if (m_ListBottle.empty() || !m_BottleParent) return;
    const Kavri::Game& game = Game();
    BoardRules::PlacementInput input;
    // Starts from the first tube rather than from zero, so a board away from the origin isn't
    // stretched to include it: tubes at x 2 and 3 give minX 2, not 0.
    input.extent = {m_ListBottle.front()->P.x, m_ListBottle.front()->P.x, m_ListBottle.front()->P.y,
                    m_ListBottle.front()->P.y};
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        input.extent.minX = std::min(input.extent.minX, bottle->P.x);
        input.extent.maxX = std::max(input.extent.maxX, bottle->P.x);
        input.extent.minY = std::min(input.extent.minY, bottle->P.y);
        input.extent.maxY = std::max(input.extent.maxY, bottle->P.y);
    }
    input.isDailyChallenge = game.gameMode == GameMode::DailyChallenge;
    input.verDailyChallenge = game.verDailyChallenge;
    input.isBannerShown = IsBannerShown();

    Vec2 anchor = m_BottlParentRectAnchor;
    // Only these two versions touch boxHolder. The branch without a giant tube has to switch it
    // back on for normal mode, as an earlier board may have hidden it.
    if (game.verGiantTube == 3 || game.verGiantTube == 4) {
        if (IsHaveGiantBottle()) {
            input.makesRoomForGiant = true;
            anchor = {0, 400};
            SetActive(boxHolder, false);
            // The board rises into the bags' room.
            SetGuidePosition(kGuideTextYUnderGiant);
        } else {
            SetActive(boxHolder, game.gameMode == GameMode::Normal);
        }
    }
    if (input.isBannerShown) anchor = {0, 400};
    std::vector<BoardRules::TubeReach> reaches;
    float widestHalf = 0;
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        // Reaches are given in the level data's coordinates, not in the tubes' present positions,
        // so laying out again doesn't build on the last result.
        const TubeShape& shape = bottle->Shape();
        // Nothing over the board may lie on a tube, nor take a tap meant for it.
        reaches.push_back({{bottle->P.x, bottle->P.y}, shape.height, kRimReach, bottle->TapHalfWidth()});
        widestHalf = std::max(widestHalf, shape.WidestHalfWidth());
        // A crate stands wider than its tubes; the board may grow only as far as it stays on the screen.
        if (bottle->IsLockBox()) widestHalf = std::max(widestHalf, LockBox::kReachPastTube / Config().scaleBottle);
    }
    // A giant tube's first lesson keeps its board's size, with its line under it.
    if (!(input.makesRoomForGiant && isInTutorial())) {
        const Vec2 canvas = TheWorld().GetViewport().CanvasSize();
        // Compares the screen's shape with the reference's: the same proportions give 1, and a
        // canvas a quarter taller at the same width gives 1.25.
        const float tallness = canvas.y / canvas.x * kReferenceCanvas.x / kReferenceCanvas.y;
        input.tall = BoardRules::FitToTallScreen(tallness, input.extent, input.isBannerShown, widestHalf,
                                                 Config().scaleBottle, canvas.x / 2 * kWorldPerCanvas);
    }
    BoardRules::BoardPlacement placement = BoardRules::PlaceBoard(input);
    // Takes the placement that PlaceBoard made and fits it to the free room, so centre and scale
    // are read only after this call.
    BoardRules::FitIntoRoom(placement, reaches, Config().scaleBottle, FreeRoom(input.makesRoomForGiant));
    centerGameplayPos = Vec3(placement.centre, 0);
    m_BottleParent->SetScale(placement.scale);
    Vec3 parentPlace = m_BottleParent->LocalPosition();
    // Only the height is replaced; x stays as it was, since the intro slides the parent along it.
    // For example, with a remembered anchor of 16 and the anchor now at 400, y is (400 - 16) / 192
    // = 2.
    parentPlace.y = (anchor.y - m_BottlParentRectAnchor.y) / 192;
    m_BottleParent->SetLocalPosition(parentPlace);

    // Tubes are placed in world space as though the board stood where it comes to rest.
    const Vec3 restOffset(m_BottleParent->Position().x, 0, 0);
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        const Vec2 place = placement.Place({bottle->P.x, bottle->P.y});
        // The parent's present x is added so that the tube keeps its offset from the parent. With
        // the parent at world x 4.3 and place.x 1, the tube is set at 5.3 and ends at 1 once the
        // parent reaches 0.
        bottle->SetPos(place.x + restOffset.x, place.y + parentPlace.y);
        UpdateGuidePosition(bottle);
        UpdateRefillerPosition(bottle);
    }
    // Follows the loop, so that grouping and spawning find the tubes in their new places.
    SpawnGroupedObstacles();
}

void InGameGroup::OnResized() {
    if (m_ListBottle.empty() || !m_BottleParent) return;
    // The board flies in to where it was laid out: it is laid out again once it has landed and settled.
    if (isIntroGame || !isReadyToPlay) {
        // OnBoardLanded and the end of the tubes' intro both look at this flag. Whichever comes
        // first still finds the other condition blocking and ends up here again, so the layout is
        // done by the later of the two.
        m_IsLayoutDue = true;
        return;
    }
    m_IsLayoutDue = false;
    // A tube on its way to a pour finishes it, then goes back to its new place.
    std::vector<std::pair<Ref<Bottle>, Vec3>> underWay;
    // Noted before the layout, which calls SetPos on every tube, moving ones included, and would
    // make them jump.
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        if (bottle && bottle->isMoving) underWay.emplace_back(bottle, bottle->GetNode().Position());
    }
    SetLayoutBottles();
    for (const auto& [bottle, at] : underWay) {
        // Puts the tube back where it was on its way, undoing only the layout's jump.
        if (bottle) bottle->GetNode().SetPosition(at);
    }
    // A lifted tube is put down in its new place.
    BottleDown(false, true);
    // The shelf, the meters and the star counter depend on the canvas height too, so they move
    // along with the board.
    SetPosBanner();
}

// Runs on each layout and once more in PlayIntro, so all four steps have to bear being repeated on
// the same board.
void InGameGroup::SpawnGroupedObstacles() {
    GroupAndSpawnIceFreeze();
    GroupAndSpawnLockBox();
    GroupAndSpawnCarpet();
    SpawnRefiller();
}

// Goes by the x in the level data. An empty row gives two empty refs, and a single tube is both
// edges. Among equal x the left edge is the first and the right edge the last: x of {1, 3, 3}
// gives the first and third tubes.
std::pair<Ref<Bottle>, Ref<Bottle>> InGameGroup::GetEdgeBottlesInRow(const std::vector<Ref<Bottle>>& rowBottles) {
    if (rowBottles.empty()) return {};
    const auto [left, right] = std::ranges::minmax_element(rowBottles, {}, [](const Ref<Bottle>& b) { return b->P.x; });
    return {*left, *right};
}

namespace {

/// How much higher the screen's top stands than the reference screen's, from the middle, in canvas units: the shelf
/// and the meters hang under the title, so a taller screen lifts them with it.
float TopAboveReference() {
    // A canvas 200 units taller than the reference gives 100. A shorter one gives 0, so the shelf
    // is never lowered by this.
    return std::max(TheWorld().GetViewport().CanvasSize().y - kReferenceCanvas.y, 0.0f) / 2;
}

}  // namespace

float InGameGroup::SlotBarY() const {
    // The cases are tried in order, so the tutorial height beats the banner: level 2 with a banner
    // gives 600, level 3 gives 750, and level 1 with a giant tube and a banner also gives 750.
    const float fromReferenceMiddle = PlayerData().level <= 2 && !IsHaveGiantBottle() ? kSlotBarYTutorial
                                      : IsBannerShown()                               ? kSlotBarYWithBanner
                                                                                      : kSlotBarY;
    return fromReferenceMiddle + TopAboveReference();
}

// The result counts from the screen's top and is negative downwards, unlike SlotBarY, which counts
// from the middle.
float InGameGroup::MeterY() const {
    const int giant = Game().verGiantTube;
    if ((giant == 3 || giant == 4) && IsHaveGiantBottle()) return kMeterYGiant;
    // Never up against the shelf, which a banner brings lower.
    const float half = TheWorld().GetViewport().CanvasSize().y / 2;
    // Subtracting half turns a height from the middle into one from the top. With half 960 and
    // SlotBarY() at 750 this is 750 - 30 - 30 - 960 = -270, less kFoot.
    const float underShelf = SlotBarY() - SlotOrder::kFoot - kShelfFoot - kMeterBelowShelf - half;
    // Both values are negative, so the smaller is the lower one: the usual height holds unless the
    // shelf reaches down to it.
    return std::min(IsBannerShown() ? kMeterYWithBanner : kMeterY, underShelf);
}

void InGameGroup::SetPosBanner() {
    if (slotOrder) slotOrder->SetAnchoredPosition({slotOrder->AnchoredPosition().x, SlotBarY()});
    PlaceMeters(MeterY());
    // The star counter hangs under the shelf's right end, where the shelf shows.
    const int giant = Game().verGiantTube;
    // The same giant-tube test by which SetLayoutBottles hides boxHolder; if the two differ, the
    // counter hangs from a shelf that isn't there.
    const bool hasShelf = Game().gameMode == GameMode::Normal && !((giant == 3 || giant == 4) && IsHaveGiantBottle());
    PlaceStarCounter(hasShelf ? SlotBarY() - SlotOrder::kFoot - kShelfFoot - kStarBelowShelf
                              : kStarTopWithoutShelf + TopAboveReference());
}

// Works in canvas units from the screen's middle and turns the whole result into world units at
// the end.
BoardRules::BoardRoom InGameGroup::FreeRoom(bool makesRoomForGiant) const {
    constexpr float kMargin = 24;
    const float half = TheWorld().GetViewport().CanvasSize().y / 2;
    const Kavri::Game& game = Game();
    const bool isNormal = game.gameMode == GameMode::Normal;
    BoardRules::BoardRoom room;
    // Under the level's title, and under the shelf of bags where it shows.
    room.top = half - kTopBarReach - kMargin;
    if (isNormal && !makesRoomForGiant) room.top = SlotBarY() - SlotOrder::kFoot - kShelfFoot - kMargin;
    // A daily level's timer and day stand where the bags would.
    if (game.gameMode == GameMode::DailyChallenge) room.top = std::min(room.top, half - TimerReach() - kMargin);
    const Ref<ScreenInGame> screen = Screen<ScreenInGame>();
    // The bottom edge is built upwards from the screen's foot. Without a screen no banner room is
    // counted, but the helper bar and the margin still are.
    room.bottom = -half + (screen ? screen->BannerRoom() : 0) +
                  (ScreenInGame::ShowsHelperBar() ? ScreenInGame::kHelperBarReach : 0) + kMargin;
    if (!SpecialGameplayGuideText().empty()) room.bottom += kSpecialGuideFoot + kSpecialGuideBand;
    // MeterY counts from the top, so half is added to compare it with the other edges: -420 with
    // half 960 gives 540.
    const float metersTop = MeterY() + half;
    ScreenInGame::ForEachShownMeter(isInTutorial(), [&](float left, Vec2 size) {
        // Each meter blocks its own width, widened by the margin, down to a margin below its foot.
        // With left 100, size 80 by 60 and metersTop 540, that is x from 76 to 204 and a bottom of
        // 456.
        room.overhangs.push_back({left - kMargin, left + size.x + kMargin, metersTop - size.y - kMargin});
    });
    // Must come after every sum above, since those terms are all in canvas units.
    for (float* edge : {&room.top, &room.bottom}) *edge *= kWorldPerCanvas;
    for (BoardRules::Overhang& overhang : room.overhangs) {
        overhang.minX *= kWorldPerCanvas;
        overhang.maxX *= kWorldPerCanvas;
        overhang.bottom *= kWorldPerCanvas;
    }
    return room;
}

void InGameGroup::SetBackGround() {
    if (!m_BgIngame) return;
    const int giant = Game().verGiantTube;
    const GameConfig& config = Config();
    const GameplayBackgroundConfig* table = giant == 3   ? config.bgConfigGiantV3.record.get()
                                            : giant == 4 ? config.bgConfigGiantV4.record.get()
                                                         : nullptr;
    // Other versions leave the background as it is. In versions 3 and 4 a config without a table
    // passes -1.
    if (giant == 3 || giant == 4) m_BgIngame->ActiveBackground(table ? table->GetBackgroundId(levelAssetValue) : -1);
}

Routine InGameGroup::PlayIntro() {
    const bool isTutorial = isInTutorial();
    if (slotOrder) slotOrder->SetScale(0.9f);
    const float y = m_BottleParentRemembered.y;
    m_BottleParent->SetLocalPosition({kIntroStartX, y, 0});
    SetActive(m_BottleParent, true);
    SetActive(m_TutorialParent, isTutorial);
    SpawnGroupedObstacles();
    soundController()->PlaySound(Config().soundConfig->GetFastWhoosh());

    // Started before the slide is awaited and with the same length, so the tubes begin their own
    // animation about when the board reaches its overshoot.
    TweenControl::DelayCall(this, kIntroStep, [this] {
        for (const Ref<Bottle>& bottle : m_ListBottle) {
            if (bottle && !bottle->isSpecialBottle()) bottle->AnimIntro();
        }
        if (groupedCarpetBottles) {
            for (const BottleGroup& group : groupedCarpetBottles()) {
                // One carpet covers a whole group and is reached through the group's first tube,
                // so its animation plays once per group.
                if (!group.bottles.empty() && group.bottles.front()->carpetAnim) {
                    group.bottles.front()->carpetAnim->OnIntro();
                }
            }
        }
        TweenControl::DelayCall(this, Config().timeUndulate(), [this] {
            for (const Ref<Bottle>& bottle : m_ListBottle) {
                if (bottle) bottle->ResetWaterColor(false, false);
            }
            // Cleared only after the colours are reset, as OnResized puts off its work while this
            // is set. The due layout is tried on the next line for that reason.
            isIntroGame = false;
            if (m_IsLayoutDue) OnResized();
        });
    });

    co_await Tween(m_BottleParent).MoveLocalTo({kIntroOvershootX, y, 0}, kIntroStep).Ease(Config().curverShowTube);
    // Starts only once the slide has finished; the board counts as landed after this second move.
    co_await Tween(m_BottleParent).MoveLocalTo({0, y, 0}, kIntroSettle);
    OnBoardLanded();
}

void InGameGroup::OnBoardLanded() {
    // Set before the due layout is tried, or OnResized would only put it off again. It may still
    // do so while the tubes' intro runs.
    isReadyToPlay = true;
    if (m_IsLayoutDue) OnResized();
    const Kavri::Game& game = Game();
    const GameConfig& config = Config();
    const PlayerSecret& player = PlayerData();
    if (game.isHaveUnlockElementByRA) {
        const auto frozen = std::ranges::find_if(m_ListBottle, [](const Ref<Bottle>& b) { return b->IsFrozen(); });
        const auto covered =
            std::ranges::find_if(m_ListBottle, [](const Ref<Bottle>& b) { return b->CoverColor() > 0; });
        // Offered on the level after the one that brings the obstacle in: with firstLevelFrozen
        // 20, on level 21. It also needs the free removal to be unused and such a tube on the
        // board. Frozen is tested first, so at most one of the two lessons opens.
        if (player.level == config.firstLevelFrozen + 1 && !player.isUsedFreeRemoveFrozen &&
            frozen != m_ListBottle.end()) {
            ShowTutRemoveElement(*frozen);
        } else if (player.level == config.firstLevelCover + 1 && !player.isUsedFreeRemoveCover &&
                   covered != m_ListBottle.end()) {
            ShowTutRemoveElement(*covered);
        }
    }
    // The paths are made here and not at spawning, when the parent has come to rest instead of
    // still sliding in.
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        if (bottle && bottle->isSpecialBottle() && bottle->prop) bottle->prop->CreatePath();
    }
}

}  // namespace Kavri
