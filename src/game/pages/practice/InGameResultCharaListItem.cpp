/*
 * Fills one character row with the values before and after the play and lets its gauge run from
 * one to the other. Initialize takes the old values from the saved player, so it must run before
 * the play is merged into that player. Both the gauge's end and Skip lead to Finish, which reports
 * to the owner.
 */
#include "pages/practice/InGameResultCharaListItem.h"

#include <string>
#include <utility>

#include "Assets/Sprite.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/FacadeBundles.h"
#include "ui/cards/GallanLoveGauge.h"

using SpriteType = Zelvin::Game::EnumList::SpriteType;

void InGameResultCharaListItem::Initialize(const Logic::Chara& after, Callback callback) {
    _callback = std::move(callback);
    if (_gaugeTemplate && _gaugeWrapper) {
        if (auto* made = Engine::Instantiate(_gaugeTemplate->GetGameObject(), _gaugeWrapper.Get())) {
            made->SetActive(true);
            made->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            _gallanLoveGauge = made->GetComponent<Components::GallanLoveGauge>();
        }
    }
    _newChara = after;
    auto before = LocalData::User ? LocalData::User->FindChara(after.masterId) : nullptr;
    if (before) {
        _oldChara = *before;
    } else {
        // A character the saved player lacks starts from a default record with only its id set.
        _oldChara = Logic::Chara{};
        _oldChara.masterId = after.masterId;
    }
    if (auto* gauge = _gallanLoveGauge.Get()) gauge->SetData(_oldChara);
    AC::SetSprite(SpriteType::Member, AC::GetMemberStoryImageName(after.masterId, 1, "a"),
                  _memberImage.Get());
    SetName();
    if (auto* text = _giveExpText.Get())
        text->SetText("+" + std::to_string(_newChara.experience - _oldChara.experience));
    auto* gauge = _gallanLoveGauge.Get();
    // With no gauge no animation will ever report, so the row finishes at once and its owner does
    // not wait for it.
    if (!gauge) return Finish();
    gauge->GaugeAnimationWithLevelUp(_oldChara, _newChara,
                                     [self = Engine::ObjectRef<InGameResultCharaListItem>(this)] {
                                         if (auto* row = self.Get()) row->Finish();
                                     });
}

void InGameResultCharaListItem::SetName() {
    const std::string bundle = AC::GetCharaNameImagePath() + std::to_string(_newChara.masterId);
    const Engine::ObjectRef<InGameResultCharaListItem> self(this);
    FacadeBundles::Load(
        bundle,
        [self](const FacadeBundles::Data& data) {
            // The row may be gone by the time the bundle arrives. The name object is activated
            // only once its sprite is set.
            auto* row = self.Get();
            if (!row || !row->_name) return;
            auto loader = data.assetBundleLoader();
            if (auto sprite = loader ? loader->LoadAsset<Engine::Sprite>() : nullptr) {
                row->_name->SetSprite(sprite);
                row->_name->GetGameObject()->SetActive(true);
            }
        },
        [](const std::string&) {});
}

void InGameResultCharaListItem::Finish() {
    _completeAll = true;
    if (_callback) {
        auto callback = _callback;  // a skip calls it again
        callback();
    }
}

// Puts the gauge at the final values and finishes directly, without waiting for the animation's
// callback.
void InGameResultCharaListItem::Skip() {
    if (auto* gauge = _gallanLoveGauge.Get()) {
        gauge->_gaugeAnimationCompleteAll = true;
        gauge->SetData(_newChara);
    }
    Finish();
}
