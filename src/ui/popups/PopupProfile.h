#pragma once

#include "ui/screen/BasePopup.h"

namespace engine {
class TextInput;
}

namespace Kavri {

/// The player's name, avatar and totals. A player who has no name yet can leave it only by saving one.
class PopupProfile : public BasePopup {
public:
    Layout Build();

    /// Runs once, when the popup hides.
    PopupProfile& AddCallBack(Action callbackDone);
    void Show() override;
    void Hide() override;

    void UpdateInfo();
    void SetChoose();
    void OnNameInputChanged();

private:
    Layout Summary();
    Layout Editor();

    void OnStart() override;
    void OnSaveClick();
    void SetEditing(bool isEditing);
    void SetClosable(bool isClosable);

    Ref<Button> m_BtnEdit;
    Ref<Button> m_BtnSave;
    Ref<Button> m_BtnCloseEdit;
    Ref<Button> m_BtnEditName;
    std::vector<Ref<Button>> m_ListBtnProfile;
    Ref<Node> m_ChoosingObj;
    Ref<TextInput> m_InputName;
    Ref<Text> m_CurName;
    Ref<Text> m_CurLevel;
    Ref<Text> m_FirstTryWin;
    Ref<Text> m_StreakCupWins;
    Ref<Node> m_Summary;
    Ref<Node> m_PopupEditProfile;
    Ref<Image> m_ProfileImg;
    Ref<Component> m_Animator;
    /// Chosen, and not yet saved.
    int m_TempAvaId = 0;
    Action m_OnCloseCallback;
};

}  // namespace Kavri
