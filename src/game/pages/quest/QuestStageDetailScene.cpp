/*
 * Builds the page of one stage before play and turns its taps into popups or scene changes. Create
 * marks the page as loading, Initialize checks the parameter and copies it into _stage, CreateUi
 * clones the templates and fills the texts, and the end of the background load, good or bad, ends
 * the loading. The click handlers read _stage and the picker's current deck, so both are set up
 * before the buttons are bound. Callbacks that may come late hold object refs and do nothing to a
 * page that is gone.
 */
#include "pages/quest/QuestStageDetailScene.h"

#include <string>
#include <utility>

#include "Assets/Sprite.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Text/Strings.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "front/QuestStaticClass.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/quest/MissionDetailPopup.h"
#include "pages/quest/QuestSound.h"
#include "scene/AppliSceneManager.h"
#include "scene/ScreenFitting.h"
#include "scene/params/CardParam.h"
#include "scene/params/GameParam.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/Footer.h"
#include "ui/cards/CommonDeckSelectScroller.h"
#include "ui/cards/MissionIcon.h"
#include "ui/cards/SyncroTalk.h"
#include "ui/header/Header.h"
#include "ui/ingame/SynchroGauge.h"
#include "ui/page/PageKit.h"

namespace Page::Quest {

namespace {

using QuestType = Zelvin::Game::EnumList::QuestType;
using DeckType = Zelvin::Game::EnumList::DeckType;
using TipsPageType = Zelvin::Game::EnumList::TipsPageType;

constexpr const char* TITLE = "教育詳細";
constexpr const char* QUEST_ENDED = "この練習は終了しました";
constexpr const char* TEAM_NOT_FULL = "カードが5枚設定されたチームを\n選択してください";
constexpr const char* BONUS_TEXT = "特効ボーナス ＋{0}%  (称号 +0%)";
// Missions are numbered 0 to 2 when the user's record is asked for them.
constexpr int MISSION_MARKS = 3;

// Puts a number in the place of "{0}": "-{0}" with 10 gives "-10".
std::string Format(const char* format, int value) {
    return Engine::Strings::Replace(format, "{0}", std::to_string(value));
}

// A parameter the page can show: a stage, a quest type, and an event for the event types.
bool Accepted(const SceneChangeParam::QuestParam* param) {
    // The null test comes first, since the tests after it read through the pointer.
    if (!param || param->stageId <= 0 || param->questType == QuestType::NONE) return false;
    const auto type = static_cast<QuestType>(param->questType);
    // A birthday stage without its event would prepare a game for no event, as an event one would.
    if ((type == QuestType::EVENT || type == QuestType::BIRTHDAY_EVENT) && param->eventId <= 0) return false;
    return true;
}

}  // namespace

// The loading flag goes down before any work and comes up again only through the callback. The
// callback holds a ref, because the background may answer after the page is destroyed.
void QuestStageDetailScene::Create(std::shared_ptr<SceneChangeParam::QuestParam> param) {
    setIsLoadingFinish(false);
    Engine::ObjectRef<QuestStageDetailScene> self(this);
    Initialize(param, [self] {
        if (auto* page = self.Get()) page->setIsLoadingFinish(true);
    });
}

void QuestStageDetailScene::Initialize(const std::shared_ptr<SceneChangeParam::QuestParam>& param,
                                       std::function<void()> callback) {
    if (!Accepted(param.get())) {
        // A rejected parameter ends the running transition first and then asks for "mypage". The
        // callback is not run on this path, so this page never reports that it has loaded.
        if (auto* scenes = AppliSceneManager::Instance()) {
            scenes->AbortSceneTransition();
            scenes->ChangePrefabScene("mypage");
        }
        return;
    }
    // No callback is passed: the page does not wait for the music.
    PlayOutgameBgm();
    // Starting from an empty stage leaves nothing of an earlier one in the fields that are not
    // copied below.
    _stage = Logic::Stage{};
    _stage.chapterId = param->chapterId;
    _stage.stageId = param->stageId;
    _stage.questType = static_cast<QuestType>(param->questType);
    _stage.eventId = param->eventId;
    CreateUi(std::move(callback));
}

void QuestStageDetailScene::CreateUi(std::function<void()> callback) {
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::Title), TITLE, true);
    // The header may become ready later than this call. The lambda captures nothing of the page,
    // so it can run at any time.
    Bars::WhenHeaderReady([](Components::Header& header) {
        header.SetTitle(TITLE, static_cast<int>(TipsPageType::QuestChapterList));
    });
    const auto& master = _stage.Master();
    if (_stageTitle) _stageTitle->SetText(master.title);
    if (_placeName) _placeName->SetText(master.placeName);

    // The parts cloned here are optional: an empty template or area leaves that part out and the
    // rest of the page is still built.
    if (_syncroGaugeTemplate && _syncroArea) {
        auto* made = Engine::Instantiate(_syncroGaugeTemplate->GetGameObject(), _syncroArea.Get());
        _syncroGauge = made ? made->GetComponent<SynchroGauge>() : nullptr;
        if (made) made->SetActive(true);
    }
    if (_syncroGauge) {
        // Zero is what remains when there is no user, no record or no maximum.
        _syncroGauge->Value(0.0f);
        auto record =
            LocalData::User ? LocalData::User->GetUserQuestData(_stage.questType, _stage.stageId) : nullptr;
        // The test of the maximum keeps the division from a zero divisor, and the casts keep the
        // fraction: 30 points of 120 give 0.25, where whole numbers would give 0.
        if (record && master.maxSynchronize > 0)
            _syncroGauge->Value(static_cast<float>(record->synchronizePoint) /
                                static_cast<float>(master.maxSynchronize));
    }
    if (_syncroTalkTemplate && _stageSynchroArea) {
        auto* made = Engine::Instantiate(_syncroTalkTemplate->GetGameObject(), _stageSynchroArea.Get());
        auto* talk = made ? made->GetComponent<Components::SyncroTalk>() : nullptr;
        if (talk) {
            made->SetActive(true);
            talk->SetData(_stage, LocalData::User);
        }
    }
    // The refs of an earlier build are dropped, so the list holds this build's icons only.
    _missionIconList.clear();
    for (int i = 0; i < MISSION_MARKS && _missionIconTemplate && _missionArea; ++i) {
        auto* made = Engine::Instantiate(_missionIconTemplate->GetGameObject(), _missionArea.Get());
        auto* icon = made ? made->GetComponent<Components::MissionIcon>() : nullptr;
        // A clone without the component is skipped, so the list can be shorter than three and its
        // index need not equal the mission number.
        if (!icon) continue;
        made->SetActive(true);
        _missionIconList.emplace_back(icon);
        // Without a user each mark shows as not cleared.
        icon->IsCleared(LocalData::User &&
                        LocalData::User->IsClearedMission(master.id, i, _stage.questType, _stage.eventId));
    }
    if (_deckSelectScrollerTemplate && _deckSelectScrollerArea) {
        auto* made =
            Engine::Instantiate(_deckSelectScrollerTemplate->GetGameObject(), _deckSelectScrollerArea.Get());
        _deckSelectScroller = made ? made->GetComponent<DeckPicker>() : nullptr;
        if (made) made->SetActive(true);
    }
    Engine::ObjectRef<QuestStageDetailScene> self(this);
    if (auto* picker = _deckSelectScroller.Get()) {
        // The picker is initialized, then listened to, then given its data, so a change it reports
        // while taking the data already reaches the page. The token is kept for OnDestroy.
        picker->Initialize(false);
        _deckChanged = picker->OnChangeSelectedDeck.AddListener([self](const Deck& deck) {
            if (auto* page = self.Get()) page->ShowCurrentDeckInfo(deck);
        });
        // The number is the one OnClickStart stored, so the picker is asked for the team last
        // played with.
        picker->SetData(DeckType::PRACTICE, LocalData::lastUsedDeckNoInQuest);
    }
    if (_apCostText) _apCostText->SetText(Format(AP_COST_TEXT_FORMAT, master.cost));
    PageKit::Bind(_missionDetailButton.Get(), *this, &QuestStageDetailScene::OnClickMissionDetail);
    PageKit::Bind(_deckSkillButton.Get(), *this, &QuestStageDetailScene::OnClickDeckSkill);
    PageKit::Bind(_deckEditButton.Get(), *this, &QuestStageDetailScene::OnClickDeckEdit);
    PageKit::Bind(_startStageButon.Get(), *this, &QuestStageDetailScene::OnClickStart);
    Bars::WhenFooterReady([self](Footer& footer) {
        footer.backButtonAction = [self] {
            if (auto* page = self.Get()) page->OnClickFooterBackButton();
        };
    });
    // The first deck is drawn by hand, so the texts do not depend on the picker reporting a change
    // for it.
    if (_deckSelectScroller) ShowCurrentDeckInfo(_deckSelectScroller->currentDeck());

    // The load callbacks capture these refs and not the page, as the answer may come when the page
    // or its image is gone.
    Engine::ObjectRef<Engine::Image> background = _backgroundImage;
    Engine::ObjectRef<Other::BackgroundAutoScaler> scaler = _backgroundScaler;
    // Success and failure both need the one callback, so they share it through a pointer. Both run
    // it, and a missing picture cannot hold the page in loading.
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    FacadeBundles::Load(
        QuestStaticClass::GetBackgroundImageName(_stage.Quest()),
        [background, scaler, done](const FacadeBundles::Data& data) {
            auto sprite = FacadeBundles::FirstSprite(data);
            // With no sprite the image stays as it was, and the callback below still runs. The
            // scaler gets the sprite's size cut to whole numbers, after the sprite is set.
            if (auto* image = background.Get(); image && sprite) {
                image->SetSprite(sprite);
                if (auto* s = scaler.Get())
                    s->Scaling(static_cast<int>(sprite->Rect().width),
                               static_cast<int>(sprite->Rect().height));
            }
            if (*done) (*done)();
        },
        [done](const std::string&) {
            if (*done) (*done)();
        });
}

