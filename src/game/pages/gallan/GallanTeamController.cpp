/*
 * Builds the roster page: for each team in the master data it creates a hidden panel and a tab,
 * both stored under the team id. ChangeTeam is the one place that shows a panel and lights its
 * tab, and it is used for the first view as well as for taps. Panels are initialized before their
 * tabs because the tab's badge takes its state from the finished panel. Coming back to the page
 * only restores the header title; nothing is rebuilt.
 */
#include "pages/gallan/GallanTeamController.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/TeamMasterAccessor.h"
#include "media/AppliSoundManager.h"
#include "media/CueSheetNames.h"
#include "pages/gallan/GallanTeam.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/MemoryButton.h"
#include "ui/header/Header.h"

namespace Page::Gallan {

using Zelvin::Game::MasterDataAccessor;

void GallanTeamController::Create() {
    Initialize();
}

void GallanTeamController::Initialize() {
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::Title), TITLE, true);
    auto* teamList = _teamList.Get();
    auto* teamPrefab = _teamPrefab.Get();
    auto* tabList = _tabList.Get();
    auto* tabPrefab = _tabPref.Get();
    for (const auto& row : MasterDataAccessor::team->All()) {
        if (!teamList || !teamPrefab || !tabList || !tabPrefab) break;
        auto* panel = Engine::Instantiate(teamPrefab, teamList->GetTransform());
        // A panel that cannot be made skips its tab too, so no tab leads to nothing.
        if (!panel) continue;
        panel->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        panel->SetActive(true);
        auto* team = panel->GetComponent<GallanTeam>();
        bool unread = false;
        if (team) {
            _gallanTeamList.emplace_back(team);
            team->Initialize(row.id);
            // Read after Initialize, which raises the flag while it builds the cells.
            unread = team->hasUnread;
        }
        _teamObjectList[row.id] = panel;
        // Panels start hidden; ChangeTeam below reveals one.
        panel->SetActive(false);

        auto* tab = Engine::Instantiate(tabPrefab, tabList->GetTransform());
        if (!tab) continue;
        tab->SetActive(true);
        if (auto* badge = tab->GetTransform()->Find(TAB_BADGE)) badge->GetGameObject()->SetActive(unread);
        if (auto* memory = tab->GetComponent<Components::MemoryButton>()) {
            memory->Initialize();
            // A tab without a MemoryButton is left out of the map and so never lit, but its click
            // handler below is still attached.
            _tabObjectList[row.id] = memory;
        }
        if (auto* button = tab->GetComponent<ButtonBase>()) {
            button->SetText(row.name);
            const int teamId = row.id;
            // The handler checks that the page still exists before it switches teams.
            button->onClick.AddListener([self = Engine::ObjectRef<GallanTeamController>(this), teamId] {
                if (auto* page = self.Get()) page->ChangeTeam(teamId);
            });
        }
    }
    // Hidden after the loop, when all copies have been taken; each copy was activated separately.
    if (tabPrefab) tabPrefab->SetActive(false);
    if (teamPrefab) teamPrefab->SetActive(false);
    // Needs the maps filled by the loop. Were there no team with id 1, every panel would stay
    // hidden until a tab is tapped.
    ChangeTeam(1);
    // A sheet that fails to load leaves the music as it was.
    Zelvin::Game::AppliSoundManager::PlayOutGameMusicWith({Zelvin::Game::Sound::CueSheetNames::OUTGAME}, {});
}

// Switches everything off first and then the chosen team on, so at most one panel shows. An id
// found in neither map leaves all of them off, and tapping the current tab ends in the same state.
void GallanTeamController::ChangeTeam(int teamId) {
    for (auto& [id, panel] : _teamObjectList)
        if (auto* go = panel.Get()) go->SetActive(false);
    for (auto& [id, tab] : _tabObjectList)
        if (auto* memory = tab.Get()) memory->Deactive();
    if (auto it = _teamObjectList.find(teamId); it != _teamObjectList.end())
        if (auto* go = it->second.Get()) go->SetActive(true);
    if (auto it = _tabObjectList.find(teamId); it != _tabObjectList.end())
        if (auto* memory = it->second.Get()) memory->Active();
}

void GallanTeamController::OnInAnimationBegin(const Zelvin::Game::SceneEventHandler::HandlerParam&) {
    // Initialize has already set the title for the first showing, so that call just clears the
    // flag; later showings set the title again.
    if (_firestView) {
        _firestView = false;
        return;
    }
    Bars::WhenHeaderReady(
        [](Components::Header& header) { header.SetTitle(TITLE, Components::Header::TIPS_NONE); });
}

}  // namespace Page::Gallan
