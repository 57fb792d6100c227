/*
 * Shows the player's profile and edits the name and avatar. The popup has two pages, the summary
 * and the editor, and SetEditing swaps them. Choices stay in m_TempAvaId and the input field until
 * OnSaveClick writes them to the player's record, raises CHANGE_AVA and refreshes the summary.
 * Until a first name is saved, Show opens the editor and SetClosable keeps both close buttons
 * hidden.
 */
#include "ui/popups/PopupProfile.h"

#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/ui/TextInput.h"
#include "ui/toast/Toast.h"

namespace Kavri {

namespace {

/// In characters.
constexpr int kLongestName = 12;

std::string_view Trimmed(std::string_view text) {
    // The last two are the no-break and the ideographic space.
    constexpr std::string_view kSpaces[] = {" ", "\t", "\n", "\r", "\u00A0", "\u3000"};
    // Removing one kind of space can uncover another that was already tried, so passes repeat
    // until one changes nothing. For "\n a" the first pass takes the line break, the second the
    // space, and the third ends the loop.
    for (size_t before = 0; before != text.size();) {
        before = text.size();
        for (const std::string_view space : kSpaces) {
            if (text.starts_with(space)) text.remove_prefix(space.size());
            if (text.ends_with(space)) text.remove_suffix(space.size());
        }
    }
    return text;
}

// Cuts before a character begins, never inside one, so the result stays valid UTF-8.
std::string_view FirstCharacters(std::string_view text, int count) {
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted. In "né" with a
        // count of 1, the cut comes at the first byte of "é" and leaves "n".
        const bool beginsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U;
        if (beginsCharacter && count-- == 0) return text.substr(0, i);
    }
    return text;
}

}  // namespace

void PopupProfile::OnStart() {
    m_Animator->SetEnabled(Game().isHaveAnimReview260707);
    m_InputName->characterLimit = kLongestName;
    m_InputName->onValueChanged.Subscribe(this, [this](const std::string&) { OnNameInputChanged(); });
    for (int id = 0; id < std::ssize(m_ListBtnProfile); ++id) {
        SetEvent(m_ListBtnProfile[id], [this, id] {
            m_TempAvaId = id;
            SetChoose();
        });
    }
    SetEvent(m_BtnSave, [this] { OnSaveClick(); });
    SetEvent(m_BtnEditName, [this] { m_InputName->Focus(); });
    SetEvent(m_BtnEdit, [this] {
        Tick();
        SetEditing(true);
        m_BtnSave->SetInteractable(true);
    });
    SetEvent(m_BtnCloseEdit, [this] {
        Tick();
        SetEditing(false);
    });
}

PopupProfile& PopupProfile::AddCallBack(Action callbackDone) {
    m_OnCloseCallback = std::move(callbackDone);
    return *this;
}

void PopupProfile::Show() {
    const PlayerSecret& player = PlayerData();
    m_TempAvaId = player.playerInfo.avaId;
    m_CurLevel->SetNumber(player.level);
    m_FirstTryWin->SetNumber(player.firstTryWins);
    m_StreakCupWins->SetNumber(player.streakCupWins);
    UpdateInfo();
    SetChoose();
    m_InputName->SetText(player.playerInfo.name);

    if (!player.hasSetProfileName) SetEditing(true);
    SetClosable(player.hasSetProfileName);
    m_BtnSave->SetInteractable(true);
    BasePopup::Show();
}

void PopupProfile::Hide() {
    Tick();
    BasePopup::Hide();
    RunOnce(m_OnCloseCallback);
}

void PopupProfile::UpdateInfo() {
    const PlayerInfo& info = PlayerData().playerInfo;
    m_CurName->SetText(info.name);
    m_ProfileImg->sprite = Config().profileConfig.GetAva(info.avaId);
}

void PopupProfile::SetChoose() {
    const int last = static_cast<int>(m_ListBtnProfile.size()) - 1;
    // A saved id outside the list marks the nearest end: with nine avatars, id 12 marks the last
    // one, 8. The list needs at least one button for this to work.
    m_ChoosingObj->SetParent(m_ListBtnProfile[std::clamp(m_TempAvaId, 0, last)]->GetNode(), Placement::KeepLocal);
}

void PopupProfile::OnNameInputChanged() {
    m_BtnSave->SetInteractable(true);
}

void PopupProfile::OnSaveClick() {
    // Trimming comes first, so that leading spaces don't use up the twelve characters.
    const std::string name(FirstCharacters(Trimmed(m_InputName->GetText()), kLongestName));
    if (name.empty()) {
        Pool::Get<ToastGroup>()->Notify()->SetContent("Name must be at least 1 character long.").Show();
        return;
    }
    Tick();
    PlayerSecret& player = PlayerData();
    // Read before Rename, so that it tells how things stood before this save.
    const bool isFirstName = !player.hasSetProfileName;
    player.playerInfo.avaId = m_TempAvaId;
    player.playerInfo.Rename(name);
    // Raised after the avatar and the name are both written, so that listeners find the new
    // values.
    EventController::RaiseEvent(EventList::GamePlay::CHANGE_AVA);
    SetEditing(false);
    UpdateInfo();
    SetClosable(true);
    // A first save closes the popup and so runs the close callback, while later ones return to the
    // summary.
    if (isFirstName) Hide();
}

void PopupProfile::SetEditing(bool isEditing) {
    m_PopupEditProfile->SetActive(isEditing);
    m_Summary->SetActive(!isEditing);
    Node& page = isEditing ? *m_PopupEditProfile : *m_Summary;
    page.SetScale(0.9f);
    Tween(page).ScaleTo(1, TWEEN_TIME).Ease(Ease::OutBack);
}

void PopupProfile::SetClosable(bool isClosable) {
    SetActive(m_BtnCloseEdit, isClosable);
    SetActive(btnClose, isClosable);
}

}  // namespace Kavri
