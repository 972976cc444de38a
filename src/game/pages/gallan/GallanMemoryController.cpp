/*
 * Drives a carousel of characters and the details of the one selected. Initialize fills
 * _charaList, selects the requested character and binds the buttons, then loads the pictures,
 * requests memory/get, ends loading and offers the next story, in that order. Snapping and the
 * arrow buttons both end in UpdateView, which records the choice in _selectedIndex and in the
 * GallanData singleton before redrawing. The redraw steps, the nominate popup and the pages opened
 * from here read the character from GallanData, which lives until OnDestroy.
 */
#include "pages/gallan/GallanMemoryController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Scroller/Scroller.h"
#include "Text/Strings.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/EnumList.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/CharaLoveMasterAccessor.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/MemoryStoryCharaCardMasterAccessor.h"
#include "masterdata/accessors/MemoryVoiceMasterAccessor.h"
#include "media/AppliSoundManager.h"
#include "media/CueSheetNames.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/CharaNominateRequest.h"
#include "net/api/messages/MemoryView.h"
#include "pages/gallan/GallanLoveStoryScrollController.h"
#include "pages/gallan/GallanMemberCell.h"
#include "pages/gallan/GallanStories.h"
#include "scene/AppliSceneManager.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/Footer.h"
#include "ui/cards/GallanLoveGauge.h"
#include "ui/gallan/GallanData.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"
#include "ui/popup/AssetPopups.h"

namespace Page::Gallan {

namespace {

using Zelvin::Game::MasterDataAccessor;
using StoryParam = SceneChangeParam::StoryParam;
using Self = Engine::ObjectRef<GallanMemoryController>;

// Fills {0} first and {1} second, so "{0}: {1}" with "3" and "Title" gives "3: Title". The second
// pass runs over the result of the first, so a "{1}" inside `first` would be replaced too. Leaving
// out `second` removes {1} from the text.
std::string Fill(std::string_view format, const std::string& first, const std::string& second = {}) {
    return Engine::Strings::Replace(Engine::Strings::Replace(format, "{0}", first), "{1}", second);
}

Logic::Chara UserChara(int charaId) {
    if (LocalData::User) return *LocalData::User->FindChara(charaId);
    // Without a user, a bare character with just its master id takes the place of the player's
    // own.
    Logic::Chara chara;
    chara.masterId = charaId;
    return chara;
}

bool IsUnreadVoice(int voiceId) {
    return LocalData::User &&
           MemoryStateOf(LocalData::User->FindMemoryVoice(voiceId).get()) == MemoryState::NEW;
}

void SetActive(const Engine::ObjectRef<Engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

}  // namespace

void GallanMemoryController::Create(std::shared_ptr<Param> param) {
    setIsLoadingFinish(false);
    Initialize(std::move(param), {});
}

void GallanMemoryController::Initialize(std::shared_ptr<Param> param, Callback callback) {
    // A null param becomes a default one, so the code below can read _param without checking it.
    _param = param ? std::move(param) : std::make_shared<Param>();
    auto& data = GallanData::Instance();
    AC::CreateHeader();
    Bars::WhenHeaderReady([](Components::Header& header) {
        header.SetVisible(true, false);
        header.ChangeType(Components::HeaderType::Title);
    });
    AC::CreateFooter();
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(true); });

    if (auto* list = scroller.Get()) {
        list->scrollerSnapped.AddListener([self = Self(this)](Platform::Scroller::Scroller&, int cellIndex,
                                                              int dataIndex, Platform::Scroller::CellView*) {
            if (auto* page = self.Get()) page->ScrollerSnapped(cellIndex, dataIndex);
        });
        list->SetDataSource(this);
        _listAttached = true;
    }
    // Cleared first so that running Initialize again does not list the characters twice.
    _charaList.clear();
    for (const auto& row : MasterDataAccessor::chara->All())
        _charaList.push_back(UserChara(row.id));
    // The data source was set before _charaList was filled, so the scroller has to read the count
    // again.
    if (auto* list = scroller.Get()) list->ReloadData(Platform::Scroller::ReloadMode::ResetPosition);