// Redraws the texts that depend on the chosen deck; it is called by CreateUi for the first deck
// and by the picker's event for later ones.
void QuestStageDetailScene::ShowCurrentDeckInfo(const Deck& deck) {
    if (_deckNumberText) _deckNumberText->SetText(Format(DECK_NUMBER_TEXT_FORMAT, deck.deckNo));
    // A missing name and an empty one are treated alike: deck 3 is then shown as "チーム3".
    const bool named = deck.name && !deck.name->empty();
    if (_deckNameText)
        _deckNameText->SetText(named ? *deck.name : Format(DECK_NAME_DEFAULT_TEXT_FORMAT, deck.deckNo));
    // The bonus counts only for a stage with an event and a full team; otherwise it is 0, which
    // hides the view and leaves its text untouched.
    const int bonus =
        _stage.eventId > 0 && deck.IsFullMember() ? deck.GetEventSpecialBonus(_stage.eventId) : 0;
    if (_eventSpecialBonusView) _eventSpecialBonusView->SetActive(bonus > 0);
    if (_eventSpecialBonusText && bonus > 0) _eventSpecialBonusText->SetText(Format(BONUS_TEXT, bonus));
}

// CreateUi has just filled the picker when the page first comes in, so the first call only lowers
// the flag. Later calls refresh the picker, as the decks may have been edited meanwhile.
void QuestStageDetailScene::OnInAnimationBegin(const Zelvin::Game::SceneEventHandler::HandlerParam&) {
    if (_firestView) {
        _firestView = false;
        return;
    }
    if (_deckSelectScroller) _deckSelectScroller->Refresh();
}

