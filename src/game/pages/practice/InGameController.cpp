#include "pages/practice/InGameController.h"

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Tween/Tweens.h"
#include "app/AC.h"
#include "model/Card.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "scene/AppliSceneManager.h"
#include "scene/ChangeSceneBaseParam.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/PopupOptions.h"
#include "ui/header/Header.h"

namespace {

using Status = InGameState::InGameStatus;
using QuestType = Zelvin::Game::EnumList::QuestType;
using Platform::Tween::Tweens;

constexpr float PLAY_SPEED = 1.3f;
// The switch mask's wait and sweep, each way.
constexpr float SWITCH_TIME = 0.7f;
constexpr const char* PARAM_ERROR_TITLE = "エラー";
constexpr const char* PARAM_ERROR_TEXT = "パラメーターが不正です。\nタイトルに戻ります。";
constexpr const char* PAUSE_TITLE = "ポーズ";
constexpr const char* PAUSE_TEXT = "教育を一時停止しています。";
constexpr const char* CANCEL_TEXT =
    "教育を終了すると集めた\nチャームや親密度はなくなります。\nよろしいですか？";

}  // namespace

void InGameController::Create(std::shared_ptr<SceneChangeParam::GameParam> param) {
    setIsLoadingFinish(false);
    InGameState::Dispose();
    if (!param) {
        setIsLoadingFinish(true);
        ParamErrorPopup();
        return;
    }
    Logic::Stage stage;
    stage.stageId = param->stageId;
    stage.questType = static_cast<QuestType>(param->questType);
    stage.eventId = param->eventId;
    InGameState::instance().SetData(stage, param->deckNo);
    Engine::ObjectRef<InGameController> self(this);
    InGameState::instance().PrePareRequest(
        [self, param] {
            if (auto* page = self.Get())
                page->Initialize(param, [self] {
                    if (self) self->setIsLoadingFinish(true);
                });
        },
        // A game that cannot be played merged nothing: the player leaves with the error popup.
        [self] {
            if (!self) return;
            self->setIsLoadingFinish(true);
            self->ParamErrorPopup();
        });
}

void InGameController::Initialize(std::shared_ptr<SceneChangeParam::GameParam> param,
                                  std::function<void()> callback) {
    (void)param;
    if (Components::Header::Exists()) Components::Header::Instance()->SetVisible(false, false);
    if (Footer::Exists()) Footer::Instance()->SetVisible(false);
    if (auto* mask = _endMask.Get()) mask->GetGameObject()->SetActive(false);
    ResetCommunication();
    Unsubscribe();
    auto& state = InGameState::instance();
    Engine::ObjectRef<InGameController> self(this);
    _listeners.push_back({&state.StatusChanged, state.StatusChanged.AddListener([self] {
                              if (self) self->StatusChanged();
                          })});
    _listeners.push_back({&state.SelectedDeck, state.SelectedDeck.AddListener([self] {
                              if (self) self->SelectedDeck();
                          })});
    CreateCharacters();
    state.SetTimeScale(PLAY_SPEED);
    Tweens::SetTimeScale(PLAY_SPEED);
    state.Resume();
    // The opening: the partner walks on, the HUD shows the turn, the choice opens.
    StartTurn();
    if (callback) callback();
}

void InGameController::CreateCharacters() {
    auto& state = InGameState::instance();
    auto* area = _figureArea.Get();
    for (const auto& partner : state.Game.partnerList) {
        if (state.PartnerList().count(partner.charaId)) continue;
        auto* go = Engine::GameObject::Create("Partner" + std::to_string(partner.charaId), area);
        auto* figure = go->AddComponent<InGame::CharacterController>();
        figure->data = {.charaId = partner.charaId, .attribute = partner.attributeId, .isPartner = true};
        go->SetActive(false);
        state.AddPartner(partner.charaId, figure);
        state.SetPartner(figure);
    }
    const auto& cards = state.DeckCardList();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto& card = cards[i];
        auto* go = Engine::GameObject::Create("Member" + std::to_string(card->id), area);
        auto* figure = go->AddComponent<InGame::CharacterController>();
        figure->card = card;
        figure->data = {.userCardId = card->id,
                        .cardId = card->masterId,
                        .charaId = card->Master().charaId,
                        .imageId = card->Master().imageId,
                        .attribute = card->Master().attribute};
        go->SetActive(false);
        state.AddCharacter(card->id, figure);
        if (i < _deckCards.size()) {
            if (auto* button = _deckCards[i].Get()) {
                button->SetCard(card->id, card->Chara().name);
                Engine::ObjectRef<InGameController> self(this);
                button->onTap = [self](std::int32_t id) {
                    if (self) self->OnTapCard(id);
                };
            }
        }
    }
}

void InGameController::ShowDeck(bool shown) {
    for (auto& ref : _deckCards)
        if (auto* card = ref.Get()) card->GetGameObject()->SetActive(shown && card->userCardId != 0);
}

void InGameController::StartTurn() {
    auto& state = InGameState::instance();
    ShowDeck(true);
    for (auto& ref : _deckCards)
        if (auto* card = ref.Get()) card->SetSelectable(!state.IsPrevSelectedCharacter(card->userCardId));
    Engine::ObjectRef<InGameController> self(this);
    auto ready = [self] {
        if (!self) return;
        if (auto* hud = self->_inGameUIManager.Get()) hud->PrepareUI();
        InGameState::instance().StatusChange(Status::TURN_START);
    };
    if (auto* partner = state.Partner())
        partner->OnStage(ready);
    else
        ready();
}