    // Must come before SetLoveStory, which takes the character id from GallanData.
    data.SetCharaId(_param->charaId);
    const auto found = std::find_if(_charaList.begin(), _charaList.end(),
                                    [this](const auto& chara) { return chara.masterId == _param->charaId; });
    // A character the table lacks: the first one comes to the front.
    const int index = found == _charaList.end() ? 0 : static_cast<int>(found - _charaList.begin());
    SetLoveStory();
    // Selects through UpdateView, directly or when the jump completes. Its redraw calls
    // SetLoveStory again, which returns at once if the story list already holds this character.
    // For an id the table lacks, the first SetLoveStory finds nothing and the jump to index 0
    // fills the view.
    JumpToDataIndex(index, false);

    PageKit::Bind(_prevButton.Get(), *this, &GallanMemoryController::OnClickPrevButton);
    PageKit::Bind(_nextButton.Get(), *this, &GallanMemoryController::OnClickNextButton);
    PageKit::Bind(_storyListButton.Get(), *this, &GallanMemoryController::StoryListPage);
    PageKit::Bind(_voiceListButton.Get(), *this, &GallanMemoryController::VoiceListPage);
    PageKit::Bind(_cardListButton.Get(), *this, &GallanMemoryController::CardListPage);
    PageKit::Bind(_movieListButton.Get(), *this, &GallanMemoryController::MovieListPage);
    PageKit::Bind(_nominateButton.Get(), *this, &GallanMemoryController::SetNominate);
    PageKit::Bind(_profileButton.Get(), *this, &GallanMemoryController::ProfilePage);

    // Ready once, after the pictures and memory/get; a sheet that fails to load only leaves the
    // music as it was.
    DownloadMemberImages([self = Self(this), callback = std::move(callback)]() mutable {
        auto* page = self.Get();
        if (!page) return;
        page->MemoryGetRequest([self, callback = std::move(callback)]() mutable {
            auto* live = self.Get();
            if (!live) return;
            // The exchange empties the callback before running it, so it cannot run twice.
            if (auto run = std::exchange(callback, nullptr)) run();
            live->setIsLoadingFinish(true);
            // Comes last so that the reward and next-story popups open after memory/get has been
            // handled and loading has ended.
            live->NextStory();
        });
    });
    Zelvin::Game::AppliSoundManager::PlayOutGameMusicWith({Zelvin::Game::Sound::CueSheetNames::OUTGAME}, {});
}

void GallanMemoryController::DownloadMemberImages(Callback done) {
    // Shared by the callbacks of all the loads; it lives until the last of them lets go.
    struct Batch {
        int left = 0;
        Callback done;
    };
    auto batch = std::make_shared<Batch>();
    batch->done = std::move(done);
    std::vector<std::string> names;
    for (const auto& row : MasterDataAccessor::chara->All())
        names.push_back(MEMBER_IMAGE_PATH + UserChara(row.id).Image());
    // The full count has to be set before the first Load, because a callback that runs at once
    // would otherwise reach zero too early. With three pictures it goes 3, 2, 1, 0, and `done`
    // runs on the third callback.
    batch->left = static_cast<int>(names.size());
    // With no pictures no callback would ever count down, so `done` is called here and the
    // progress display is not opened.
    if (names.empty()) {
        batch->done();
        return;
    }
    AC::ShowDownloadProgress();
    // A picture that cannot be had is left out: the page goes on without it.
    const auto one = [batch] {
        if (--batch->left > 0) return;
        AC::HideDownloadProgress();
        if (auto run = std::exchange(batch->done, nullptr)) run();
    };
    for (const auto& name : names)
        FacadeBundles::Load(
            name, [one](const FacadeBundles::Data&) { one(); }, [one](const std::string&) { one(); });
}

void GallanMemoryController::MemoryGetRequest(Callback callback) {
    // Once this challenge is achieved the request is skipped, and the callback runs straight away
    // within this call.
    if (LocalData::User &&
        LocalData::User->IsAchievedChallenge(MEMORY_CHALLENGE_ID, MEMORY_CHALLENGE_SETTING_ID)) {
        if (callback) callback();
        return;
    }
    auto created = AppliAPIManager::CreateRequest<API::Memory::MemoryView>();
    if (!created.Ok()) {
        Engine::Debug::LogError("[GallanMemoryController] memory/get: no session");
        return;
    }
    auto request = created.Value();
    request->SetData({});
    request->Send(
        [callback = std::move(callback)](const API::Memory::MemoryGetResponse& response) {
            // The user data is merged before the callback, so what follows works on the new state.
            // An answer without a user leaves the local data as it is.
            if (LocalData::User && response.User) LocalData::User->UpdateValue(response.User);
            if (callback) callback();
        },
        {});
}

