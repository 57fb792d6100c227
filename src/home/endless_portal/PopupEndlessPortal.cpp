/*
 * Shows the portal's next six nodes as a winding path, claims the first one, and draws the home
 * icon with its countdown. The controller owns the chain; the popup copies its head into curNode
 * and fills the node widgets from the visible list. A claim runs from the head's button through
 * Claim and ClaimRewarded, which pays and opens the reveal, to PlayShift, which moves the path on
 * by one. m_IsClaiming covers the stretch from payment to the end of the shift, and a claim that
 * arrives meanwhile waits in m_ClaimAfter.
 */
#include "home/endless_portal/PopupEndlessPortal.h"

#include "core/record/PlayerSecret.h"
#include "core/util/CurrencyFormat.h"
#include "engine/skeleton/Animator.h"
#include "home/endless_portal/EndlessPortalController.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/reward/PopupRewardItem.h"
#include "ui/screen/UIGroup.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

namespace {

using EndlessPortal::EndlessPortalController;
using EndlessPortal::RewardBundle;
using EndlessPortal::RewardBundleType;

constexpr float kHighlightSeconds = 0.5f;
constexpr float kLockHideSeconds = 1;
constexpr float kBubbleSeconds = 5;
constexpr std::string_view kNoticeState = "Popup_Noti_Appear";
// Index of the last widget, 5 of 0 to 5. It doubles as the number of widgets that step up in a
// shift.
constexpr size_t kLast = EndlessPortalConfig::VISIBLE_NODES_COUNT - 1;
/// The shift after a claim, from its start: the claimed node shrinks away, the others step up one by one, and the
/// last comes in from the side.
constexpr float kLeaveSeconds = 0.25f;
constexpr float kStepStart = 0.1f;
constexpr float kStepStagger = 0.1f;
constexpr float kStepSeconds = 0.5f;
// The first node's step ends at this moment, 0.1 + 0.5, and the claimed one has been gone since
// 0.25.
constexpr float kArrivalAt = 0.6f;
constexpr float kComeInFrom = 200;
constexpr float kComeInSeconds = 0.5f;
constexpr float kComeInGrowSeconds = 0.25f;
// The end of the longest part: the arrival runs from 0.6 to 1.1, and the last step ends at 1.0. If
// those times grow, this must grow too, or taps are let in before the path is at rest.
constexpr float kShiftSeconds = 1.1f;

Ref<EndlessPortalController> Controller() {
    return Controllers::Get<EndlessPortalController>();
}

}  // namespace

void PopupEndlessPortal_Node_Single::Init(const EndlessPortal::Reward& data) {
    txtValue->SetText(fmt::format("x{0}", data.count));
    const std::string name = base::EnumName(data.type);
    // Icons are matched by node name, which must equal the enum's name for the type.
    for (const Ref<Node>& icon : rewards) SetActive(icon, icon->Name() == name);
}

void PopupEndlessPortal_Node_Multi_Reward::Init(int val) {
    txtValue->SetText(fmt::format("x{0}", val));
}

void PopupEndlessPortal_Node_Multi::OnCreate() {
    SetEvent(btnMain, [this] {
        // A timer left from an earlier opening would close the bubble too soon after it is opened
        // again.
        twnAutoHideBubble.Kill();
        if (objBubble->IsActiveSelf()) return SetActive(objBubble, false);
        SetActive(objBubble, true);
        twnAutoHideBubble = After(this, kBubbleSeconds, [this] { SetActive(objBubble, false); }).RealTime();
    });
}

// Slots are fixed by reward type, in the row and in the bubble alike. The first reward of a slot's
// type fills it, and a slot without one is hidden.
void PopupEndlessPortal_Node_Multi::Init(const std::vector<EndlessPortal::Reward>& datas) {
    for (const auto* slots : {&rewards, &bubbleRewards}) {
        for (const Ref<PopupEndlessPortal_Node_Multi_Reward>& slot : *slots) {
            const auto reward = std::ranges::find(datas, slot->Type(), &EndlessPortal::Reward::type);
            slot->SetActive(reward != datas.end());
            if (reward != datas.end()) slot->Init(reward->count);
        }
    }
    // The widget is reused for another node after a claim, so an open bubble must not stay over
    // the new rewards.
    twnAutoHideBubble.Kill();
    SetActive(objBubble, false);
}

