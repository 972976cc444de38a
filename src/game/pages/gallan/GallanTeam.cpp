/*
 * Builds one team's panel by instantiating a cell for each character of the team, loading its
 * picture asynchronously and wiring its button to the memory page. While the cells are made,
 * SetBadge checks the character's stories and voices and raises hasUnread for the whole panel.
 * Callers should therefore read hasUnread after Initialize has returned.
 */
#include "pages/gallan/GallanTeam.h"

#include <algorithm>
#include <string>

#include "Assets/Sprite.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Text/Format.h"
#include "UI/Image.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/gallan/GallanStories.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/GallanParam.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/gallan/GallanMemoryListItem.h"

namespace Page::Gallan {

namespace {

using Zelvin::Game::MasterDataAccessor;

// Looks for badgeFrame and then Badge inside it; null if either is absent, which SetBadge accepts.
Engine::GameObject* BadgeOf(Engine::GameObject& cell) {
    auto* frame = cell.GetTransform()->Find(GallanTeam::BADGE_FRAME);
    auto* badge = frame ? frame->Find(GallanTeam::BADGE) : nullptr;
    return badge ? badge->GetGameObject() : nullptr;
}

}  // namespace

void GallanTeam::Initialize(int teamId) {
    // Team ids start at 1 and the vector at 0: team 3 takes _teamSprite[2]. An id outside the
    // range, such as 0, leaves the name picture as it is.
    if (auto* name = _teamName.Get(); name && teamId >= 1 && teamId <= static_cast<int>(_teamSprite.size()))
        name->SetSprite(_teamSprite[teamId - 1]);
    auto* content = _listContent.Get();
    auto* prefab = _charaPrefab.Get();
    if (!content || !prefab) return;
    for (const auto& row : MasterDataAccessor::chara->All()) {
        if (row.teamId != teamId) continue;
        auto* cell = Engine::Instantiate(prefab, content->GetTransform());
        if (!cell) continue;
        // Each copy is switched on itself, as the template it is copied from may be inactive.
        cell->SetActive(true);
        _charaList.emplace_back(cell);
        SetBadge(row.id, *cell);
        const int charaId = row.id;
        // The picture can arrive after the cell has been destroyed, so the callback holds a
        // reference it can check and not a bare pointer.
        Engine::ObjectRef<Engine::Image> picture(cell->GetComponent<Engine::Image>());
        // A bundle that cannot be had leaves the cell without its picture.
        FacadeBundles::Load(
            PICTURE_BUNDLE,
            [picture, charaId](const FacadeBundles::Data& data) {
                auto* image = picture.Get();
                auto loader = data.assetBundleLoader();
                if (!image || !loader) return;
                // The id is padded to two digits: character 7 loads "chara07", character 12
                // "chara12".
                if (auto sprite = loader->LoadAsset<Engine::Sprite>(Engine::Format(PICTURE_FORMAT, charaId)))
                    image->SetSprite(sprite);
            },
            [](const std::string&) {});
        // Captures the id alone; OpenMemory is static, so the handler does not depend on this
        // panel.
        if (auto* button = cell->GetComponent<ButtonBase>())
            button->onClick.AddListener([charaId] { OpenMemory(charaId); });
    }
    // The template is hidden once the copies exist, so it does not show as an extra cell.
    prefab->SetActive(false);
}

void GallanTeam::OpenMemory(int charaId) {
    auto param = std::make_shared<SceneChangeParam::GallanParam>();
    param->charaId = charaId;
    // Not back from a story: the memory page then offers the first love story once it is open.
    param->alreadyRead = false;
    param->hideSceneType = Zelvin::Game::Scene::HideSceneType::DISABLE;
    if (auto* navigator = AppliSceneManager::Instance()) navigator->ChangePrefabSceneHistory("gallan", param);
}

// The badge is first switched off, so the prefab's own state does not matter. hasUnread is only
// ever raised here, and even when the cell has no badge object, so one unread character marks the
// team.
void GallanTeam::SetBadge(int charaId, Engine::GameObject& cell) {
    // A temporary Chara with nothing but its id set is enough for the checks below, so no
    // character record is fetched from the user.
    Logic::Chara chara;
    chara.masterId = charaId;
    auto* badge = BadgeOf(cell);
    if (badge) badge->SetActive(false);
    if (!HasUnreadStory(chara) && !HasUnreadVoice(chara)) return;
    if (badge) badge->SetActive(true);
    hasUnread = true;
}

// Love stories count only once they are released for the character; card stories are checked in
// either case. Love rows carry the id in storyId, card rows in id.
bool GallanTeam::HasUnreadStory(Logic::Chara& chara) {
    if (chara.IsReleasedLoveStory()) {
        const auto& love = chara.LoveStoryMasterList();
        if (std::any_of(love.begin(), love.end(),
                        [](const auto& row) { return Stories::IsUnread(row.storyId); }))
            return true;
    }
    const auto& cards = chara.CardStoryMasterList();
    return std::any_of(cards.begin(), cards.end(), [](const auto& row) { return Stories::IsUnread(row.id); });
}

bool GallanTeam::HasUnreadVoice(Logic::Chara& chara) {
    // Must come before the search, whose lambda dereferences LocalData::User unchecked.
    if (!LocalData::User) return false;
    const auto& voices = chara.VoiceMasterList();
    return std::any_of(voices.begin(), voices.end(), [](const auto& row) {
        return MemoryStateOf(LocalData::User->FindMemoryVoice(row.id).get()) == MemoryState::NEW;
    });
}

}  // namespace Page::Gallan