GallanLoveStoryScrollController* GallanMemoryController::StoryListController() const {
    return _storyScrollCtrl.Get();
}

void GallanMemoryController::OnDestroy() {
    GallanData::Dispose();
}

void GallanMemoryController::OnInAnimationBegin(const Zelvin::Game::SceneEventHandler::HandlerParam&) {
    // Initialize has already set up the page for its first appearance, so that one is skipped.
    // Later appearances, such as coming back from a list page, redraw so that the badges and the
    // nominate button match the current user data.
    if (_firestView) {
        _firestView = false;
        return;
    }
    Bars::WhenHeaderReady([](Components::Header& header) { header.SetVisible(true, false); });
    ForceUpdateView();
}

int GallanMemoryController::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_charaList.size());
}

float GallanMemoryController::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return CELL_SIZE;
}

Platform::Scroller::CellView* GallanMemoryController::GetCellView(Platform::Scroller::Scroller& list,
                                                                  int dataIndex, int) {
    auto* cell = dynamic_cast<GallanMemberCell*>(list.GetCellView(cellViewPrefab.Get()));
    // An index outside the list leaves the cell unfilled but still returns it.
    if (cell && dataIndex >= 0 && dataIndex < static_cast<int>(_charaList.size()))
        cell->SetData(_charaList[dataIndex]);
    return cell;
}

void GallanMemoryController::ScrollerSnapped(int, int dataIndex) {
    UpdateView(dataIndex);
}

void GallanMemoryController::JumpToDataIndex(int index, bool animated) {
    auto* list = scroller.Get();
    // Without a scroller there is no jump whose end could report back, so the selection is made
    // directly.
    if (!list) {
        UpdateView(index);
        return;
    }
    // The view changes when the jump completes, not when it starts. An unanimated jump uses a time
    // of zero.
    list->JumpToDataIndex(index, 0.0f, 0.0f, false, Platform::Tween::Ease::InSine,
                          animated ? JUMP_TIME : 0.0f, [self = Self(this), index] {
                              if (auto* page = self.Get()) page->UpdateView(index);
                          });
}

void GallanMemoryController::OnClickNextButton() {
    const int last = static_cast<int>(_charaList.size()) - 1;
    // Wraps around: with five characters `last` is 4, so the step after index 4 goes to 0.
    JumpToDataIndex(_selectedIndex >= last ? 0 : _selectedIndex + 1, true);
}

void GallanMemoryController::OnClickPrevButton() {
    const int last = static_cast<int>(_charaList.size()) - 1;
    // Wraps the other way: from index 0 it goes to `last`, which is 4 with five characters.
    JumpToDataIndex(_selectedIndex <= 0 ? last : _selectedIndex - 1, true);
}

void GallanMemoryController::UpdateView(int index) {
    // A jump can report the same index through both its completion and the snap event, and the
    // repeat is dropped here. Index 0 is exempt, so selecting the first character still draws when
    // _selectedIndex is already 0.
    if (index != 0 && index == _selectedIndex) return;
    if (index < 0 || index >= static_cast<int>(_charaList.size())) return;
    _selectedIndex = index;
    // Has to precede the redraw, since the steps in ForceUpdateView ask GallanData for the
    // character.
    GallanData::Instance().SetCharaId(_charaList[index].masterId);
    ForceUpdateView();
}

// Redraws the details of the current character without changing the selection, so it can also be
// called when just the user data has changed.
void GallanMemoryController::ForceUpdateView() {
    SetNominateButton();
    SetLoveStory();
    SetCharaExp();
    SetName();
    SetBadge();
}

// Returns a pointer into _charaList, valid until that vector is changed; null when the id is not
// in it.
Logic::Chara* GallanMemoryController::FindChara(int charaId) {
    const auto it = std::find_if(_charaList.begin(), _charaList.end(),
                                 [charaId](const auto& chara) { return chara.masterId == charaId; });
    return it == _charaList.end() ? nullptr : &*it;
}

