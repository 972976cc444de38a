/*
 * Shows one card's experience gain, from the state the player held before the play to the state
 * after it. _oldCard is a working copy whose experience climbs as the gauge advances, while
 * _newCard holds the target. LevelUp drives the gauge through the callbacks of a GaugeView, and
 * both its natural end and Skip lead to Finish, which reports to the owner.
 */
#include "pages/practice/InGameResultCardListItem.h"

#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "model/Card.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/cards/CardExpGauge.h"

using SpriteType = Zelvin::Game::EnumList::SpriteType;

// `after` must not be null. The gauge is optional: without its template or wrapper the row still
// shows its texts and finishes.
void InGameResultCardListItem::Initialize(std::shared_ptr<Card> after, Callback callback) {
    _callback = std::move(callback);
    if (_gaugeTemplate && _gaugeWrapper) {
        if (auto* made = Engine::Instantiate(_gaugeTemplate->GetGameObject(), _gaugeWrapper.Get())) {
            made->SetActive(true);
            made->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            _cardExpGauge = made->GetComponent<Components::CardExpGauge>();
        }
    }
    _newCard = std::move(after);
    auto before = LocalData::User ? LocalData::User->FindCard(_newCard->id) : nullptr;
    // A card the player did not hold before the play starts where it ends.
    _oldCard = std::make_shared<Card>(before ? *before : *_newCard);
    ShowWorking();
    AC::SetSprite(SpriteType::CardL, _newCard->CardImageId(), _cardImage.Get());
    if (auto* text = _giveExpText.Get())
        text->SetText("+" + std::to_string(_newCard->experience - _oldCard->experience));
    LevelUp();
}

void InGameResultCardListItem::ShowWorking() {
    if (auto* text = _levelText.Get()) text->SetText(std::to_string(_oldCard->Level()));
    if (auto* gauge = _cardExpGauge.Get()) gauge->SetData(*_oldCard);
}

void InGameResultCardListItem::LevelUp() {
    const Engine::ObjectRef<InGameResultCardListItem> self(this);
    const Card shape = *_oldCard;
    // Answers for any experience value on a private copy, so probing level bounds leaves _oldCard
    // untouched.
    auto spanAt = [shape](int experience) {
        Card at = shape;
        at.experience = experience;
        return InGameResult::LevelSpan{at.Level(), at.TotalExp(), at.NextLevelEp()};
    };
    InGameResult::GaugeView view;
    view.texts = [self](const InGameResult::GaugeSegment& segment) {
        if (auto* row = self.Get(); row && row->_cardExpGauge)
            row->_cardExpGauge->SetExpText(std::to_string(segment.exp), std::to_string(segment.span));
    };
    // A missing gauge calls done at once so the run still reaches Finish; a destroyed row drops it
    // and the run ends there.
    view.animate = [self](float from, float to, std::function<void()> done) {
        auto* row = self.Get();
        if (!row) return;
        if (auto* gauge = row->_cardExpGauge.Get())
            gauge->GuageAnimation(from, to, std::move(done));
        else if (done)
            done();
    };
    // Moving the working card forward makes the level text and the gauge follow the experience
    // reached.
    view.show = [self](int experience) {
        auto* row = self.Get();
        if (!row) return;
        row->_oldCard->experience = experience;
        row->ShowWorking();
    };
    _gauge.Run(InGameResult::GaugeSegments(_oldCard->experience, _newCard->experience, spanAt),
               std::move(view), [self] {
                   if (auto* row = self.Get()) row->Finish();
               });
}

// Can run twice for one row, since Skip calls it even after the gauge has ended, so the owner's
// callback must tolerate repeats.
void InGameResultCardListItem::Finish() {
    _completeAll = true;
    if (_callback) {
        auto callback = _callback;  // a skip calls it again
        callback();
    }
}

void InGameResultCardListItem::Skip() {
    // The run is completed first, so that the final values drawn below are the last ones written.
    // They come from _newCard, as _oldCard may still hold a value from midway.
    _gauge.Complete();
    if (_newCard) {
        if (auto* gauge = _cardExpGauge.Get()) gauge->SetData(*_newCard);
        if (auto* text = _levelText.Get()) text->SetText(std::to_string(_newCard->Level()));
    }
    Finish();
}
