/*
 * Builds a helper button and keeps its look in step with the stock it is given. Build creates the
 * component first, lets the layout pieces bind into its fields, then attaches it to the finished
 * layout. The button does not follow the stock by itself: UpdateState has to be called again after
 * a change of stock or usability.
 */
#include "play/screens/ButtonHelper.h"

#include "core/state/GameConfig.h"
#include "play/board/InGameGroup.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr float kButtonSize = 170;
constexpr Vec2 kPriceTagSize{150, 56};

}  // namespace

Layout ButtonHelper::Build(ResourceType type, Sprite icon, const std::string& name) {
    auto helper = std::make_unique<ButtonHelper>();
    helper->typeHelper = type;
    // The wand's price is authored here; the others are written as their state changes.
    const std::string authored = type == ResourceType::Key ? std::to_string(Config().priceGoldHelperKey) : "";
    Layout price = Group(kit::Tag(authored, kit::Hue::Green, kPriceTagSize).Bind(helper->txtGold),
                         kit::Icon("icons/coin", 64).Dock(anchor::kLeft).At(-22, 2))
                       .Size(kPriceTagSize)
                       .Anchor(anchor::kBottom)
                       .At(0, -6);
    Layout layout = Group(kit::IconButton(icon, kit::Hue::Violet, kButtonSize).Named(name).Bind(helper->btn),
                          kit::Badge("0", kit::Hue::Red, 66)
                              .Anchor(anchor::kTopRight)
                              .At(-6, -6)
                              .Bind(helper->pool)
                              .Bind(helper->txtPool),
                          price.Bind(helper->useGold),
                          kit::TutorialHand().Anchor(anchor::kCentre).At(40, -40).Inactive().Bind(helper->objHandTut))
                        .Size(kButtonSize, kButtonSize * 1.12f);
    // Attached last, since the bindings above write through helper and the move leaves it empty.
    layout.Top().Attach(std::move(helper));
    return layout.Named(name + "Helper");
}

void ButtonHelper::OnCreate() {
    SetActive(objHandTut, false);
}

void ButtonHelper::UpdateState(bool isActive, int numPool) {
    if (btn) btn->SetInteractable(isActive);
    m_IsActive = isActive;
    // Badge and price tag exclude each other: a stock of 3 shows the badge with "3", while 0 or
    // less hides it and shows the tag.
    SetActive(pool, numPool > 0);
    if (txtPool) txtPool->SetText(numPool <= 0 ? "0" : std::to_string(numPool));
    SetActive(useGold, numPool <= 0);

    // The wand's price is the authored label's.
    const GameConfig& config = Config();
    // Stays empty for a type not matched below, and its label is then left untouched.
    std::optional<int> price;
    if (typeHelper == ResourceType::Undo || typeHelper == ResourceType::Shuffle) price = config.priceGoldHelper;
    if (typeHelper == ResourceType::AddTube) {
        const Ref<InGameGroup> level = Pool::Find<InGameGroup>();
        // The price depends on whether the level's mini bottle is unlocked; with no level found,
        // it is taken as locked.
        price = config.priceGoldHelperAddTube(level && level->isUnlockMiniBottle());
    }
    if (typeHelper == ResourceType::AddOrder) price = config.priceGoldHelperAddOrder;
    if (price && txtGold) txtGold->SetNumber(*price);

    DisableAllImgInBtn(!isActive);
}

void ButtonHelper::SwitchHandTut(bool active) {
    SetActive(objHandTut, active);
}

void ButtonHelper::DisableAllImgInBtn(bool isDisable) {
    if (btn) kit::SetGreyed(btn, isDisable);
}

}  // namespace Kavri