void GallanMemoryController::SetNominateButton() {
    // Disabled when the shown character is already the nominated one; without a user it stays
    // enabled.
    if (auto* button = _nominateButton.Get())
        button->SetEnable(!LocalData::User ||
                          GallanData::Instance().CharaId() != LocalData::User->nominateCharaId);
}

void GallanMemoryController::SetLoveStory() {
    auto* list = _storyScrollCtrl.Get();
    const int charaId = GallanData::Instance().CharaId();
    // The same character keeps its rows and scroll position, so a redraw after returning from
    // another page does not send the list back to its start.
    if (list && list->CharaId() == charaId) return;
    auto* chara = FindChara(charaId);
    if (!chara) return;
    const bool released = chara->IsReleasedLoveStory();
    if (auto* view = _storyListView.Get()) view->SetActive(released);
    if (auto* message = _notReleaseMessage.Get()) {
        // The message and the story list exclude each other: exactly one of them is meant for the
        // current character.
        message->GetGameObject()->SetActive(!released);
        if (!released)
            message->SetText(Fill(NOT_RELEASED_FORMAT, chara->Master().name,
                                  std::to_string(chara->Master().levelUpperLimit)));
    }
    // An unreleased character passes false, so its id is stored but no rows are built. The rows of
    // the previous character remain, out of sight in the view hidden above.
    if (list) list->SetCharaId(charaId, released);
}

void GallanMemoryController::SetCharaExp() {
    // The gauge is created on the first redraw and reused afterwards; later calls just give it new
    // data. If the area or the prefab is missing, the page goes on without a gauge.
    if (!_exp) {
        auto* area = _expArea.Get();
        auto* prefab = _expPrefab.Get();
        if (!area || !prefab) return;
        auto* made = Engine::Instantiate(prefab->GetGameObject(), area->GetTransform());
        if (!made) return;
        made->SetActive(true);
        _exp = made->GetComponent<Components::GallanLoveGauge>();
    }
    if (auto* gauge = _exp.Get()) gauge->SetData(GallanData::Instance().UserChara());
}

void GallanMemoryController::SetName() {
    // The title comes from _charaList at _selectedIndex, while the texts below come from
    // GallanData. UpdateView sets both together, which keeps them on the same character.
    if (_selectedIndex < 0 || _selectedIndex >= static_cast<int>(_charaList.size())) return;
    // Kept on one line: the title bar would break it at the blank of the name.
    const std::string title = AC::ReplaceNewlineCode(_charaList[_selectedIndex].Master().name + TITLE_SUFFIX);
    Bars::WhenHeaderReady([title](Components::Header& header) {
        header.SetTitle(title, static_cast<int>(Zelvin::Game::EnumList::TipsPageType::GallanMemory));
    });
    auto& chara = GallanData::Instance().UserChara();
    const auto& master = chara.Master();
    if (auto* text = _name.Get()) text->SetText(master.name);
    if (auto* text = _nickName.Get()) text->SetText("ー " + master.nickName + " ー");
    if (auto* text = _serifName.Get()) text->SetText(master.name);
    if (auto* text = _serif.Get()) {
        const auto& serif = chara.Serif();
        // The master text writes a line break as a backslash followed by n; those two characters
        // become a real break here. A missing line of speech gives an empty text.
        text->SetText(Engine::Strings::Replace(serif ? *serif : std::string(), "\\n", "\n"));
    }
}

void GallanMemoryController::SetBadge() {
    const int charaId = GallanData::Instance().CharaId();
    const auto& cards = MasterDataAccessor::memoryStoryCharaCard->All(charaId);
    // One unread story is enough to show the badge; a character without any rows gets none.
    SetActive(_storyBadge, std::any_of(cards.begin(), cards.end(),
                                       [](const auto& row) { return Stories::IsUnread(row.id); }));
    const auto& voices = MasterDataAccessor::memoryVoice->All(charaId);
    SetActive(_voiceBadge, std::any_of(voices.begin(), voices.end(),
                                       [](const auto& row) { return IsUnreadVoice(row.id); }));
    // These two badges are switched off on every redraw, whatever the character.
    SetActive(_cardBadge, false);
    SetActive(_movieBadge, false);
}