void QuestStageDetailScene::OnClickMissionDetail() {
    if (!_missionDetailPopupTemplate || !LocalData::User) return;
    auto* body = Engine::Instantiate(_missionDetailPopupTemplate->GetGameObject());
    auto* popupBody = body ? body->GetComponent<MissionDetailPopup>() : nullptr;
    // A clone without the component is never activated or opened.
    if (!popupBody) return;
    body->SetActive(true);
    popupBody->Create(_stage, *LocalData::User);
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    layout.ok = PageKit::CloseButton();
    PageKit::OpenBody("ミッション", body, layout);
}

void QuestStageDetailScene::OnClickDeckSkill() {
    if (!_deckSelectScroller) return;
    // The popup gets its own copy of the deck, not a reference into the picker.
    AC::ShowDeckSkillPopup(std::make_shared<Deck>(_deckSelectScroller->currentDeck()), DeckType::PRACTICE);
}

void QuestStageDetailScene::OnClickDeckEdit() {
    if (!_deckSelectScroller) return;
    auto param = std::make_shared<SceneChangeParam::CardParam>();
    param->PageType = SceneChangeParam::CardParam::ViewType::DECK;
    param->DeckType = DeckType::PRACTICE;
    // The deck scene too receives a copy, so nothing there points into this page's picker.
    param->Deck = std::make_shared<Deck>(_deckSelectScroller->currentDeck());
    param->hideSceneType = Zelvin::Game::Scene::HideSceneType::DISABLE;
    if (auto* scenes = AppliSceneManager::Instance()) scenes->AddPrefabScene("deck", param);
}

