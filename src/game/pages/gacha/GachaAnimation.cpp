#include "pages/gacha/GachaAnimation.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "UI/Image.h"
#include "app/AC.h"
#include "model/Card.h"
#include "net/api/messages/GachaDraw.h"
#include "ui/ButtonBase.h"

namespace Page::Gacha {

API::Gacha::GachaDirection GachaAnimation::DirectionOf(const SceneChangeParam::GachaParam& param) {
    const auto& response = param.gachaDrawResponse;
    if (!response || !response->Gacha || response->Gacha->Direction.empty()) return {};
    return response->Gacha->Direction.front();
}

void GachaAnimation::Initialize(std::shared_ptr<SceneChangeParam::GachaParam> param,
                                std::vector<std::shared_ptr<::Card>> cardList, Callback callback) {
    _callback = std::move(callback);
    _param = std::move(param);
    _direction = _param ? DirectionOf(*_param) : API::Gacha::GachaDirection{};
    _cardList = std::move(cardList);
    _rewardList = _param && _param->gachaDrawResponse ? _param->gachaDrawResponse->Reward
                                                      : std::vector<Logic::Reward>{};
    EventNumber = std::clamp(_direction.directionType, 0, 5);
    RightWin = _direction.isRight == 1;
    // More characters than figures are not shown.
    for (std::size_t i = 0; i < BattleChara.size(); ++i)
        if (auto* figure = BattleChara[i].Get()) figure->SetActive(i < _direction.charaIdList.size());
    Engine::ObjectRef<GachaAnimation> self(this);
    if (auto* tap = testTap.Get())
        tap->onClick.AddListener([self] {
            if (auto* live = self.Get()) live->Tap();
        });
    if (auto* skip = _skipButton.Get())
        skip->onClick.AddListener([self] {
            if (auto* live = self.Get()) live->Skip();
        });
    lastnum = static_cast<int>(_cardList.size()) - 1;
    if (auto* animator = anim.Get()) {
        const std::pair<const char*, void (GachaAnimation::*)()> events[] = {
            {"eventWait", &GachaAnimation::eventWait},
            {"event1", &GachaAnimation::event1},
            {"event1Result", &GachaAnimation::event1Result},
            {"event2", &GachaAnimation::event2},
            {"event2Result", &GachaAnimation::event2Result},
            {"event3Result", &GachaAnimation::event3Result},
            {"event4", &GachaAnimation::event4},
            {"event5", &GachaAnimation::event5},
            {"CardChange", &GachaAnimation::CardChange},
            {"MotionChage1", &GachaAnimation::MotionChage1},
            {"MotionChage2", &GachaAnimation::MotionChage2},
            {"MotionChage3", &GachaAnimation::MotionChage3},
            {"RareBranch", &GachaAnimation::RareBranch},
            {"EndCheck", &GachaAnimation::EndCheck}};
        for (const auto& [name, method] : events)
            animator->AddEventHandler(
                name,
                [self, method] {
                    if (auto* live = self.Get()) (live->*method)();
                },
                Engine::ObjectRef<Engine::Object>(this));
        animator->SetInteger(EVENT, EventNumber);
        animator->SetBool(MULTI, _cardList.size() > 1);
    }
}

void GachaAnimation::StartAnimation() {
    // No card to reveal: straight to the result.
    if (_cardList.empty()) return Finish();
    GetGameObject()->SetActive(true);
}

void GachaAnimation::Tap() {
    if (auto* animator = anim.Get()) animator->SetTrigger(TAP);
}

void GachaAnimation::Skip() {
    Finish();
}

void GachaAnimation::Finish() {
    if (_finished) return;
    _finished = true;
    if (auto callback = std::exchange(_callback, nullptr)) callback();
}

void GachaAnimation::eventWait() {
    _events.push_back("eventWait");
}
void GachaAnimation::event1() {
    _events.push_back(RightWin ? "30_janken_scissors" : "30_janken_rock");
}
void GachaAnimation::event1Result() {
    _events.push_back(RightWin ? "30_janken_G" : "30_janken_B");
}
void GachaAnimation::event2() {
    _events.push_back(RightWin ? "30_finger_up" : "30_finger_down");
}
void GachaAnimation::event2Result() {
    _events.push_back(RightWin ? "30_look_way_G" : "30_look_way_B");
}
void GachaAnimation::event3Result() {
    _events.push_back(RightWin ? "30_arm_wrestling_G" : "30_arm_wrestling_B");
}
void GachaAnimation::event4() {
    _events.push_back("30_fall_down");
}
void GachaAnimation::event5() {
    _events.push_back("31_worry");
}

void GachaAnimation::RareBranch() {
    if (count < 0 || count >= static_cast<int>(_cardList.size()) || !_cardList[count]) return;
    _events.push_back("RareBranch");
    if (auto* animator = anim.Get()) animator->SetInteger(RARITY, _cardList[count]->master.rarity);
}

void GachaAnimation::CardChange() {
    if (count < 0 || count >= static_cast<int>(_cardList.size()) || !_cardList[count]) return;
    _events.push_back("CardChange");
    AC::SetSprite(AC::SpriteType::CardL, _cardList[count]->NormalCardImageId(), Card.Get());
}

void GachaAnimation::MotionChage1() {
    _events.push_back("MotionChage1");
}
void GachaAnimation::MotionChage2() {
    _events.push_back("MotionChage2");
}
void GachaAnimation::MotionChage3() {
    _events.push_back("MotionChage3");
}

void GachaAnimation::EndCheck() {
    _events.push_back("EndCheck");
    auto* animator = anim.Get();
    if (animator) animator->SetInteger(RARITY, 0);
    if (count >= lastnum) {
        if (animator) animator->SetBool(IS_END, true);
        return Finish();
    }
    if (animator) animator->SetBool(IS_END, false);
    ++count;
}

}  // namespace Page::Gacha
