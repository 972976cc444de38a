/*
 * Runs the profile page for one player, either the running one or another. Create settles whose
 * profile and which tab to open and sends the request; the reply is stored and leads to CreateUi,
 * which makes the tabs and opens the first body. From then on a tab click hides what is shown and
 * shows one body, copied from its template the first time and kept for later. The bodies that need
 * profile data read the one stored reply, so switching tabs sends no new request from here.
 */
#include "pages/profile/ProfileTopScene.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/profile/LoveProgressListContent.h"
#include "pages/profile/PlayRecordContent.h"
#include "pages/profile/ProfileContent.h"
#include "pages/profile/TrophyListContent.h"
#include "ui/Badge.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/TabButton.h"
#include "ui/header/Header.h"

namespace Page::Profile {

namespace {

using Kind = SceneChangeParam::ProfileParam::ProfileContentKind;

// Gives the live copy of a template, making it on the first call. When the template is unset or
// the copy fails, made stays empty, the result is null, and a later call tries again.
template <class T>
T* Made(Engine::ObjectRef<T>& made, const Engine::ObjectRef<T>& source, Engine::Transform* parent) {
    if (!made && source) {
        auto* copy = Engine::Instantiate(source->GetGameObject(), parent);
        if (copy) {
            copy->SetActive(true);
            made = copy->template GetComponent<T>();
        }
    }
    // Needed for a body kept from before: HideAllContent has switched it off.
    if (auto* shown = made.Get()) shown->GetGameObject()->SetActive(true);
    return made.Get();
}

}  // namespace

// Without a running user nothing counts as the own profile. An ID that is not set is compared as
// an empty string.
bool ProfileTopScene::IsSelfProfile() const {
    return LocalData::User && _playerId == LocalData::User->playerId.value_or("");
}

void ProfileTopScene::Create(std::shared_ptr<SceneChangeParam::ProfileParam> param) {
    // Stays false while the request is under way; CreateUi sets it to true at its end.
    setIsLoadingFinish(false);
    // The running player and the profile tab are the defaults. The parameter replaces them one by
    // one, and an empty ID or the kind NONE leaves the default in place.
    _playerId = LocalData::User ? LocalData::User->playerId.value_or("") : std::string();
    _kind = Kind::PROFILE;
    if (param) {
        if (!param->playerId.empty()) _playerId = param->playerId;
        if (param->initialContentKind != Kind::NONE) _kind = param->initialContentKind;
    }
    auto created = AppliAPIManager::CreateRequest<API::ProfileView>();
    if (!created.Ok()) return;
    auto request = created.Value();
    request->SetData({_playerId});
    // The reply may come after the page is gone, so the callback holds a reference it can test and
    // not the bare pointer.
    Engine::ObjectRef<ProfileTopScene> self(this);
    request->Send(
        [self](const API::ProfileViewResponse& response) {
            auto* page = self.Get();
            if (!page) return;
            // Another player's User: read for the profile, never merged into the running player's.
            page->_profileInfo = response;
            const auto& user = response.User;
            std::shared_ptr<::Card> leader;
            // The leader is the card in the first place of the first deck, looked up by ID among
            // the cards in the reply. Without a deck, or without a matching card, leader stays
            // null and the picture is left as it is.
            if (user && !user->Deck.empty() && user->Deck.front() && !user->Card.empty())
                for (const auto& card : user->Card)
                    if (card && card->id == user->Deck.front()->userCardId1) leader = card;
            // The page does not wait for the picture: a download that never ends must not keep
            // the profile from showing.
            if (leader && page->_favoriteTeamLeaderImage)
                AC::SetSprite(AC::SpriteType::CardL, std::to_string(leader->masterId),
                              page->_favoriteTeamLeaderImage.Get());
            // Comes after the reply has been stored, because opening the first tab already reads
            // it.
            page->CreateUi(page->_kind);
        },
        {});
}

void ProfileTopScene::CreateUi(ProfileContentKind initialContentKind) {
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::Title), "プロフィール", true);
    const bool self = IsSelfProfile();
    // Makes one tab and leaves it alone if it exists, so a second run of CreateUi adds no
    // duplicates. The order of the calls below is the order of the tabs in the row.
    const auto tab = [this](Engine::ObjectRef<Components::TabButton>& ref, const char* label, Kind kind) {
        if (ref || !_tabButtonTemplate || !_tabArea) return;
        auto* copy = Engine::Instantiate(_tabButtonTemplate->GetGameObject(), _tabArea.Get());
        if (!copy) return;
        copy->SetActive(true);
        ref = copy->GetComponent<Components::TabButton>();
        if (auto* text = copy->GetComponentInChildren<Engine::Text>(true)) text->SetText(label);
        // The listener keeps a testable reference to the page and its own copy of the kind, since
        // it outlives this function.
        if (auto* button = ref->Button())
            button->onClick.AddListener([page = Engine::ObjectRef<ProfileTopScene>(this), kind] {
                if (auto* live = page.Get()) live->OnClickTabButton(kind);
            });
    };
    tab(_profileButton, "プロフィール", Kind::PROFILE);
    tab(_playRecordButton, "プレイ状況", Kind::PLAY_RECORD);
    // The fourth kind depends on the player: love progress for the own profile, the title list for
    // another's. Three tabs are made either way.
    if (self)
        tab(_loveProgressListButton, "恋の状況", Kind::LOVE_PROGRESS);
    else
        tab(_trophyListButton, "称号一覧", Kind::TROPHY_LIST);
    // Opens the first body by the same route as a click. The tabs have to exist by now, because
    // the Show methods also mark their tab as selected.
    OnClickTabButton(initialContentKind);
    setIsLoadingFinish(true);
}