// The checks run in a fixed order, and the first that fails shows its own message and stops the
// start. Nothing is stored or opened until all have passed.
void QuestStageDetailScene::OnClickStart() {
    if (!QuestStaticClass::IsQuestOpne(_stage.questType, _stage.chapterId, _stage.eventId)) {
        AC::SimpleMessage(QUEST_ENDED);
        return;
    }
    // With no picker an empty deck takes its place and goes through the same team check.
    const Deck deck = _deckSelectScroller ? _deckSelectScroller->currentDeck() : Deck::Empty();
    if (!deck.IsFullMember()) {
        PageKit::PopupLayout layout;
        layout.allowAutoClose = false;
        layout.ok = PageKit::Ok();
        PageKit::OpenText("", TEAM_NOT_FULL, layout);
        return;
    }
    const auto& master = _stage.Master();
    // AP equal to the cost is enough: with a cost of 10, 10 AP start the game and 9 open the
    // recovery popup. A missing user ends here too, before it is read.
    if (!LocalData::User || LocalData::User->ActionPoint() < master.cost) {
        AC::ShowRecoveryPopup(Zelvin::Game::EnumList::RecoveryItem::AP);
        return;
    }
    // Stored before the scene changes, so the next visit can preselect this team. The result of
    // the save is dropped on purpose: a failed save does not stop the start.
    LocalData::lastUsedDeckNoInQuest = deck.deckNo;
    (void)LocalData::Save();
    auto param = std::make_shared<SceneChangeParam::GameParam>();
    // The chapter comes from the stage's master data, whereas the way back below returns the
    // chapter the page was opened with.
    param->chapterId = master.chapterId;
    param->stageId = _stage.stageId;
    param->deckNo = deck.deckNo;
    param->questType = _stage.questType;
    param->eventId = _stage.eventId;
    if (auto* scenes = AppliSceneManager::Instance()) scenes->ChangePrefabScene("game", param);
}

// Gives the list the same four values this page received, so it can return to the same chapter and
// stage.
void QuestStageDetailScene::OnClickFooterBackButton() {
    auto param = std::make_shared<SceneChangeParam::QuestParam>();
    param->questType = _stage.questType;
    param->chapterId = _stage.chapterId;
    param->stageId = _stage.stageId;
    param->eventId = _stage.eventId;
    if (auto* scenes = AppliSceneManager::Instance())
        scenes->ChangePrefabScene("quest/chapter_and_stage_list", param);
}

void QuestStageDetailScene::OnDestroy() {
    // Removal by token takes away this page's listener only and leaves others on the event.
    if (_deckSelectScroller) _deckSelectScroller->OnChangeSelectedDeck.RemoveListener(_deckChanged);
    if (_deckEditButton) _deckEditButton->onClick.RemoveAllListeners();
    if (_startStageButon) _startStageButon->onClick.RemoveAllListeners();
}

}  // namespace Page::Quest
