/*
 * Builds the nodes that the card flight animates: hidden icons, their bursts and a landing point
 * 108 left of and 110 above the bottom right corner, all under one stretched root.
 */
#include "collection/PopupFxCollection.h"
#include "engine/particles/Particles.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

// Icons and bursts share this count, so one index fits both.
constexpr int kIcons = 6;

}  // namespace

Layout PopupFxCollection::Build() {
    std::vector<Layout> icons =
        Times(kIcons, [this](int) { return kit::Icon("icons/card", 130).Inactive().Bind(card); });
    std::vector<Layout> bursts = Times(kIcons, [this](int) { return kit::SparkleBurst().Bind(fxCard); });
    // The Collection tab is the bar's last, at its right end.
    return kit::Overlay(Group(Group(std::move(icons)).Named("Icons"), Group(std::move(bursts)),
                              Group().Size(120, 120).Anchor(anchor::kBottomRight).At(-108, 110).Bind(endPos))
                            .Stretch()
                            .Bind(animationRoot));
}

}  // namespace Kavri
