/*
 * Builds the figures of the practice stage and waits until each has reported. Initialize stores
 * the callback and starts the Cast coroutine, which sets `totalCharacter`, creates partners and
 * then team members, and sleeps frame by frame until the counter reaches 0. Every figure must
 * lower the counter once, through its load callback or on the spot if it could not be made;
 * otherwise the callback never comes.
 */
#include "pages/practice/CharacterManager.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "model/Card.h"
#include "pages/practice/CharacterController.h"
#include "pages/practice/InGameState.h"
#include "pages/practice/MessageBalloon.h"

void CharacterManager::Start() {
    // The two base balloons serve only as templates for the copies, so they stay hidden.
    if (auto* left = _baseMessageLeft.Get()) left->Hide();
    if (auto* right = _baseMessageRight.Get()) right->Hide();
}

void CharacterManager::Initialize(Callback callback) {
    _callback = std::move(callback);
    StartCoroutine(Cast(Engine::ObjectRef<CharacterManager>(this)));
}

// Static, with the reference passed by value: the coroutine can be resumed after the manager is
// destroyed, so it checks `self` after each wait instead of relying on `this`.
Engine::Routine CharacterManager::Cast(Engine::ObjectRef<CharacterManager> self) {
    auto* manager = self.Get();
    if (!manager) co_return;
    auto& state = InGameState::instance();
    // Counted before any figure is made, because a figure can fail inside its own Initialize and
    // lower the counter right there. One partner and five cards start it at 6.
    manager->totalCharacter = static_cast<int>(state.Game.partnerList.size() + state.DeckCardList().size());
    manager->CreatePartner();
    manager->CreateDeckCharacter();
    // The base is switched off only after copying; Make activates each copy itself.
    if (auto* base = manager->_baseChara.Get()) base->GetGameObject()->SetActive(false);
    while (self && self->totalCharacter > 0)
        co_await Engine::NextFrame{};
    if (!self) co_return;
    // Moved out and cleared first, so the callback may call Initialize again without losing the
    // new one.
    auto callback = std::move(self->_callback);
    self->_callback = nullptr;
    if (callback) callback();
}

InGame::CharacterController* CharacterManager::Make() {
    auto* base = _baseChara.Get();
    if (!base) return nullptr;
    auto* baseObject = base->GetGameObject();
    auto* go = Engine::Instantiate(baseObject, GetTransform());
    // The copy hangs under the manager, so it is moved to the base's world position.
    go->GetTransform()->SetPosition(baseObject->GetTransform()->Position());
    go->SetActive(true);
    return go->GetComponent<InGame::CharacterController>();
}

void CharacterManager::CreatePartner() {
    auto& state = InGameState::instance();
    for (const auto& partner : state.Game.partnerList) {
        InGameState::CharacterData data{
            .cardId = 0, .charaId = partner.charaId, .attribute = partner.attributeId, .isPartner = true};
        auto* figure = Make();
        if (!figure) {
            --totalCharacter;
            continue;
        }
        figure->GetGameObject()->SetName("Partner" + std::to_string(partner.charaId));
        // Must precede Initialize, which reads the side, ids and balloon data from it.
        figure->characterData = data;
        state.AddPartner(partner.charaId, figure);
        state.SetPartner(figure);
        Engine::ObjectRef<CharacterManager> self(this);
        auto* balloon = _baseMessageLeft.Get();
        // The copy shares the base balloon's parent and so its layout space. Without a base the
        // figure gets a null balloon and its lines complete at once.
        auto* copy = balloon
                         ? Engine::Instantiate(balloon->GetGameObject(), balloon->GetTransform()->Parent())
                         : nullptr;
        figure->Initialize(copy ? copy->GetComponent<MessageBalloon>() : nullptr, [self] {
            if (auto* live = self.Get()) --live->totalCharacter;
        });
    }
}

void CharacterManager::CreateDeckCharacter() {
    auto& state = InGameState::instance();
    for (const auto& card : state.DeckCardList()) {
        auto* figure = Make();
        if (!figure) {
            --totalCharacter;
            continue;
        }
        figure->GetGameObject()->SetName("Member" + std::to_string(card->id));
        figure->card = card;
        // `userCardId` is the player's own card and also the key for AddCharacter, while `cardId`
        // is the master record used for lookups.
        figure->characterData = {.userCardId = card->id,
                                 .cardId = card->masterId,
                                 .charaId = card->Master().charaId,
                                 .attribute = card->Master().attribute,
                                 .isPartner = false};
        state.AddCharacter(card->id, figure);
        Engine::ObjectRef<CharacterManager> self(this);
        auto* balloon = _baseMessageRight.Get();
        auto* copy = balloon
                         ? Engine::Instantiate(balloon->GetGameObject(), balloon->GetTransform()->Parent())
                         : nullptr;
        figure->Initialize(copy ? copy->GetComponent<MessageBalloon>() : nullptr, [self] {
            if (auto* live = self.Get()) --live->totalCharacter;
        });
    }
}
