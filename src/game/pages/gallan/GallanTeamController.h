/*
 * Declares the roster page, whose state is a set of panels and tabs linked by team id. Create
 * fills the maps once through Initialize, and ChangeTeam then works on them alone, without going
 * back to master data.
 */
#pragma once

#include <map>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "scene/SceneEvents.h"
#include "scene/SceneRoot.h"

namespace Engine {
class GameObject;
}
namespace Components {
class MemoryButton;
}

namespace Page::Gallan {

class GallanTeam;

// The page "gallan_list": every character by team, a tab per team with an unread badge; a
// character opens its memory page. Built once at creation.
class GallanTeamController
    : public Engine::Copyable<GallanTeamController, Zelvin::Game::Scene::PrefabSceneRoot<>>,
      public Zelvin::Game::SceneEventHandler::IPrefabSceneInAnimationBeginEventHandler {
public:
    static constexpr const char* TITLE = "王子";
    static constexpr const char* TAB_BADGE = "Badge";

    Engine::ObjectRef<Engine::GameObject> _teamList;
    Engine::ObjectRef<Engine::GameObject> _teamPrefab;
    Engine::ObjectRef<Engine::GameObject> _tabList;
    Engine::ObjectRef<Engine::GameObject> _tabPref;
    // Keyed by team id, not by tab position, so gaps in the ids do no harm.
    std::map<int, Engine::ObjectRef<Engine::GameObject>> _teamObjectList;
    // In master data order, and holding just the panels that have a GallanTeam component; an index
    // here is not a team id.
    std::vector<Engine::ObjectRef<GallanTeam>> _gallanTeamList;
    std::map<int, Engine::ObjectRef<Components::MemoryButton>> _tabObjectList;
    // True until the first in-animation begins, which consumes it.
    bool _firestView = true;

    using PrefabSceneRoot::Create;
    void Create() override;
    void Initialize();
    void ChangeTeam(int teamId);
    void OnInAnimationBegin(const Zelvin::Game::SceneEventHandler::HandlerParam& param) override;
    [[nodiscard]] const std::vector<Engine::ObjectRef<GallanTeam>>& GallanTeamList() const {
        return _gallanTeamList;
    }

    static constexpr auto REFS = Engine::Refs(
        &GallanTeamController::_teamList, &GallanTeamController::_teamPrefab, &GallanTeamController::_tabList,
        &GallanTeamController::_tabPref, Engine::RunTime(&GallanTeamController::_gallanTeamList));
};

}  // namespace Page::Gallan