void InGameController::OnTapCard(std::int32_t userCardId) {
    auto& state = InGameState::instance();
    if (state.Status != Status::TURN_START || _isSelected || state.IsPrevSelectedCharacter(userCardId))
        return;
    state.SelecteDeck(userCardId);
}

void InGameController::SelectedDeck() {
    if (_isSelected) return;
    _isSelected = true;
    Engine::ObjectRef<InGameController> self(this);
    InGameState::instance().PlayRequest([self] {
        auto* page = self.Get();
        if (!page) return;
        auto& state = InGameState::instance();
        page->ResetCommunication();
        if (auto* hud = page->_inGameUIManager.Get()) hud->HideAllUI();
        page->ShowDeck(false);
        if (state.IsSkillTurn())
            page->CreateSkillCommunication();
        else
            page->CreateCommunication();
        state.StatusChange(Status::INPROGRESS);
        page->_communicationManager->action->Ready();
    });
}

void InGameController::StatusChanged() {
    switch (InGameState::instance().Status) {
        case Status::TURNEND:
            TurnEnd();
            break;
        case Status::END:
            if (auto* mask = _endMask.Get()) mask->GetGameObject()->SetActive(true);
            break;
        default:
            break;
    }
}

void InGameController::TurnEnd() {
    _isSelected = false;
    InGameState::instance().TurnEnd();
    // The turn changes behind the switch mask: it covers the screen, the next turn is prepared,
    // it leaves, and the new partner walks on.
    Engine::ObjectRef<InGameController> self(this);
    Tweens::DelayedCall(SWITCH_TIME, [self] {
        if (!self) return;
        InGameState::instance().PrepareNextTurn();
        if (auto* hud = self->_inGameUIManager.Get()) hud->HideAllUI();
        Tweens::DelayedCall(SWITCH_TIME, [self] {
            if (self) self->StartTurn();
        });
    });
}

void InGameController::QuestEnd() {
    if (auto* mask = _endMask.Get()) mask->GetGameObject()->SetActive(false);
    auto param = std::make_shared<SceneChangeParam::ChangeSceneBaseParam>();
    param->hideSceneType = Zelvin::Game::Scene::HideSceneType::DISABLE;
    const bool tutorial = InGameState::instance().GetQuestType() == QuestType::TUTORIAL;
    if (auto* scenes = AppliSceneManager::Instance())
        scenes->AddPrefabScene(tutorial ? TUTORIAL_RESULT_PAGE : RESULT_PAGE, param);
}

void InGameController::Suspend() {
    Pause(false);
    InGameState::instance().UpdateUserValue();
    if (auto* scenes = AppliSceneManager::Instance()) scenes->ChangePrefabScene("mypage");
}

void InGameController::ParamErrorPopup() {
    OpenPopup(PARAM_ERROR_TITLE, PARAM_ERROR_TEXT, {{"OK", [] { AC::BackTopPage(); }}});
}

void InGameController::Pause(bool isPause) {
    InGameState::instance().isPause = isPause;
    if (isPause)
        Tweens::PauseAll();
    else
        Tweens::PlayAll();
}

void InGameController::PausePopup() {
    auto& state = InGameState::instance();
    if (state.isPause || state.Status == Status::NONE) return;
    Pause(true);
    Engine::ObjectRef<InGameController> self(this);
    OpenPopup(PAUSE_TITLE, PAUSE_TEXT,
              {{"教育を終了",
                [self] {
                    if (self) self->CancelQuestPopup();
                }},
               {"中断",
                [self] {
                    if (self) self->Suspend();
                }},
               {"再開", [self] {
                    if (self) self->Pause(false);
                }}});
}

void InGameController::CancelQuestPopup() {
    Engine::ObjectRef<InGameController> self(this);
    OpenPopup(PAUSE_TITLE, CANCEL_TEXT,
              {{"キャンセル",
                [self] {
                    if (self) self->Pause(false);
                }},
               {"OK", [self] {
                    InGameState::instance().CancelRequest([self] {
                        if (self) self->Suspend();
                    });
                }}});
}

void InGameController::OnApplicationPause(bool paused) {
    if (paused && InGameState::instance().GetQuestType() != QuestType::TUTORIAL) PausePopup();
}

void InGameController::OpenPopup(const std::string& title, const std::string& text,
                                 std::vector<std::pair<std::string, std::function<void()>>> buttons) {
    auto* popup = AC::Popup(title, text);
    if (!popup) return;
    Engine::ObjectRef<Popup> ref(popup);
    PopupOptions options;
    options.allowAutoClose = false;
    options.size = PopupTypes::Size::M;
    std::vector<PopupTypes::ButtonInfo> infos;
    for (auto& [label, action] : buttons) {
        PopupTypes::ButtonInfo button;
        button.title = label;
        button.imageType = PopupTypes::ButtonImageTypes::OK_M;
        button.onClick = [ref, action = std::move(action)] {
            if (auto* live = ref.Get()) live->Close();
            if (action) action();
        };
        infos.push_back(std::move(button));
    }
    options.buttonInfoList = std::move(infos);
    popup->SetOptions(std::move(options));
    popup->Open();
}

void InGameController::Unsubscribe() {
    for (auto& [event, token] : _listeners)
        event->RemoveListener(token);
    _listeners.clear();
}

void InGameController::OnDestroy() {
    // The state may have been disposed and built again by a later page.
    _listeners.clear();
    Tweens::SetTimeScale(1.0f);
}
