/*
 * Shows the reward backgrounds as pages of cards and lets the player put an unlocked one in use.
 * Init copies the rows and works out the last page, then RefreshItems fills the card slots for
 * curPage; turning a page moves curPage and refreshes again. Each shown card derives its state
 * from the player record. Choosing one writes that record and calls back into RefreshItems, so the
 * cards read it anew.
 */
#include "home/journey/PopupJourney_Album.h"

#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "home/journey/JourneyConfig.h"
#include "home/journey/PopupJourney.h"
#include "home/main/ScreenMain.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr float kOpenSeconds = 0.25f;
constexpr float kBookFrom = 0.7f;
constexpr float kDim = 0.7f;

const JourneyConfig& TrackConfig() {
    const Ref<PopupJourney> popup = Screen<PopupJourney>();
    return popup && popup->config ? *popup->config : JourneyConfig::Current();
}

}  // namespace

void PopupJourney_AlbumItem::OnCreate() {
    SetEvent(btnSelect, [this] { Select(); });
}

void PopupJourney_AlbumItem::Init(const RewardByStreak& row, Action select) {
    data = row;
    onSelect = std::move(select);
    const JourneyConfig& config = TrackConfig();
    id = config.idBgRewardByStreak(row.StreakMilestone);
    imgThumb->sprite = config.SpriteIconBG(id);
    txtName->SetText(row.Name);
    const PlayerSecret& player = PlayerData();
    // The milestone is compared with the player's level: a milestone of 20 is locked at level 19
    // and open at 20. This test comes first, so a locked card is not marked as selected even if
    // its id matches.
    if (player.level < row.StreakMilestone) {
        SetState(State::Locked);
    } else {
        // Card ids run one above idBgUsed: a stored 2 marks the card with id 3. Select subtracts
        // the same one.
        SetState(id == player.idBgUsed + 1 ? State::Selected : State::Unlocked);
    }
}

void PopupJourney_AlbumItem::SetState(State value) {
    state = value;
    SetActive(objLock, state == State::Locked);
    SetActive(objSelected, state == State::Selected);
    SetActive(imgMainSelected, state == State::Selected);
    SetActive(imgMain, state != State::Selected);
    kit::SetGreyed(imgThumb->GetNode(), state == State::Locked);
    TextStyle style = txtName->Style();
    style.color = state == State::Selected ? clrTxtSelected : clrTxtNotSelected;
    txtName->SetStyle(style);
}

void PopupJourney_AlbumItem::Select() {
    if (state != State::Unlocked) return;
    PlayerSecret& player = PlayerData();
    // Stored before onSelect runs, because that refresh reads idBgUsed to move the selected mark.
    player.idBgUsed = id - 1;
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->OnChangeBG(player.idBgUsed);
    if (const Ref<PopupJourney> popup = Screen<PopupJourney>()) popup->UpdateStateBtnUse();
    EventController::RaiseEvent(EventList::SAVE_DATA);
    if (onSelect) onSelect();
}

void PopupJourney_Album::OnCreate() {
    SetEvent(btnClose, [this] {
        Tick();
        SetActive(false);
    });
    SetEvent(btnNext, [this] {
        Tick();
        Next();
    });
    SetEvent(btnPrev, [this] {
        Tick();
        Prev();
    });
    // Must be read before OnEnable shrinks the book, or the reduced scale would pass for its full
    // size.
    originBookScale = objBook->Scale().x;
}

void PopupJourney_Album::OnEnable() {
    openTwn.Kill();
    objBook->SetScale(kBookFrom * originBookScale);
    imgBg->alpha = 0;
    openTwn = Sequence(*this)
                  .Append(Tween(*objBook).ScaleTo(originBookScale, kOpenSeconds).Ease(Ease::OutBack))
                  .Join(Tween(*imgBg).FadeTo(kDim, kOpenSeconds));
}

void PopupJourney_Album::Init(const std::vector<RewardByStreak>& rows) {
    rewards = rows;
    curPage = 0;
    const int count = static_cast<int>(rows.size());
    // Counted from zero: 8 rows give 1, 9 rows give 2, and no rows give -1.
    maxPage = count == 0 ? -1 : (count % ITEMS_PER_PAGE == 0 ? count / ITEMS_PER_PAGE - 1 : count / ITEMS_PER_PAGE);
    RefreshItems();
}

void PopupJourney_Album::RefreshItems() {
    const int first = curPage * ITEMS_PER_PAGE;
    for (int slot = 0; slot < std::ssize(items); ++slot) {
        const int row = first + slot;
        const bool isShown = row < std::ssize(rewards);
        items[slot]->SetActive(isShown);
        if (isShown) items[slot]->Init(rewards[row], [this] { RefreshItems(); });
    }
    txtPage->SetText(fmt::format("{0}/{1}", curPage + 1, std::max(maxPage + 1, 1)));
    const bool hasPages = maxPage > 0;
    SetActive(btnNext->GetNode(), hasPages);
    SetActive(btnPrev->GetNode(), hasPages);
}

void PopupJourney_Album::Next() {
    curPage = curPage >= maxPage ? 0 : curPage + 1;
    RefreshItems();
}

void PopupJourney_Album::Prev() {
    // Wraps from the first page to the last; the clamp keeps an empty album, whose maxPage is -1,
    // on page 0.
    curPage = curPage <= 0 ? std::max(maxPage, 0) : curPage - 1;
    RefreshItems();
}

}  // namespace Kavri