// A tab that was not made for this player has an empty reference and is passed over.
void ProfileTopScene::UnselectAllTabButton() {
    for (auto* ref : {&_profileButton, &_playRecordButton, &_loveProgressListButton, &_trophyListButton})
        if (auto* tab = ref->Get()) tab->SetIsSelected(false);
}

// Bodies are switched off and not destroyed, so Made can show them again. Those not opened yet are
// skipped.
void ProfileTopScene::HideAllContent() {
    if (auto* c = _profileContent.Get()) c->GetGameObject()->SetActive(false);
    if (auto* c = _playRecordContent.Get()) c->GetGameObject()->SetActive(false);
    if (auto* c = _loveProgressListContent.Get()) c->GetGameObject()->SetActive(false);
    if (auto* c = _trophyListContent.Get()) c->GetGameObject()->SetActive(false);
}

// A click on the open tab does nothing. The first call gets through because the current kind
// starts as NONE.
void ProfileTopScene::OnClickTabButton(ProfileContentKind kind) {
    if (kind == _currentContentKind) return;
    _currentContentKind = kind;
    // Everything goes off first, so the Show method chosen below has to switch on just its own tab
    // and body.
    UnselectAllTabButton();
    HideAllContent();
    const auto leader = [this](bool shown) {
        if (auto* image = _favoriteTeamLeaderImage.Get()) image->GetGameObject()->SetActive(shown);
    };
    switch (kind) {
        case Kind::PROFILE:
            leader(true);
            ShowProfileContent();
            break;
        case Kind::PLAY_RECORD:
            leader(true);
            ShowPlayRecordContent();
            break;
        case Kind::LOVE_PROGRESS:
            leader(true);
            ShowLoveProgressListContent();
            break;
        case Kind::TROPHY_LIST:
            // The title list is the one body shown without the leader's picture.
            leader(false);
            ShowTrophyListContent();
            break;
        default:
            break;
    }
}

// The variant is chosen when the body is first made, and Made then keeps returning that copy.
// Initialize is told the same self flag and runs before the data is set.
void ProfileTopScene::ShowProfileContent() {
    if (auto* tab = _profileButton.Get()) tab->SetIsSelected(true);
    auto* content =
        Made(_profileContent, IsSelfProfile() ? _selfProfileContentTemplate : _otherProfileContentTemplate,
             _contentArea.Get());
    if (!content) return;
    content->Initialize(IsSelfProfile());
    content->SetData(_profileInfo);
}

void ProfileTopScene::ShowPlayRecordContent() {
    if (auto* tab = _playRecordButton.Get()) tab->SetIsSelected(true);
    if (auto* content = Made(_playRecordContent, _playRecordContentTemplate, _contentArea.Get()))
        content->SetData(_profileInfo);
}

// Takes nothing from the stored reply, unlike the other three bodies.
void ProfileTopScene::ShowLoveProgressListContent() {
    if (auto* tab = _loveProgressListButton.Get()) tab->SetIsSelected(true);
    if (auto* content = Made(_loveProgressListContent, _loveProgressListContentTemplate, _contentArea.Get()))
        content->SetData();
}

void ProfileTopScene::ShowTrophyListContent() {
    if (auto* tab = _trophyListButton.Get()) tab->SetIsSelected(true);
    if (auto* content = Made(_trophyListContent, _trophyListContentTemplate, _contentArea.Get()))
        content->SetData(_profileInfo.User);
}

}  // namespace Page::Profile
