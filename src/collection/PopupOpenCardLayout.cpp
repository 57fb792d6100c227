#include "collection/CardLook.h"
#include "collection/CardRewardUI.h"
#include "collection/PopupOpenCard.h"
#include "engine/skeleton/Animator.h"
#include "ui/kit/Kit.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

namespace {

/// Where the cards of a pack lie, and where the pack waits below them, in canvas units from the screen's centre.
constexpr float kCardsY = 160;
constexpr float kPackY = -330;
constexpr float kPackGoneY = -560;
constexpr float kSpacing = 36;
constexpr int kGoldMarkers = OpenCardSessionData::kMaxCards;

/// A small pack's cards stand larger, so that one or two cards fill the night as six do.
float GroupScale(int count) {
    constexpr float kScales[] = {1.5f, 1.4f, 1.25f, 1.1f};
    return count >= 1 && count <= 4 ? kScales[count - 1] : 1.0f;
}

}  // namespace

Layout CardGroup::Build() {
    std::vector<Layout> slots = Times(m_Count, [this](int) { return Make<CardRewardUI>().Bind(cardRewards); });
    // Up to three cards stand in a row; more fill rows of two or three.
    const int columns = m_Count <= 3 ? m_Count : (m_Count == 4 ? 2 : 3);
    return Grid({.spacing = kSpacing, .columns = columns, .cell = CardLook::kCardSize, .rowSpacing = 64},
                std::move(slots));
}

Layout PopupOpenCard::Build() {
    std::vector<Layout> groups = Times(OpenCardSessionData::kMaxCards, [this](int i) {
        return Make<CardGroup>(i + 1).At(0, kCardsY).Scale(GroupScale(i + 1)).Inactive().Bind(cardGroups);
    });
    std::vector<Layout> golds = Times(kGoldMarkers, [this](int) {
        return Group(Group(kit::RewardIcon("icons/coin", "x50", 170).Configure<Text>([this](Text& text) {
                   duplicateGoldLabels.push_back(text);
               })))
            .Inactive()
            .Bind(duplicateGolds);
    });
    return kit::Curtain(
        // A second veil: the cards read on a deep night, whatever lies behind.
        Group(Fill(kit::kDim).Stretch(), kit::Rays(1500).At(0, kCardsY).Inactive().Bind(bgPack),
              kit::Ribbon("Card Pack", kit::Hue::Pink, 620).Anchor(anchor::kTop).At(0, -110).Bind(title),
              // The cards are the player's already: closing early only skips the show.
              kit::CloseButton().Anchor(anchor::kTop).At(400, -110).Named("Close").Bind(btnClose),
              Group(std::move(groups)).Stretch(), Group(std::move(golds)).Stretch(),
              Group().At(0, kPackY).Bind(startPos), Group().At(0, kPackGoneY).Bind(endPos),
              Group().At(0, kPackY + 120).Bind(cardStartPos), Group().At(0, kPackY + 260).Bind(cardEndPos),
              Group(Figure("card_pack", "Ilde").With<SkeletonAnimOT>().Bind(packAnim))
                  .At(0, kPackY)
                  .With<Animator>("card_pack")
                  .Bind(packAnimator)
                  .Bind(pack),
              kit::Prompt("Tap to open").At(0, kPackY - 240).Bind(tapToOpen),
              kit::Tappable(Group().Size(420, 480)).At(0, kPackY).Named("Pack").Bind(btnTapToOpen),
              kit::TextButton("Next", kit::Hue::Green, kit::kWideButtonSize).At(0, kPackY - 290).Bind(btnNext))
            .Stretch());
}

}  // namespace Kavri