void PopupEndlessPortal_Node::OnCreate() {
    SetEvent(btnClaim, [this] { Claim(); });
}

void PopupEndlessPortal_Node::Init(const RewardBundle& bundle, bool available, bool instant, Action onClaimAction) {
    onClaim = std::move(onClaimAction);
    const bool isSingle = bundle.rewards.size() == 1;
    SetActive(single, isSingle);
    SetActive(multi, !isSingle);
    if (isSingle) {
        single->Init(bundle.rewards.front());
    } else {
        multi->Init(bundle.rewards);
    }
    SetActive(objAds, bundle.type == RewardBundleType::SRA);
    // A fade still running from the last node would go on changing the alpha set below.
    twnAnimTransition.Kill();
    // An available node is lit at once when the popup opens; after a claim it starts dark and
    // fades in over half a second.
    imgAvailable->alpha = available && instant ? 1.0f : 0.0f;
    if (available && !instant) twnAnimTransition = Tween(imgAvailable).FadeTo(1, kHighlightSeconds);
}

void PopupEndlessPortal_Node::SetLock(bool val) {
    // The timer of an earlier unlock would otherwise hide a lock that has just been put up again.
    twnDelayHideLock.Kill();
    SetActive(animLock, val);
    if (val) animLock->SetAnimation("idle", true);
}

void PopupEndlessPortal_Node::PlayAnimUnlock() {
    twnDelayHideLock.Kill();
    SetActive(animLock, true);
    animLock->SetAnimation("unlock");
    // The lock stays for a second so that the unlock animation can be seen before it goes.
    twnDelayHideLock = After(this, kLockHideSeconds, [this] { SetActive(animLock, false); }).RealTime();
}

void PopupEndlessPortal_Node::Claim() {
    // Taps are dropped while the path moves, as the widgets already carry the next nodes.
    if (isAnimating) return;
    if (onClaim) onClaim();
}

void PopupEndlessPortal::OnCreate() {
    BasePopup::OnCreate();
    // Done once here, since Refresh and PlayShift read the places by node index.
    CalculatePositions();
    // It shows while it plays, and goes once it has faded.
    animNoti->onComplete.Subscribe(this, [this](const std::string& /*state*/) { SetActive(animNoti, false); });
}

void PopupEndlessPortal::CalculatePositions() {
    // Places are stored row by row in claiming order; the grid needs at least as many cells as
    // there are nodes.
    positions.assign(static_cast<size_t>(x * y), Vec3(0));
    for (int j = 0; j < y; ++j) {
        for (int i = 0; i < x; ++i) {
            // Every other row runs back, so that one node follows the last.
            const float across =
                (static_cast<float>(i) - static_cast<float>(x) / 2 + 0.5f) * static_cast<float>(spacingX);
            // The grid is centred on zero. Three columns spaced 200 apart lie at -200, 0 and 200,
            // and two rows at half of spacingY above and below.
            const float down =
                -(static_cast<float>(j) - static_cast<float>(y) / 2 + 0.5f) * static_cast<float>(spacingY);
            positions[static_cast<size_t>(i + x * j)] = Vec3(j % 2 == 1 ? -across : across, down, 0);
        }
    }
}

bool PopupEndlessPortal::Prepare() {
    const Ref<EndlessPortalController> controller = Controller();
    if (!controller) return false;
    // A switch turned on without a window yet would leave nothing to show.
    if (!controller->isEventActive) controller->RetrieveOrStartEvent();
    // The later code indexes both lists together, so the popup stays closed unless their sizes
    // match.
    return controller->GetVisibleNodes().size() == nodes.size();
}

// Puts the path at rest for an opening popup: the first node lit and unlocked, the others locked,
// and a shift or waiting claim from before dropped.
void PopupEndlessPortal::Refresh() {
    RefreshNodesReward(true);
    RefreshNodesAvailability();
    RefreshNodesPosition();
}