void GallanMemoryController::AddPage(const char* name) const {
    auto param = std::make_shared<Param>();
    // The new page receives the character selected now, which may differ from the one this page
    // was opened with.
    param->charaId = GallanData::Instance().CharaId();
    param->hideSceneType = Zelvin::Game::Scene::HideSceneType::DISABLE;
    if (auto* navigator = AppliSceneManager::Instance()) navigator->AddPrefabScene(name, param);
}

void GallanMemoryController::StoryListPage() {
    AddPage("gallan_story_list");
}

void GallanMemoryController::VoiceListPage() {
    AddPage("gallan_voice_list");
}

void GallanMemoryController::CardListPage() {
    AddPage("gallan_card_list");
}

void GallanMemoryController::MovieListPage() {
    AddPage("gallan_movie_list");
}

void GallanMemoryController::ProfilePage() {
    AddPage("gallan_profile");
}

void GallanMemoryController::HistoryBack() {
    PageKit::Back();
}

void GallanMemoryController::SetNominate() {
    auto* chara = FindChara(GallanData::Instance().CharaId());
    const std::string name = chara ? chara->Master().name : std::string();
    PageKit::PopupLayout layout;
    layout.cancel = PageKit::Cancel();
    // The request goes out when OK is pressed. The id is captured as the popup opens, so the
    // character named in the question is the one nominated even if the selection changes
    // meanwhile.
    layout.ok = PageKit::Ok([self = Self(this), charaId = GallanData::Instance().CharaId()] {
        auto created = AppliAPIManager::CreateRequest<API::CharaNominateRequest>();
        if (!created.Ok()) {
            Engine::Debug::LogError("[GallanMemoryController] chara/nominate: no session");
            return;
        }
        auto request = created.Value();
        request->SetData(API::CharaNominatePost{charaId});
        request->Send(
            [self](const API::CharaNominateResponse& response) {
                // Merged before the button is refreshed, because SetNominateButton compares
                // against the user's nominateCharaId. The merge and the save do not need the page,
                // so they happen even if it has closed.
                if (LocalData::User && response.User) LocalData::User->UpdateValue(response.User);
                (void)LocalData::Save();
                if (auto* page = self.Get()) page->SetNominateButton();
            },
            {});
    });
    PageKit::OpenText(NOMINATE_TITLE, Fill(NOMINATE_FORMAT, name), std::move(layout));
}

void GallanMemoryController::NextStory() {
    // The popups belong to a story that was just read for the first time; a re-read ends here.
    if (!_param || _param->alreadyRead) return;
    const auto reward = GallanData::GetReward(_param->charaId, _param->storyId);
    // With a reward, its popup opens first and the next-story question follows from its callback;
    // without one the question comes directly.
    if (!reward) {
        ShowNextPopup();
        return;
    }
    AC::ShowReceiveAssetPopup(
        {*reward}, REWARD_TITLE, REWARD_TEXT,
        static_cast<int>(Components::ReceiveAssetPopup::AlertTextType::SENT_TO_PRESENT_BOX),
        [self = Self(this)] {
            if (auto* page = self.Get()) page->ShowNextPopup();
        });
}

void GallanMemoryController::ShowNextPopup() {
    if (!_param) return;
    const auto next = MasterDataAccessor::charaLove->NextStory(_param->charaId, _param->storyId);
    // A storyId of 0 means there is no following story. One that is still locked is not offered
    // either.
    if (next.storyId == 0 || !GallanData::IsUnlockStory(next.storyId)) return;
    PageKit::PopupLayout layout;
    layout.cancel = PageKit::Cancel();
    layout.ok = PageKit::Ok([storyId = next.storyId, charaId = _param->charaId] {
        // One read before comes back as a re-read, so its reward is not announced again.
        const bool readBefore = !Stories::IsUnread(storyId);
        // The story plays from the request's callback. readBefore is fixed before the request goes
        // out, so its answer cannot alter the flag. Both lambdas hold plain values, not the page,
        // and so do not depend on it still being open.
        GallanData::StoryViewRequest(storyId, [storyId, charaId, readBefore] {
            Stories::Play(storyId, charaId, StoryParam::Type::Love, StoryParam::FromScene::GALLAN_MEMORY,
                          readBefore);
        });
    });
    PageKit::OpenText(NEXT_TITLE, Fill(NEXT_FORMAT, std::to_string(next.id), next.title), std::move(layout));
}

}  // namespace Page::Gallan
