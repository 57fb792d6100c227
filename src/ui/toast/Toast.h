// Short messages that rise over the screen and go by themselves.
#pragma once

#include "core/Kavri.h"

namespace Kavri {

class BaseToast : public _BaseBehaviour {
public:
    virtual bool IsShowing() const { return m_IsShowing; }
    virtual void Show();
    virtual void Hide();

private:
    bool m_IsShowing = false;
};

/// The game's one toast. A message that comes while it shows replaces the text and gets no more time.
class ToastNotify : public BaseToast {
public:
    Layout Build();

    ToastNotify& SetContent(std::string content);
    void Show() override;
    void ShowAdsNotReady() { SetContent("The ads is not ready").Show(); }

private:
    Ref<Text> m_Text;
};

/// Holds the toasts, above every screen: `Pool::Get<ToastGroup>()->Notify()->SetContent("...").Show()`.
class ToastGroup : public BaseGroup {
public:
    Layout Build();

    void LocateGroup() override;
    void HideAllToast();
    Ref<ToastNotify> Notify() { return SingleGetChild<ToastNotify>(true); }
};

}  // namespace Kavri