void PopupEndlessPortal::Show() {
    if (!Prepare()) return;
    BasePopup::Show();
    Refresh();
    // An action left by ShowWithAfterCheck must not run when this showing is closed.
    afterCheck = nullptr;
}

void PopupEndlessPortal::ShowWithAfterCheck(Action check) {
    if (!Prepare()) {
        // The caller may be waiting for the popup to close, as the home chain does, so it is
        // released although nothing was shown.
        if (check) check();
        return;
    }
    BasePopup::Show();
    Refresh();
    afterCheck = std::move(check);
}

void PopupEndlessPortal::Hide() {
    BasePopup::Hide();
    // Kept, so that it runs again at a later hide unless a plain Show clears it.
    if (afterCheck) afterCheck();
}

void PopupEndlessPortal::RefreshNodesReward(bool instant) {
    const std::vector<RewardBundle>& visible = Controller()->GetVisibleNodes();
    if (visible.size() < nodes.size()) return;
    for (size_t k = 0; k < nodes.size(); ++k) {
        // The first node claims; the others answer a tap with the notice that they are locked.
        Action onClaim = k == 0 ? Action([this] { Claim(); }) : Action([this] { ShowNotice(); });
        nodes[k]->Init(visible[k], k == 0, instant, std::move(onClaim));
    }
    // A copy, because ClaimNode replaces the controller's list. It keeps its window's id, by which
    // the controller tells whether to move the chain on.
    curNode = visible.front();
}

void PopupEndlessPortal::RefreshNodesAvailability() {
    for (size_t k = 0; k < nodes.size(); ++k) nodes[k]->SetLock(k != 0);
}

void PopupEndlessPortal::RefreshNodesPosition() {
    twnAnimNodesMove.Kill();
    m_IsClaiming = false;
    m_ClaimAfter = nullptr;
    for (size_t k = 0; k < nodes.size(); ++k) {
        nodes[k]->GetNode().SetLocalPosition(positions[k]);
        nodes[k]->GetNode().SetScale(Vec3(1));
        nodes[k]->SetAnimating(false);
    }
}

void PopupEndlessPortal::ShowNotice() {
    // From its start again at every tap on a node still locked.
    SetActive(animNoti, true);
    animNoti->Play(kNoticeState);
}

void PopupEndlessPortal::Claim(Action onComplete) {
    // The window can end in the middle of a claim, whose node is paid already: the node lit after it is claimed once
    // that claim's shift is over, rather than the same node again.
    if (m_IsClaiming) {
        // One claim can wait; a later one takes its place.
        m_ClaimAfter = [this, onComplete = std::move(onComplete)] { Claim(onComplete); };
        return;
    }
    switch (curNode.type) {
        case RewardBundleType::Free: ClaimRewarded(std::move(onComplete)); break;
        case RewardBundleType::SRA:
            // Nothing is paid or marked as claiming until the ad service runs this callback.
            Services()->ShowRewardAds([this, onComplete = std::move(onComplete)] { ClaimRewarded(onComplete); }, {},
                                      true);
            break;
        // Ends here without running `onComplete`.
        case RewardBundleType::Unclaimable: break;
    }
}

void PopupEndlessPortal::ClaimRewarded(Action onComplete) {
    std::vector<DataReward> revealed;
    for (const EndlessPortal::Reward& reward : curNode.rewards) revealed.emplace_back(reward.type, reward.count);
    m_IsClaiming = true;
    // Paid and saved before the reveal opens, so the reward does not depend on the reveal being
    // closed. The widgets keep the old nodes until PlayShift fills them again.
    Controller()->ClaimNode(curNode);
    Screen<PopupRewardItem>()
        ->SetResource(revealed, {.isAura = true, .isCoinFly = true, .isChest = false, .skin = "1"})
        .AddCallBack([this, onComplete = std::move(onComplete)] { PlayShift(onComplete); })
        .Show();
}

