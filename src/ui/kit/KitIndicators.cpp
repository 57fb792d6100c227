// The kit's bars, pills, badges and reward cells.
#include "core/state/Reward.h"
#include "core/util/CurrencyFormat.h"
#include "engine/render/DrawList.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Plate.h"

namespace Kavri::kit {

namespace {

constexpr float kPillHeight = 76;
// Taller than the bar by 28, so the icon stands out 14 above and below it.
constexpr float kPillIcon = 104;
constexpr float kPlusSize = 68;
constexpr float kTailHeight = 30;

/// A bar's filling, which keeps both of its ends round.
class Filling : public Image {
public:
    using Image::Image;

    void Draw(DrawList& list) const override {
        // An empty bar is left out altogether, because the shortest filling drawn below is still
        // as wide as it is tall.
        if (fillAmount <= 0 || !sprite) return;
        Rect rect = GetNode().LocalRect();
        const Vec2 size = rect.Size();
        // Runs from one height to the full width, which leaves room for both round ends. For a
        // filling 500 by 50, an amount of 0.5 gives a width of 275 and a tiny amount gives about
        // 50. Amounts over 1 stop at the full width.
        rect.max.x = rect.min.x + Lerp(size.y, size.x, Clamp01(fillAmount));
        // Scales the sprite's end caps by the bar's height, so that they stay round at any size.
        list.AddSliced(sprite, rect, kWhite, size.y / sprite.Size().y);
    }
};

// The centre lies a fifth of the size inside the corner: for 64 that is 12.8, so the disc hangs
// 19.2 over both edges. Floating keeps it out of the flow when the parent is a row or column.
Layout Disc(Hue hue, float size) {
    return Slab(SpriteOf("kit/disc", hue))
        .Size(size, size)
        .Anchor(anchor::kTopRight)
        .At(-size / 5, -size / 5)
        .Floating();
}

std::string DurationText(int seconds) {
    // Rounds up, so that time left never reads as 0m: 61 seconds give 2m. Whole hours are written
    // as hours, 7200 as 2h, while 5400 stays 90m.
    const int minutes = (seconds + 59) / 60;
    return minutes >= 60 && minutes % 60 == 0 ? fmt::format("{}h", minutes / 60) : fmt::format("{}m", minutes);
}

}  // namespace

Layout Icon(Sprite sprite, float size) {
    return Picture(sprite).Size(size, size).KeepAspect();
}

Layout ProgressBar(Vec2 size, Hue hue) {
    Layout bar = Strip("kit/capsule").Size(size);
    Gauge& gauge = bar.Top().Add<Gauge>();
    // Starts empty until the gauge or the caller sets an amount. The inset of a tenth of the
    // height leaves the capsule visible as a rim around it.
    Layout filling = Layout().With<Filling>(SpriteOf("kit/bar", hue)).Filled(Image::Fill::FromLeft, 0);
    return bar.Children(filling.Stretch(Insets::All(size.y * 0.1f)).Bind(gauge.fill),
                        Caption({}, size.y * 0.64f).Stretch({20, 0, 20, size.y * 0.05f}).Bind(gauge.label));
}

Layout ResourcePill(Sprite icon, bool hasPlus, float width) {
    // The capsule begins 41.6 in from the left, under the icon, so its left end is covered. The
    // number starts just past the icon and keeps clear of the plus when there is one.
    Layout pill = Group(Strip("kit/capsule").Size(0, kPillHeight).StretchX(kPillIcon * 0.4f, 0),
                        Icon(icon, kPillIcon).Anchor(anchor::kLeft).At(kPillIcon / 2, 0),
                        Caption({}, 48).Stretch({kPillIcon + 4, 0, hasPlus ? kPlusSize + 10 : 26, 4}))
                      .Size(width, kPillIcon);
    if (!hasPlus) return pill;
    Layout plus = Strip(SpriteOf("kit/button_face", Hue::Green)).Named("Plus").Size(kPlusSize, kPlusSize);
    // Wraps the pill after the plus has been added, so a tap on the icon or the number counts as
    // well as one on the plus.
    return Tappable(pill.Children(plus.Dock(anchor::kRight).At(-4, 0).Children(Icon("icons/plus", kPlusSize * 0.7f))));
}

Layout Badge(std::string text, Hue hue, float size) {
    const float margin = size * 0.14f;
    // Hued is added here and not in Disc, so a badge can change its hue later while a PlusBadge
    // carries nothing for SetHue to find.
    return Disc(hue, size).With<Hued>(hue).Children(
        Caption(std::move(text), size * 0.56f, hue).Stretch({margin, 0, margin, size * 0.06f}));
}

Layout PlusBadge(float size) {
    return Disc(Hue::Green, size).Children(Icon("icons/plus", size * 0.62f));
}

Layout Tag(std::string text, Hue hue, Vec2 size) {
    // The margin follows the height, not the width: a tag 60 tall keeps 18 free at either side,
    // however long it is.
    const float margin = size.y * 0.3f;
    return Strip(SpriteOf("kit/bar", hue))
        .Size(size)
        .With<Hued>(hue)
        .Children(Caption(std::move(text), size.y * 0.62f, hue).Stretch({margin, 0, margin, size.y * 0.06f}));
}

Layout Countdown(std::string text, float width) {
    // The capsule starts 24 in, so that the clock overlaps its left end. The clock takes up the
    // first 80 units and the text starts at 82.
    return Group(Strip("kit/capsule").Stretch({24, 8, 0, 8}), Icon("icons/clock", 80).Dock(anchor::kLeft).At(0, 4),
                 Caption(std::move(text), 40).Stretch({82, 0, 20, 4}))
        .Size(width, 76);
}

Layout RewardIcon(Sprite icon, std::string amount, float size) {
    Layout cell = Layout().Size(size, size);
    // The view sits on the cell's own node and is bound to the icon, amount and tick inside it, so
    // a caller can bind the cell and fill it later. The tick is built inactive and stays hidden
    // until something activates it.
    RewardView& view = cell.Top().Add<RewardView>();
    return cell.Children(Icon(icon, size * 0.7f).At(0, size * 0.08f).Bind(view.icon),
                         Caption(std::move(amount), size * 0.27f)
                             .Size(size * 0.92f, size * 0.36f)
                             .At(0, -size * 0.27f)
                             .Bind(view.amount),
                         Icon("icons/tick", size * 0.5f).At(size * 0.3f, size * 0.3f).Inactive().Bind(view.tick));
}

Layout RewardCell(Sprite icon, std::string amount, float size) {
    // Adds the card to the same node that holds the RewardView, so binding works the same with or
    // without it.
    return RewardIcon(icon, std::move(amount), size).With<Plate>("kit/card");
}

Layout Tooltip(Layout content, bool pointsUp) {
    const Vec2 tip = pointsUp ? anchor::kTop : anchor::kBottom;
    // Room for the tail goes to one side: pointing up, the padding is 54 above and 24 below, and
    // pointing down it is the reverse. The bubble is inset by the same 30, so the contents keep 24
    // from its edge either way.
    const float above = pointsUp ? kTailHeight : 0;
    const float below = kTailHeight - above;
    return Column({.padding = {32, 24 + above, 32, 24 + below}},
                  Slab("kit/bubble").Floating().Stretch({0, above, 0, below}),
                  Slab("kit/bubble_tail").Floating().Anchor(tip).At(0, pointsUp ? -20 : 20).Rotate(pointsUp ? 180 : 0),
                  std::move(content))
        .Pivot(tip);
}

Layout EventIcon(Sprite picture, std::string label) {
    // The label lies inside the tappable group, so a tap on it counts as one on the picture. The
    // medallion is raised by 12 to make room for the label, which overlaps its lower part.
    return Tappable(Group(Slab("kit/medallion").Size(164, 164).At(0, 12).Children(Icon(picture, 108).At(0, 6)),
                          Strip("kit/capsule_gold")
                              .Size(170, 50)
                              .Dock(anchor::kBottom)
                              .Children(Caption(std::move(label), 34).Stretch({14, 0, 14, 3})))
                        .Size(170, 190));
}

Layout Tile(Sprite picture, Hue hue, float size) {
    return Strip(SpriteOf("kit/button_face", hue))
        .Size(size, size)
        .With<Hued>(hue)
        .Children(Icon(picture, size * 0.72f));
}

Layout Avatar(Sprite portrait, float size) {
    return Tile(portrait, Hue::Blue, size);
}

Sprite IconOf(ResourceType type) {
    // There is no default, so that a compiler can warn when a new resource type is given no icon.
    // A value outside the list falls through to an empty sprite.
    switch (type) {
        case ResourceType::Gold: return "icons/coin";
        case ResourceType::Currency2: return "icons/gem";
        case ResourceType::Live: return "icons/heart";
        case ResourceType::Undo: return "icons/undo";
        case ResourceType::Shuffle: return "icons/shuffle";
        case ResourceType::AddTube: return "icons/add_tube";
        case ResourceType::UnlimitedLive: return "icons/heart_unlimited";
        case ResourceType::BG: return "icons/background";
        case ResourceType::AddOrder: return "icons/add_order";
        case ResourceType::Key: return "icons/key";
        case ResourceType::Card: return "icons/card";
    }
    return {};
}

Sprite IconOf(BonusDataReward type) {
    // Kinds that stand for a resource share its icon; the rest get the card or the shovel.
    if (const auto resource = ToResourceType(type)) return IconOf(*resource);
    return type == BonusDataReward::Card ? "icons/card" : "icons/shovel";
}

std::string AmountText(ResourceType type, int amount) {
    if (type == ResourceType::Gold) return CurrencyFormat::FormatMoney(amount);
    // An unlimited lives amount is in seconds here: 1800 gives "30m".
    return type == ResourceType::UnlimitedLive ? DurationText(amount) : fmt::format("x{}", amount);
}

std::string AmountText(BonusDataReward type, int amount) {
    // Kinds without a resource are treated as cards, which gives them the plain "x2" form. The
    // amount is turned into the resource's own unit first, because the other AmountText expects
    // that.
    const ResourceType resource = ToResourceType(type).value_or(ResourceType::Card);
    return AmountText(resource, ToWalletAmount(resource, amount));
}

}  // namespace Kavri::kit
