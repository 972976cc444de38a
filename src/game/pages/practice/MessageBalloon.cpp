/*
 * Fills a figure's name plate and shows its spoken lines in the balloon. `Initialize` must come
 * before the first `ShowMessage`, since it records the normal sprite that later lines return to.
 * `ShowMessage` picks the look, opens the balloon and calls back after a hold, leaving the balloon
 * open; `Hide` closes it.
 */
#include "pages/practice/MessageBalloon.h"

#include "Core/GameObject.h"
#include "Tween/Sequence.h"
#include "Tween/Tweens.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "model/Chara.h"
#include "model/LocalData.h"
#include "model/User.h"

void CharaStatus::Initialize(const InGameState::CharacterData& characterData) {
    _characterData = characterData;
    if (auto* name = _nameText.Get()) {
        Logic::Chara chara;
        chara.masterId = characterData.charaId;
        name->SetText(chara.Master().name);
    }
    for (std::size_t i = 0; i < _attrList.size(); ++i)
        if (auto* mark = _attrList[i].Get())
            mark->SetActive(static_cast<int>(i) + 1 == characterData.attribute);
    if (auto* partner = _partnerIcon.Get()) partner->SetActive(characterData.isPartner);
}

void MessageBalloon::Initialize(const InGameState::CharacterData& characterData) {
    _characterData = characterData;
    // Must be read before a line swaps in the synchro sprite; read after that, the synchro look
    // would be kept as the normal one.
    if (auto* image = _balloonImage.Get()) _normalBalloon = image->GetSprite();
    if (auto* status = _charaStatus.Get()) status->Initialize(characterData);
}

std::string MessageBalloon::PrepareLine(const std::string& message) {
    std::string line = AC::ReplaceNewlineCode(message);
    const std::string tag = PLAYER_TAG;
    std::string name;
    if (LocalData::User) name = LocalData::User->nickName.value_or(std::string());
    // The search goes on behind the inserted name, so a nickname that itself holds the tag is not
    // expanded again and the loop ends. Without a user the name is empty and the tag is simply cut
    // out.
    for (auto at = line.find(tag); at != std::string::npos; at = line.find(tag, at + name.size()))
        line.replace(at, tag.size(), name);
    return line;
}

void MessageBalloon::ShowMessage(const std::string& message, Callback callback) {
    if (auto* image = _balloonImage.Get()) {
        const bool buff = InGameState::HasInstance() && InGameState::instance().IsSyncroBuff();
        const auto& sprite = buff && _syncroBalloon ? _syncroBalloon : _normalBalloon;
        if (sprite) image->SetSprite(sprite);
    }
    Show();
    _message = PrepareLine(message);
    auto* text = _messageText.Get();
    if (text) text->SetText("");
    // The sequence runs on after this call, so it holds a checked reference to the text and its
    // own copy of the line.
    Engine::ObjectRef<Engine::Text> shown(text);
    auto line = _message;
    Platform::Tween::Tweens::NewSequence()
        .AppendCallback([shown, line] {
            if (auto* live = shown.Get()) live->SetText(line);
        })
        .AppendInterval(LINE_HOLD)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

void MessageBalloon::Show() {
    if (auto* go = GetGameObject()) go->SetActive(true);
}

void MessageBalloon::Hide() {
    if (auto* go = GetGameObject()) go->SetActive(false);
}
