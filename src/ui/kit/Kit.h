// The themed parts that every screen is made of.
//
//     Layout PopupRefill::Build() {
//         return kit::Dialog("Refill", btnClose, Column({.spacing = 48},
//             kit::Spotlight("icons/heart"),
//             kit::BodyText().Bind(txtWait),
//             Row({.spacing = 40},
//                 kit::GoldButton().Named("Buy").Bind(btnBuy).Bind(txtPrice),
//                 kit::AdButton("Free").Named("Watch").Bind(btnWatch))));
//     }
//
// Lengths are canvas units. Every part comes at a sensible size, and those with a background follow .Size(). Bind finds
// a part's first Button, Text or Image; the gallery's "Kit" pages show them all.
#pragma once

#include <string>
#include <vector>

#include "core/record/ResourceType.h"
#include "engine/Engine.h"
#include "ui/kit/Idle.h"
#include "ui/kit/Theme.h"
#include "ui/kit/Widgets.h"

namespace Kavri::kit {

// ---- Popups. Each of these is the whole of a BasePopup's Build(), which finds its backdrop and panel by itself.

/// The room inside a dialog of the usual width.
inline constexpr float kContentWidth = 740;

struct DialogLook {
    /// The contents may be 140 narrower. Keep them under 1400 tall.
    float width = 880;
    Hue ribbon = Hue::Pink;
    /// Points at the title's text, for one that changes.
    Ref<Text>* title = nullptr;
    /// Taps on the frame reach what lies under it: for a reveal that any tap collects.
    bool isTapThrough = false;
};

/// A framed cream sheet as tall as its contents, under a ribbon, with a button named "Close", over a dimmed screen.
Layout Dialog(std::string title, Ref<Button>& close, Layout content, const DialogLook& look = {});
/// The same without a close button.
Layout Dialog(std::string title, Layout content, const DialogLook& look = {});
/// No frame: the contents lie on the dimmed screen, in a panel that fills it.
Layout Curtain(Layout content);
/// No frame and no dimming, and taps pass through: for counters and flights above other screens.
Layout Overlay(Layout content);

// For a popup put together by hand: Group(Backdrop(), AsPanel(...)).Stretch().
Layout Backdrop();
Layout AsPanel(Layout panel);
/// A dialog's frame and sheet by themselves. It takes the height of its contents.
Layout Frame(std::string title, Layout content, const DialogLook& look = {});
/// The same with a face of its own on the ribbon in place of a title: titles of which one shows, a title with a
/// picture. It fills the ribbon's face; give it the ribbon's hue.
Layout FrameWithRibbon(Layout face, Layout content, const DialogLook& look = {});
/// A Dialog without a close button, with such a ribbon.
Layout DialogWithRibbon(Layout face, Layout content, const DialogLook& look = {});
/// The close button at its place on a Frame, as one of its children.
Layout FrameClose();
/// Shades a dialog's sheet and what lies on it, and takes their taps, while a card over its contents shows: the first
/// child of an active group that stretches over the contents, whose other children are the cards, shown and hidden
/// by themselves. It fades in and out with them. The title and the close button stay clear.
Layout SheetShade();

// ---- Surfaces

enum class Surface {
    /// On a dark ground.
    Cream,
    /// A hollow in a cream sheet, behind a list or a group.
    Well,
    /// Raised on cream or in a well: a row, a cell.
    Card,
    /// A card that is the current or the best one.
    Gold,
    /// A card that is done.
    Mint,
    Violet,
    /// Dark, with a thin rim.
    Night,
};

Layout Panel(Surface surface, Vec2 size);
/// A panel that fills its parent and stays out of its flow: the first child of a row or column that it lies behind.
Layout Backing(Surface surface);
Layout Ribbon(std::string title = {}, Hue hue = Hue::Pink, float width = 600);
/// A dark capsule around a line of contents, so that it reads on anything behind: a prompt, a label over a busy ground.
Layout Capsule(Layout content);
/// The violet night sky, with twinkling stars. It fills its parent and stops the pointer.
Layout NightSky();

// ---- Text. A width of 0 is the text's own.

/// Large and outlined, on anything.
Layout Heading(std::string text = {}, float size = 84, Hue ground = Hue::Violet);
/// Small and outlined, on anything.
Layout Caption(std::string text = {}, float size = 48, Hue ground = Hue::Violet);
/// Brown on cream; wraps, and is given room for that many lines.
Layout BodyText(std::string text = {}, int lines = 2, float width = kContentWidth);
/// Brown on cream, on one line.
Layout Note(std::string text = {}, float size = 44);
/// A caption on a capsule that breathes: "Tap to continue".
Layout Prompt(std::string text);

// ---- Buttons. They sink when pressed; ScreenBehaviour::SetEvent or OnTap gives them their action and their click.

inline constexpr Vec2 kButtonSize{350, 160};
inline constexpr Vec2 kWideButtonSize{520, 170};
inline constexpr Vec2 kSmallButtonSize{230, 110};

/// It is named after its text.
Layout TextButton(const std::string& text, Hue hue = Hue::Green, Vec2 size = kButtonSize);
Layout IconTextButton(Sprite icon, const std::string& text, Hue hue = Hue::Green, Vec2 size = kButtonSize);
/// Green, with a coin and a price.
Layout GoldButton(std::string price = {}, Vec2 size = kButtonSize);
/// Amber, with the video sign.
Layout AdButton(std::string text = "Free", Vec2 size = kButtonSize);
/// Square.
Layout IconButton(Sprite icon, Hue hue = Hue::Violet, float size = 120);
Layout CloseButton();
/// A button with anything on its face.
Layout FaceButton(Hue hue, Vec2 size, Layout face);
/// Makes a button of any layout that has a size. It shrinks when pressed.
Layout Tappable(Layout layout);
/// An invisible button that fills its parent.
Layout TapAnywhere();
/// A switch: bind a ToggleSetting to it.
Layout Toggle();
/// Bind a kit::TabStrip to it. Its buttons are named after their titles.
Layout Tabs(const std::vector<std::string>& titles, float width = kContentWidth);

/// Gives a button of the kit, or a ribbon, another hue.
void SetHue(AnyNode part, Hue hue);
/// Drains the colour from every picture of a subtree, for what is locked or cannot be afforded.
void SetGreyed(AnyNode subtree, bool isGreyed);

// ---- Indicators

/// A picture fitted into a square.
Layout Icon(Sprite sprite, float size = 120);
/// Bind a kit::Gauge to it, or its Image and set fillAmount. Its Text lies across it.
Layout ProgressBar(Vec2 size = {600, 64}, Hue hue = Hue::Green);
/// An icon over the end of a dark bar with a number. With a plus, the whole pill is a button. Its first Image is the
/// icon.
Layout ResourcePill(Sprite icon, bool hasPlus = true, float width = 320);
/// A disc at its parent's top right corner: a count or "!".
Layout Badge(std::string text = "!", Hue hue = Hue::Red, float size = 64);
/// The same with a green plus.
Layout PlusBadge(float size = 64);
/// A small capsule with a word on it: "Hard", "x2", "Best".
Layout Tag(std::string text, Hue hue = Hue::Red, Vec2 size = {180, 60});
/// A clock and a time in a dark capsule. A TimeCooldown's Build() is this, bound to its txtTime.
Layout Countdown(std::string text = {}, float width = 260);
/// An icon on a card with its amount below. Bind a kit::RewardView to it.
Layout RewardCell(Sprite icon = {}, std::string amount = {}, float size = 170);
/// The same without the card.
Layout RewardIcon(Sprite icon = {}, std::string amount = {}, float size = 170);
/// A cream bubble around its contents. Its pivot is the tip of its tail, which points down, or up.
Layout Tooltip(Layout content, bool pointsUp = false);
/// The round button of a feature on the home screen. Its first Text is the label below; its first Image, the picture.
Layout EventIcon(Sprite picture, std::string label = {});
/// A picture on a glossy square that is no button. Its first Image is the picture.
Layout Tile(Sprite picture, Hue hue, float size = 120);
/// The same for a portrait.
Layout Avatar(Sprite portrait = {}, float size = 150);

/// Every resource and reward kind has an icon.
Sprite IconOf(ResourceType type);
Sprite IconOf(BonusDataReward type);
/// "250" for gold, "30m" for unlimited lives, "x2" for the rest; each in its own type's unit.
std::string AmountText(ResourceType type, int amount);
std::string AmountText(BonusDataReward type, int amount);

// ---- Delights

/// A picture in a gold-rimmed disc, before turning rays. Its first Image is the picture.
Layout Spotlight(Sprite picture, float size = 420);
/// Slowly turning.
Layout Rays(float size = 700, Color color = kGold);
Layout Glow(float size = 500, Color color = kWhite);
/// Stars that twinkle here and there in an area, for as long as it is active.
Layout Sparkles(Vec2 area = {400, 400}, int count = 6, Color color = kGold);
/// One burst of stars, when its Particles are played.
Layout SparkleBurst(Color color = kGold);
/// Paper that shoots up from both lower corners of the screen and flutters down, when its Particles are played.
Layout Confetti();
/// A hand that keeps tapping. Its node is at the fingertip.
Layout TutorialHand();
/// A skeleton, with a SkeletonAnimOT to bind. Skins "1" to "5"; clips "close" (at rest), "ready" (hopping), "opening"
/// and "open". For a still one there are the pictures "chest/closed_1" to "chest/closed_5".
Layout Chest(std::string skin = "1", float width = 400);

/// Grows a node from nothing, with a bounce.
Motion PopIn(AnyNode node, float delay = 0);
/// A quick swell and back, for something that has just changed.
Motion Bump(AnyNode node);

}  // namespace Kavri::kit
