/*
 * Shows a player's profile and, on the own profile, runs its edits. Initialize fixes which kind of
 * profile it is and binds the buttons; it has to come before SetData, which uses that choice for
 * the title slots and texts. SetData keeps a copy of the response and draws from it. The three
 * edit popups share Edit: it opens the body, posts what was typed and, on success, updates the
 * local user and the kept response and draws again through SetData. Callbacks hold object
 * references, since the page or popup may be gone when they run.
 */
#include "pages/profile/ProfileContent.h"

#include <memory>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Time/TimeSpan.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "pages/profile/HeroineNameEditPopup.h"
#include "pages/profile/SelfIntroductionEditPopup.h"
#include "pages/profile/UserNameEditPopup.h"
#include "scene/params/CardParam.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/cards/TrophyIcon.h"
#include "ui/icon/Icon.h"
#include "ui/page/PageKit.h"

namespace Page::Profile {

namespace {

using EditType = SceneChangeParam::TrophyParam::EditType;

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

// Clones a popup body next to its template and switches it on. Returns null when the template is
// not set, which the optional references allow, or when the clone fails.
template <class T>
T* Copy(const Engine::ObjectRef<T>& source) {
    if (!source) return nullptr;
    auto* made = Engine::Instantiate(source->GetGameObject(), source->GetTransform()->Parent());
    if (!made) return nullptr;
    made->SetActive(true);
    return made->template GetComponent<T>();
}

// Keeps the slot order of the deck; an id of 0 stands for an empty slot in SetData.
std::vector<int> TeamIds(const ::Deck& deck) {
    return {deck.userCardId1, deck.userCardId2, deck.userCardId3, deck.userCardId4, deck.userCardId5};
}

}  // namespace

// The shown player is the first entry of the friend list. The pointer leads into _profileInfo, so
// it must not be kept across an assignment to that member.
const Logic::Friend* ProfileContent::Record() const {
    if (!_profileInfo.Friend || _profileInfo.Friend->empty()) return nullptr;
    return &_profileInfo.Friend->front();
}

void ProfileContent::Initialize(bool isSelfProfile) {
    // The first call decides: a later one with another flag changes nothing and binds no button
    // twice.
    if (_isInitialized) return;
    _isInitialized = true;
    _isSelfProfile = isSelfProfile;
    // Another player's profile gets no edit, copy or team change handlers.
    if (!isSelfProfile) return;
    PageKit::Bind(_userNameEditButton.Get(), *this, &ProfileContent::ShowUserNameEditPopup);
    PageKit::Bind(_heroineNameEditButton.Get(), *this, &ProfileContent::ShowHeroineNameEditPopup);
    PageKit::Bind(_selfIntroductionEditButton.Get(), *this, &ProfileContent::ShowSelfIntroductionEditPopup);
    PageKit::Bind(_userIdCopyButton.Get(), *this, &ProfileContent::OnClickUserIdCopyButton);
    PageKit::Bind(_favoriteTeamChangeButton.Get(), *this, &ProfileContent::OnClickFavoriteTeamChangeButton);
}

void ProfileContent::OnDestroy() {
    for (auto* ref :
         {&_userNameEditButton, &_heroineNameEditButton, &_userIdCopyButton, &_favoriteTeamChangeButton})
        if (auto* button = ref->Get()) button->onClick.RemoveAllListeners();
}

void ProfileContent::SetData(const API::ProfileViewResponse& profileInfo) {
    // Copied before Record() is called, as the pointer must lead into the new data. The edit
    // callback passes this very member in, so the assignment has to stand being given itself.
    _profileInfo = profileInfo;
    const Logic::Friend* record = Record();
    // Without a record the method stops here and the texts and icons keep what they showed before.
    if (!record) return;
    Engine::ObjectRef<ProfileContent> self(this);
    // Creates a title icon on first use and reuses it on later calls, so its click listener is
    // added once. The listener is attached just when the own-profile flag is already set at that
    // moment.
    const auto slot = [&](Engine::ObjectRef<Components::TrophyIcon>& icon, Engine::Transform* area, int id,
                          EditType type) {
        if (!icon && _trophyIconTemplate && area) {
            auto* made = Engine::Instantiate(_trophyIconTemplate->GetGameObject(), area);
            if (made) {
                made->SetActive(true);
                icon = made->GetComponent<Components::TrophyIcon>();
                if (_isSelfProfile && icon && icon->Button())
                    icon->Button()->onClick.AddListener([self, type] {
                        if (auto* live = self.Get()) live->OnClickTrophyIcon(type);
                    });
            }
        }
        auto* shown = icon.Get();
        if (!shown) return;
        // A positive id shows the title; otherwise the own profile shows an empty slot with a plus
        // sign and another player's a plain empty one.
        if (id > 0)
            shown->ShowTrophy(id);
        else if (_isSelfProfile)
            shown->ShowUnsetTrophyWithPlusIcon();
        else
            shown->ShowUnsetTrophy();
    };
    slot(_trophyIcon1, _trophyIcon1Area.Get(), record->trophyId1, EditType::MAIN);
    slot(_trophyIcon2, _trophyIcon2Area.Get(), record->trophyId2, EditType::SUB);
    SetText(_userNameText, record->nickName.value_or(""));
    SetText(_userLevelText, std::to_string(record->levelId));
    SetText(_selfIntroductionText, record->introduction.value_or(""));

    // The icons are made on the first call that has the template and the area; later calls only
    // refill them.
    if (_favoriteTeamCardList.empty() && _iconTemplate && _favoriteTeamCardArea) {
        for (int i = 0; i < TEAM_SIZE; ++i) {
            auto* made = Engine::Instantiate(_iconTemplate->GetGameObject(), _favoriteTeamCardArea.Get());
            if (!made) continue;
            made->SetActive(true);
            made->GetTransform()->SetLocalScale({_favoriteTeamCardScale, _favoriteTeamCardScale, 1.0f});
            _favoriteTeamCardList.emplace_back(made->GetComponent<::Icon>());
        }
    }
    const auto& user = _profileInfo.User;
    // Starts as five zeros, so a missing user or deck draws five dummies.
    std::vector<int> team(TEAM_SIZE, 0);
    if (user && !user->Deck.empty() && user->Deck.front()) team = TeamIds(*user->Deck.front());
    for (std::size_t i = 0; i < _favoriteTeamCardList.size(); ++i) {
        auto* icon = _favoriteTeamCardList[i].Get();
        if (!icon) continue;
        std::shared_ptr<::Card> card;
        // The deck holds ids of the user's cards, so the card itself is looked up among the cards
        // of the same response. An id with no match falls through to the dummy icon.
        if (i < team.size() && team[i] != 0 && user)
            for (const auto& held : user->Card)
                if (held && held->id == team[i]) card = held;
        if (card)
            icon->Create(*card, true, false, true);
        else
            icon->CreateDummy();
    }
    // The own profile shows the heroine names and the id and returns; the last login text is for
    // other players.
    if (_isSelfProfile) {
        SetText(_heroineLastNameText, "苗字：" + record->lastName.value_or(""));
        SetText(_heroineFirstNameText, "名前：" + record->firstName.value_or(""));
        SetText(_userIdText, record->playerId.value_or(""));
        return;
    }
    SetText(_lastLoginText, LastLoginText(record->loginAt, Zelvin::Game::GameDateTime::Now()));
}

std::string ProfileContent::LastLoginText(const Engine::OptionalText& loginAt, Engine::DateTime now) {
    const auto at = Engine::DateTime::TryParse(loginAt.value_or(""));
    if (!at) return "ー";
    Engine::TimeSpan span = now - *at;
    // A login later than now, as with clocks that differ, counts as zero and gives "0分前".
    if (span.Ticks() < 0) span = Engine::TimeSpan();
    // The largest whole unit wins and the rest is dropped: 26 hours give "1日前", 90 minutes "1時間前"
    // and 40 seconds "0分前".
    if (span.Days() >= 1) return std::to_string(span.Days()) + "日前";
    if (span.Hours() >= 1) return std::to_string(span.Hours()) + "時間前";
    return std::to_string(span.Minutes()) + "分前";
}

// The edit type tells the title page whether the main or the sub slot was pressed.
void ProfileContent::OnClickTrophyIcon(SceneChangeParam::TrophyParam::EditType editType) {
    auto param = std::make_shared<SceneChangeParam::TrophyParam>();
    param->trophyEditType = editType;
    PageKit::Go("trophy", param);
}

void ProfileContent::OnClickUserIdCopyButton() {
    auto* text = _userIdText.Get();
    if (!text) return;
    // Takes the id from the text on screen, so it copies what SetData last put there.
    Engine::Application::SetClipboard(text->GetText());
    AC::SimpleMessage("IDをコピーしました。");
}

void ProfileContent::OnClickFavoriteTeamChangeButton() {
    auto param = std::make_shared<SceneChangeParam::CardParam>();
    // With no deck in the response the parameter keeps its default deck.
    if (_profileInfo.User && !_profileInfo.User->Deck.empty()) param->Deck = _profileInfo.User->Deck.front();
    param->PageType = SceneChangeParam::CardParam::ViewType::EDIT;
    param->DeckType = Zelvin::Game::EnumList::DeckType::FAVERITE;
    PageKit::Go("deck", param);
}

// Common path of the edits. init receives the confirm button once the popup is open; post builds
// the request from the body when that button is pressed. title and toast are kept as plain
// pointers where captured, so toast must outlive the popup; the callers pass literals.
void ProfileContent::Edit(const char* title, const char* toast, Engine::GameObject* body,
                          std::function<void(ButtonBase*)> init, std::function<API::ProfileEditPost()> post) {
    if (!body) return;
    // Shared by the response callback, which sets it, and the close handler, which shows the toast
    // only if it is set. Cancelling therefore shows none.
    auto saved = std::make_shared<bool>(false);
    // Filled after the popup opens, because the button's handler has to be built before the popup
    // exists.
    auto popupRef = std::make_shared<Engine::ObjectRef<Popup>>();
    Engine::ObjectRef<ProfileContent> self(this);
    PageKit::PopupButton change{"変更する",
                                [self, post, saved, popupRef] {
                                    auto created = AppliAPIManager::CreateRequest<API::ProfileEdit>();
                                    if (!created.Ok() || !self) return;
                                    auto request = created.Value();
                                    // post runs at the press, not at opening, so it picks up the
                                    // latest input.
                                    request->SetData(post());
                                    // No error callback: a refusal shows the app-wide popup and
                                    // this one stays open with what was typed.
                                    request->Send(
                                        [self, saved, popupRef](const API::ProfileEditResponse& response) {
                                            auto* live = self.Get();
                                            if (!live) return;
                                            // The update below needs a user object to write into.
                                            if (!LocalData::User)
                                                LocalData::User = std::make_shared<::User>();
                                            LocalData::User->UpdateValue(response.User);
                                            // The kept response takes the new values first, so
                                            // that the redraw shows them.
                                            live->UpdateCache(response);
                                            live->SetData(live->_profileInfo);
                                            *saved = true;
                                            // The saved flag is set before closing, so the close
                                            // handler already finds it true.
                                            if (auto* popup = popupRef->Get()) popup->Close();
                                        },
                                        {});
                                },
                                true};
    auto* popup = PageKit::OpenBody(title, body,
                                    {.allowAutoClose = false,
                                     .ok = std::move(change),
                                     .cancel = PageKit::Cancel(),
                                     .onClosed = [saved, toast] {
                                         if (*saved) AC::SimpleMessage(toast);
                                     }});
    if (!popup) return;
    *popupRef = Engine::ObjectRef<Popup>(popup);
    // Index 1 is taken as the confirm button; with fewer buttons the body gets null and leaves the
    // button state alone.
    init(popup->buttonList.size() > 1 ? popup->buttonList[1].Get() : nullptr);
}

void ProfileContent::ShowUserNameEditPopup() {
    auto* body = Copy(_userNameEditPopupTemplate);
    const Logic::Friend* record = Record();
    if (!body || !record) return;
    Engine::ObjectRef<UserNameEditPopup> ref(body);
    // Copied out of the record, because the lambda keeps its own text and the record can be
    // replaced.
    const std::string current = record->nickName.value_or("");
    Edit(
        "ユーザー名変更", "ユーザー名を変更しました", body->GetGameObject(),
        [ref, current](ButtonBase* ok) {
            if (auto* live = ref.Get()) live->Initialize(current, ok);
        },
        [ref] {
            // Sets just the nickname; the other fields of the post keep their defaults.
            API::ProfileEditPost post;
            if (auto* live = ref.Get()) post.nickName = live->_userName;
            return post;
        });
}

void ProfileContent::ShowHeroineNameEditPopup() {
    auto* body = Copy(_heroineNameEditPopupTemplate);
    const Logic::Friend* record = Record();
    if (!body || !record) return;
    Engine::ObjectRef<HeroineNameEditPopup> ref(body);
    const std::string last = record->lastName.value_or("");
    const std::string first = record->firstName.value_or("");
    Edit(
        "ヒロイン名変更", "ヒロイン名を変更しました", body->GetGameObject(),
        [ref, last, first](ButtonBase* ok) {
            if (auto* live = ref.Get()) live->Initialize(last, first, ok);
        },
        [ref] {
            API::ProfileEditPost post;
            if (auto* live = ref.Get()) {
                // The body keeps both names trimmed and cut, so they are sent as they are,
                // together even when one changed.
                post.lastName = live->_lastName;
                post.firstName = live->_firstName;
            }
            return post;
        });
}

void ProfileContent::ShowSelfIntroductionEditPopup() {
    auto* body = Copy(_selfIntroductionEditPopupTemplate);
    const Logic::Friend* record = Record();
    if (!body || !record) return;
    Engine::ObjectRef<SelfIntroductionEditPopup> ref(body);
    const std::string current = record->introduction.value_or("");
    Edit(
        "自己紹介文変更", "自己紹介を変更しました", body->GetGameObject(),
        [ref, current](ButtonBase* ok) {
            if (auto* live = ref.Get()) live->Initialize(current, ok);
        },
        [ref] {
            API::ProfileEditPost post;
            // Read from the input field through Value(), as this body keeps no separate copy of
            // its text.
            if (auto* live = ref.Get()) post.introduction = live->Value();
            return post;
        });
}

// Copies the four editable texts from the answer into the shown record; titles, level and team
// stay as they were. Without a record or a user in the answer nothing changes.
void ProfileContent::UpdateCache(const API::ProfileEditResponse& profileEditResponse) {
    if (!_profileInfo.Friend || _profileInfo.Friend->empty() || !profileEditResponse.User) return;
    auto& shown = _profileInfo.Friend->front();
    const auto& user = *profileEditResponse.User;
    shown.lastName = user.lastName;
    shown.firstName = user.firstName;
    shown.nickName = user.nickName;
    shown.introduction = user.introduction;
}

}  // namespace Page::Profile
