// The parts of the kit that change after they are built. Kit.h makes them; a screen binds a Ref to them.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "ui/kit/Theme.h"

namespace Kavri {
enum class BonusDataReward;
enum class ResourceType;
struct Reward;
}  // namespace Kavri

namespace Kavri::kit {

/// A progress bar.
class Gauge : public Component {
public:
    float Value() const { return fill->fillAmount; }
    /// From 0 to 1.
    void SetValue(float value);
    Motion AnimateTo(float value, float seconds = 0.4f);
    /// Fills it to that share, and writes "3/5" on it.
    void SetCount(int count, int total);

    Ref<Image> fill;
    Ref<Text> label;
};

/// A row of tabs, of which one is raised.
class TabStrip : public Component {
public:
    int Selected() const { return m_Selected; }
    /// Tells nobody.
    void Select(int index);

    /// The player has tapped another tab.
    Subject<int> onSelect;
    std::vector<Ref<Button>> buttons;
    Ref<Node> marker;

private:
    void OnCreate() override;

    int m_Selected = 0;
};

/// An icon with an amount.
class RewardView : public Component {
public:
    void Set(Sprite sprite, std::string amountText);
    void Set(ResourceType type, int walletAmount);
    void Set(const Reward& reward);
    /// Lays a tick over it.
    void SetClaimed(bool isClaimed) { tick->SetActive(isClaimed); }

    Ref<Image> icon;
    Ref<Text> amount;
    Ref<Node> tick;
};

/// Shows a node by fading it in, or fades it out and then switches it off, as a shade or a pointing hand comes and
/// goes. As it fades out it lets taps through. Hands back the fade, if there is one to run.
Motion Fade(const Ref<Node>& node, bool isShown);

/// Shows a card beside a CardShade with the kit's pop-in, or puts it away: then at once it counts as hidden and its
/// buttons answer no more, while it shrinks and fades for a moment before it is switched off. Showing it again, even
/// while it goes, brings it straight back.
void ShowCard(const Ref<Node>& card, bool isShown);
/// Whether a card shows and is not being put away.
bool IsCardShown(const Node& card);

/// The shade of a dialog's sheet under the cards beside it: it fades in as one of them shows and out once none does,
/// and takes taps only while one shows (not while it fades out), so that a card's own way of showing is all its
/// screen does.
class CardShade : public Component {
public:
    static constexpr float kFadeSeconds = 0.2f;

    /// Whether a later child of its parent is active.
    bool IsCardShown() const;

private:
    void OnEnable() override;
    void OnLateUpdate(float delta) override;
    /// Draws it at that opacity, and not at all at none.
    void Show(float alpha, bool takesTaps);
};

// These mark the two parts of a popup that BasePopup animates.
class PopupBackdrop : public Component {};
class PopupPanel : public Component {
public:
    explicit PopupPanel(bool grows = true) : grows(grows) {}

    bool grows;
};

}  // namespace Kavri::kit
