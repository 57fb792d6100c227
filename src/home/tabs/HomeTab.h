#pragma once

#include "core/state/GameEnums.h"
#include "core/state/HybridConfig.h"
#include "ui/screen/ScreenBehaviour.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

/// One tab of the home bar. Which entry it shows changes as the raised tab moves along the bar.
class HomeTab : public _BaseBehaviour {
public:
    /// Takes the look of a tab entry; `isOn` for the raised tab.
    void Skin(const TabConfig& config, bool isOn);
    void SetLock(bool isLock);
    void PlayAnimOnTab(bool isOn);
    void SetNoti(bool isShown) { SetActive(m_Noti, isShown); }
    bool IsLock() const { return m_IsLock; }

    TabType type = TabType::Home;
    Action onClick;
    Ref<Button> button;
    Ref<Image> m_Icon;
    /// Stands in for the still icon while the animated tabs are switched on.
    Ref<SkeletonAnimOT> skeletonAnimation;
    Ref<Node> m_Lock;
    Ref<Node> m_Noti;

private:
    bool m_IsLock = false;
};

/// The raised tab, with the name of the selected entry below its icon.
class BigHomeTab : public HomeTab {
public:
    Ref<Text> m_TabName;
};

}  // namespace Kavri
