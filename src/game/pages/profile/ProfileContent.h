/*
 * Declares the profile tab shared by the own profile and those of other players. One flag, set by
 * Initialize, separates the two; SetData may then be called repeatedly, and the icons it makes are
 * kept in members and reused. The response is kept as well, since the edit popups take their
 * starting texts from it and the team change its deck.
 */
#pragma once

#include <memory>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Time/DateTime.h"
#include "net/api/messages/ProfileEdit.h"
#include "net/api/messages/ProfileView.h"
#include "scene/params/TrophyParam.h"

namespace Engine {
class Text;
class Transform;
}  // namespace Engine
class ButtonBase;
class Icon;
namespace Components {
class TrophyIcon;
}

namespace Page::Profile {

class HeroineNameEditPopup;
class SelfIntroductionEditPopup;
class UserNameEditPopup;

// The profile tab: titles, rank, names, the self-introduction and the favourite team; on the own
// profile the edits, the title slots, the id copy and the team change.
class ProfileContent : public Engine::Copyable<ProfileContent, Engine::Behaviour> {
public:
    // Number of favourite team icons; it matches the five card ids read from a deck.
    static constexpr int TEAM_SIZE = 5;

    // Parents for the title icons; a slot without its area stays empty.
    Engine::ObjectRef<Engine::Transform> _trophyIcon1Area, _trophyIcon2Area;
    Engine::ObjectRef<Components::TrophyIcon> _trophyIconTemplate;
    // Made from the template by SetData, the first for the main title and the second for the sub
    // title.
    Engine::ObjectRef<Components::TrophyIcon> _trophyIcon1, _trophyIcon2;
    Engine::ObjectRef<Engine::Text> _userLevelText, _lastLoginText, _userNameText, _heroineLastNameText,
        _heroineFirstNameText, _userIdText, _selfIntroductionText;
    Engine::ObjectRef<Engine::Transform> _favoriteTeamCardArea;
    Engine::ObjectRef<::Icon> _iconTemplate;
    // Applied to the width and height of the team icons when they are made, so a later change
    // doesn't affect existing ones.
    float _favoriteTeamCardScale = 1.0f;
    Engine::ObjectRef<ButtonBase> _userNameEditButton, _heroineNameEditButton, _userIdCopyButton,
        _selfIntroductionEditButton, _favoriteTeamChangeButton;
    // Bodies to clone for the edits; a missing one means its button opens nothing.
    Engine::ObjectRef<UserNameEditPopup> _userNameEditPopupTemplate;
    Engine::ObjectRef<HeroineNameEditPopup> _heroineNameEditPopupTemplate;
    Engine::ObjectRef<SelfIntroductionEditPopup> _selfIntroductionEditPopupTemplate;

    // Own copy of the last response, also patched after a successful edit.
    API::ProfileViewResponse _profileInfo;
    // Read when the title icons are made, so it has to be set before the first SetData.
    bool _isSelfProfile = false;
    bool _isInitialized = false;
    // Index i shows slot i of the deck.
    std::vector<Engine::ObjectRef<::Icon>> _favoriteTeamCardList;

    // Takes effect once per object; call it before SetData.
    void Initialize(bool isSelfProfile);
    void SetData(const API::ProfileViewResponse& profileInfo);
    void OnClickTrophyIcon(SceneChangeParam::TrophyParam::EditType editType);
    void OnClickUserIdCopyButton();
    void OnClickFavoriteTeamChangeButton();
    void ShowUserNameEditPopup();
    void ShowHeroineNameEditPopup();
    void ShowSelfIntroductionEditPopup();
    // Changes the kept response without drawing; the caller follows it with SetData.
    void UpdateCache(const API::ProfileEditResponse& profileEditResponse);

    // The last login as the other player's profile shows it; "ー" for none.
    [[nodiscard]] static std::string LastLoginText(const Engine::OptionalText& loginAt, Engine::DateTime now);

    // References marked optional are used on just one of the two kinds of profile, so code
    // reaching them must allow for null. Those marked RunTime are filled by SetData.
    static constexpr auto REFS =
        Engine::Refs(&ProfileContent::_trophyIcon1Area, &ProfileContent::_trophyIcon2Area,
                     &ProfileContent::_trophyIconTemplate, Engine::RunTime(&ProfileContent::_trophyIcon1),
                     Engine::RunTime(&ProfileContent::_trophyIcon2), &ProfileContent::_userLevelText,
                     Engine::Optional(&ProfileContent::_lastLoginText), &ProfileContent::_userNameText,
                     Engine::Optional(&ProfileContent::_heroineLastNameText),
                     Engine::Optional(&ProfileContent::_heroineFirstNameText),
                     Engine::Optional(&ProfileContent::_userIdText), &ProfileContent::_selfIntroductionText,
                     &ProfileContent::_favoriteTeamCardArea, &ProfileContent::_iconTemplate,
                     Engine::Optional(&ProfileContent::_userNameEditButton),
                     Engine::Optional(&ProfileContent::_heroineNameEditButton),
                     Engine::Optional(&ProfileContent::_userIdCopyButton),
                     Engine::Optional(&ProfileContent::_selfIntroductionEditButton),
                     Engine::Optional(&ProfileContent::_favoriteTeamChangeButton),
                     Engine::Optional(&ProfileContent::_userNameEditPopupTemplate),
                     Engine::Optional(&ProfileContent::_heroineNameEditPopupTemplate),
                     Engine::Optional(&ProfileContent::_selfIntroductionEditPopupTemplate),
                     Engine::RunTime(&ProfileContent::_favoriteTeamCardList));

protected:
    void OnDestroy() override;

private:
    // Does nothing with a null body; init is called only if the popup opened.
    void Edit(const char* title, const char* toast, Engine::GameObject* body,
              std::function<void(ButtonBase*)> init, std::function<API::ProfileEditPost()> post);
    // Null when the response has no friend entry.
    [[nodiscard]] const Logic::Friend* Record() const;
};

}  // namespace Page::Profile