// Moves the path on by one without making widgets. The last widget is put in the first place to
// shrink away as the claimed node, then comes in at the end as the new last one. The others take
// their new content one place back and slide forward into their own places.
void PopupEndlessPortal::PlayShift(Action onComplete) {
    twnAnimNodesMove.Kill();
    const Ref<PopupEndlessPortal_Node> leaving = nodes[kLast];
    leaving->GetNode().SetLocalPosition(positions[0]);
    leaving->GetNode().SetScale(Vec3(1));
    RefreshNodesReward(false);
    for (size_t k = 0; k < nodes.size(); ++k) {
        // The new head is locked too, although it can be claimed next: its lock is opened during
        // the shift.
        nodes[k]->SetLock(true);
        nodes[k]->SetAnimating(true);
        // Widget 0 now shows the node that stood second, so it starts from the second place.
        if (k < kLast) nodes[k]->GetNode().SetLocalPosition(positions[k + 1]);
    }
    Motion shift = Sequence(this).Insert(0, Tween(leaving).ScaleTo(0, kLeaveSeconds));
    for (size_t k = 0; k < kLast; ++k) {
        // Starts run from 0.1 for the first widget to 0.5 for the fifth.
        const float start = kStepStart + kStepStagger * static_cast<float>(k);
        shift = shift.Insert(start, Tween(nodes[k]).MoveLocalTo(positions[k], kStepSeconds));
    }
    const Vec3 lastEntry = positions[kLast];
    twnAnimNodesMove = shift
                           .CallAt(kArrivalAt,
                                   [this, leaving, lastEntry] {
                                       // Comes as the head reaches its place. The call stands
                                       // before the two tweens of the same moment, which go on
                                       // from the position and scale that it sets.
                                       nodes[0]->PlayAnimUnlock();
                                       leaving->GetNode().SetLocalPosition(lastEntry + Vec3(kComeInFrom, 0, 0));
                                       leaving->GetNode().SetScale(Vec3(0.5f));
                                   })
                           .Insert(kArrivalAt, Tween(leaving).MoveLocalTo(lastEntry, kComeInSeconds))
                           .Insert(kArrivalAt, Tween(leaving).ScaleTo(1, kComeInGrowSeconds))
                           .CallAt(kShiftSeconds, [this, onComplete] {
                               for (const Ref<PopupEndlessPortal_Node>& node : nodes) node->SetAnimating(false);
                               // Cleared before the waiting claim runs, or that claim would only
                               // queue itself again.
                               m_IsClaiming = false;
                               if (onComplete) onComplete();
                               RunOnce(m_ClaimAfter);
                           });
}

void PopupEndlessPortal::OnUpdate(float /*delta*/) {
    const Ref<EndlessPortalController> controller = Controller();
    // The text is made again when the whole second changes, not at every frame.
    if (!controller || controller->TimeLeft() == m_ShownSeconds) return;
    m_ShownSeconds = controller->TimeLeft();
    txtTime->SetText(CurrencyFormat::FormatTime(m_ShownSeconds));
}

void EndlessPortalHomeIcon::OnCreate() {
    OnTap(btnEndlessPortal, this, [this] { OnClickStarChest(); });
}

void EndlessPortalHomeIcon::CheckState() {
    const Ref<EndlessPortalController> controller = Controller();
    // Hides the icon while the switch is off or the level is too low, even if a window is still
    // running.
    if (!controller || !controller->IsAvailable()) return SetActive(false);
    // Turned on after the start, the portal has no window yet.
    if (!controller->isEventActive) controller->RetrieveOrStartEvent();
    SetActive(true);
    SetActive(upIcon, false);
    SetActive(addItemeffect->GetNode(), false);
}

void EndlessPortalHomeIcon::OnLateUpdate(float /*delta*/) {
    const Ref<EndlessPortalController> controller = Controller();
    if (!controller || !controller->IsAvailable() || controller->TimeLeft() == m_ShownSeconds) return;
    m_ShownSeconds = controller->TimeLeft();
    txtTime->SetText(CurrencyFormat::FormatTime(m_ShownSeconds));
}

void EndlessPortalHomeIcon::OnClickStarChest() {
    // Counts the tap itself, whether or not the popup then has nodes to show.
    Services()->PushEvent(TrackingEvent::ClickButton("endless"));
    Screen<PopupEndlessPortal>()->Show();
    PlayerData().Vibrate(HapticType::Selection);
}

}  // namespace Kavri
