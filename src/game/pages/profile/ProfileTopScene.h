/*
 * Declares the scene root of the profile page and the state its methods share. The template
 * builder fills the areas and templates, while the tabs and bodies beside them are live copies the
 * page makes itself. Create and the reply set the player and the profile data, and
 * OnClickTabButton then moves the page from one kind of content to the next.
 */
#pragma once

#include <memory>

#include "Core/Object.h"
#include "net/api/messages/ProfileView.h"
#include "scene/SceneRoot.h"
#include "scene/params/ProfileParam.h"

namespace Engine {
class Image;
class Transform;
}  // namespace Engine
namespace Components {
class TabButton;
}

namespace Page::Profile {

class LoveProgressListContent;
class PlayRecordContent;
class ProfileContent;
class TrophyListContent;

// The page "profile/top": one player's profile in tabs, fetched once.
class ProfileTopScene
    : public Engine::WithRefs<ProfileTopScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::ProfileParam>> {
public:
    using ProfileContentKind = SceneChangeParam::ProfileParam::ProfileContentKind;

    Engine::ObjectRef<Engine::Transform> _tabArea;
    Engine::ObjectRef<Components::TabButton> _tabButtonTemplate;
    // Empty until CreateUi runs. Of the last two just one gets filled, depending on whether the
    // profile is the player's own.
    Engine::ObjectRef<Components::TabButton> _profileButton, _playRecordButton, _loveProgressListButton,
        _trophyListButton;
    Engine::ObjectRef<Engine::Image> _favoriteTeamLeaderImage;
    Engine::ObjectRef<Engine::Transform> _contentArea;
    // The page uses one of the two, chosen by IsSelfProfile.
    Engine::ObjectRef<ProfileContent> _selfProfileContentTemplate, _otherProfileContentTemplate;
    Engine::ObjectRef<PlayRecordContent> _playRecordContentTemplate;
    Engine::ObjectRef<LoveProgressListContent> _loveProgressListContentTemplate;
    Engine::ObjectRef<TrophyListContent> _trophyListContentTemplate;
    // The live bodies: empty until their tab is first opened, then kept and switched on and off.
    Engine::ObjectRef<ProfileContent> _profileContent;
    Engine::ObjectRef<PlayRecordContent> _playRecordContent;
    Engine::ObjectRef<LoveProgressListContent> _loveProgressListContent;
    Engine::ObjectRef<TrophyListContent> _trophyListContent;

    std::string _playerId;
    // The kind on show. NONE until the first body opens, so that the check for a repeated click
    // lets the first one through.
    ProfileContentKind _currentContentKind = ProfileContentKind::NONE;
    // The whole reply, kept so that bodies opened later can be filled from it.
    API::ProfileViewResponse _profileInfo;

    using PrefabSceneRoot::Create;
    // The using-declaration above keeps the base's other overloads of Create visible, which this
    // declaration would otherwise hide.
    void Create(std::shared_ptr<SceneChangeParam::ProfileParam> param) override;
    void CreateUi(ProfileContentKind initialContentKind);
    void OnClickTabButton(ProfileContentKind kind);
    void UnselectAllTabButton();
    void HideAllContent();
    void ShowProfileContent();
    void ShowPlayRecordContent();
    void ShowLoveProgressListContent();
    void ShowTrophyListContent();
    [[nodiscard]] bool IsSelfProfile() const;

    // Lists the object references of the class; a new one belongs here too. Those in RunTime are
    // filled by the page while it runs, the plain ones by the template builder.
    static constexpr auto REFS = Engine::Refs(
        &ProfileTopScene::_tabArea, &ProfileTopScene::_tabButtonTemplate,
        Engine::RunTime(&ProfileTopScene::_profileButton),
        Engine::RunTime(&ProfileTopScene::_playRecordButton),
        Engine::RunTime(&ProfileTopScene::_loveProgressListButton),
        Engine::RunTime(&ProfileTopScene::_trophyListButton), &ProfileTopScene::_favoriteTeamLeaderImage,
        &ProfileTopScene::_contentArea, &ProfileTopScene::_selfProfileContentTemplate,
        &ProfileTopScene::_otherProfileContentTemplate, &ProfileTopScene::_playRecordContentTemplate,
        &ProfileTopScene::_loveProgressListContentTemplate, &ProfileTopScene::_trophyListContentTemplate,
        Engine::RunTime(&ProfileTopScene::_profileContent),
        Engine::RunTime(&ProfileTopScene::_playRecordContent),
        Engine::RunTime(&ProfileTopScene::_loveProgressListContent),
        Engine::RunTime(&ProfileTopScene::_trophyListContent));

private:
    // The tab to open first, remembered from Create until the reply arrives.
    ProfileContentKind _kind = ProfileContentKind::PROFILE;
};

}  // namespace Page::Profile
