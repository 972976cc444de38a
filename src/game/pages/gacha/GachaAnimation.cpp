/*
 * Plays the reveal of a draw as steps driven by an animator's clip events. Initialize stores the
 * draw, makes and dresses the figures and binds the event names to methods; StartAnimation then
 * activates the object. The events play motions on the figures and work on the card at `count`,
 * which EndCheck moves on until the last one. The last card, a skip and an empty draw all end in
 * Finish, which calls the stored callback once.
 */
#include "pages/gacha/GachaAnimation.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Animation/Animator.h"
#include "Assets/SkeletonData.h"
#include "Assets/TemplateAsset.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Skeleton/SkeletonDataAsset.h"
#include "UI/Image.h"
#include "app/AC.h"
#include "media/MarrowGenerator.h"
#include "media/SkeletonAnimationController.h"
#include "model/Card.h"
#include "net/api/messages/GachaDraw.h"
#include "ui/ButtonBase.h"

namespace Page::Gacha {
namespace {

constexpr int CHARA_TEXTURE = 1;
// Over the page's canvas (order 0), which holds the card and the skip control.
constexpr int FIGURE_ORDER = 1;

// Looks on the figure under the place, not on the place itself. A lost place, a place without a
// figure and a missing component all give null, so callers need one check.
template <class Component>
Component* OnFigure(const Engine::ObjectRef<Engine::GameObject>& place) {
    auto* figure = GachaAnimation::FigureAt(place);
    return figure ? figure->GetComponent<Component>() : nullptr;
}

// Puts on a figure the character's texture; a failed load leaves it as it was.
void Dress(const Engine::ObjectRef<Engine::GameObject>& place, int charaId, int textureId) {
    if (auto* generator = OnFigure<MarrowGenerator>(place)) generator->Initialize(charaId, textureId, {}, {});
}

}  // namespace

// With winner 7 and loser 9, isRight 1 gives {7, 9} and any other value {9, 7}. Type 4 puts the
// winner alone on the right, {7, 0}, and type 5 alone on the left, {0, 7}.
std::pair<int, int> GachaAnimation::DuelCharacters(const API::Gacha::GachaDirection& direction) {
    const int win = direction.winCharaId;
    const int lose = direction.loseCharaId;
    switch (direction.directionType) {
        case 0:
            return {0, 0};
        case 4:
            if (win) return {win, 0};
            break;
        case 5:
            if (win) return {0, win};
            break;
        default:
            break;
    }
    // A pair needs both ids. Types 4 and 5 without a winner also come here and leave both sides
    // empty.
    if (!win || !lose) return {0, 0};
    return direction.isRight == 1 ? std::pair{win, lose} : std::pair{lose, win};
}

// The figure is the place's first child, which is where MakeFigures puts it. Any other first child
// would be taken for the figure and keep one from being made.
Engine::GameObject* GachaAnimation::FigureAt(const Engine::ObjectRef<Engine::GameObject>& place) {
    auto* go = place.Get();
    auto* transform = go ? go->GetTransform() : nullptr;
    return transform && transform->ChildCount() > 0 ? transform->GetChild(0)->GetGameObject() : nullptr;
}

void GachaAnimation::MakeFigures(const Figures& figures) {
    std::shared_ptr<Platform::Skeleton::SkeletonDataAsset> skeleton;
    if (figures.skeleton)
        if (auto made = Platform::Skeleton::SkeletonDataAsset::FromAsset(figures.skeleton))
            skeleton = std::move(made).Value();
    // The template and the skeleton are both needed. With either missing no figure is made, and
    // Dress and Play pass over the empty places.
    if (!figures.figure || !skeleton) return;
    AC::EnsureSdFigureTemplate();
    // A copy, because adding the duel and reveal places to BattleChara itself would make
    // Initialize treat them as characters of the draw.
    std::vector<Engine::ObjectRef<Engine::GameObject>> places = BattleChara;
    places.insert(places.end(), {EventMarrowR, EventMarrowL, RareMarrow});
    for (const auto& place : places) {
        auto* at = place.Get();
        if (!at || FigureAt(place)) continue;
        auto* made = Engine::Instantiate(*figures.figure, at->GetTransform());
        auto* figure = made ? made->GetComponent<Platform::Skeleton::SkeletonAnimation>() : nullptr;
        if (!figure) {
            // Left in place, a clone without a skeleton would be the first child and pass for a
            // figure.
            if (made) Engine::Object::Destroy(made);
            continue;
        }
        made->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        // A clone that already has a valid skeleton keeps it; otherwise the shared one is set
        // before Initialize so that it is there to be used.
        if (!figure->IsValid()) {
            figure->skeletonDataAsset = skeleton;
            figure->Initialize(true);
        }
        if (auto* generator = made->GetComponent<MarrowGenerator>()) generator->SetOrderInLayer(FIGURE_ORDER);
    }
}

// An inactive place is passed over as well, so the event methods can address both duellists even
// when only one stands.
void GachaAnimation::Play(const Engine::ObjectRef<Engine::GameObject>& place, const std::string& name,
                          bool loop) {
    auto* go = place.Get();
    auto* player = go && go->ActiveSelf() ? OnFigure<SkeletonAnimationController>(place) : nullptr;
    if (!player) return;
    if (loop)
        player->AnimationLoop(MOTION_TRACK, name);
    else
        player->AnimationStart(MOTION_TRACK, name, {}, false);
}

API::Gacha::GachaDirection GachaAnimation::DirectionOf(const SceneChangeParam::GachaParam& param) {
    const auto& response = param.gachaDrawResponse;
    // Each link is checked before the next is read; front() on an empty vector would be undefined.
    if (!response || !response->Gacha || response->Gacha->Direction.empty()) return {};
    return response->Gacha->Direction.front();
}

// Call it once, before StartAnimation: a second call would add the tap, skip and clip handlers
// again, and each would then run twice.
void GachaAnimation::Initialize(std::shared_ptr<SceneChangeParam::GachaParam> param,
                                std::vector<std::shared_ptr<::Card>> cardList, Callback callback,
                                const Figures& figures) {
    _callback = std::move(callback);
    _param = std::move(param);
    _direction = _param ? DirectionOf(*_param) : API::Gacha::GachaDirection{};
    _cardList = std::move(cardList);
    _rewardList = _param && _param->gachaDrawResponse ? _param->gachaDrawResponse->Reward
                                                      : std::vector<Logic::Reward>{};
    // The animator gets a number from 0 to 5: 7 becomes 5 and -1 becomes 0.
    EventNumber = std::clamp(_direction.directionType, 0, 5);
    RightWin = _direction.isRight == 1;
    // Has to come before the dressing below, since Dress does nothing where no figure stands.
    MakeFigures(figures);
    // More characters than figures are not shown.
    for (std::size_t i = 0; i < BattleChara.size(); ++i) {
        auto* shown = BattleChara[i].Get();
        if (!shown) continue;
        // With five places and three ids, places 0 to 2 are shown and the other two hidden. Only
        // shown places are dressed, which keeps the index into the id list in range.
        shown->SetActive(i < _direction.charaIdList.size());
        if (shown->ActiveSelf()) Dress(BattleChara[i], _direction.charaIdList[i], CHARA_TEXTURE);
    }
    const auto [right, left] = DuelCharacters(_direction);
    for (const auto& [duellist, charaId] : {std::pair{EventMarrowR, right}, std::pair{EventMarrowL, left}}) {
        // Id 0 hides that side, and Play then skips it.
        if (auto* go = duellist.Get()) go->SetActive(charaId != 0);
        if (charaId) Dress(duellist, charaId, CHARA_TEXTURE);
    }
    // Dressed for each card as it comes.
    if (auto* rare = RareMarrow.Get()) rare->SetActive(false);
    // The handlers look the object up when they fire, so one that comes after its destruction does
    // nothing.
    Engine::ObjectRef<GachaAnimation> self(this);
    if (auto* tap = testTap.Get())
        tap->onClick.AddListener([self] {
            if (auto* live = self.Get()) live->Tap();
        });
    if (auto* skip = _skipButton.Get())
        skip->onClick.AddListener([self] {
            if (auto* live = self.Get()) live->Skip();
        });
    // Index of the last card: ten cards give 9 and none gives -1. The cast comes before the
    // subtraction because an unsigned 0 minus 1 would wrap.
    lastnum = static_cast<int>(_cardList.size()) - 1;
    if (auto* animator = anim.Get()) {
        // The strings are what clip events are matched by. A method can be renamed freely, but its
        // string must stay as the clips spell it.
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

// With no cards the callback runs inside this call, and the object is not activated.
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
    // Set before the callback runs, so a skip followed by the last EndCheck, or a call from within
    // the callback, cannot report twice.
    _finished = true;
    // The callback is moved out of the member first, and no member is touched after it returns.
    if (auto callback = std::exchange(_callback, nullptr)) callback();
}

void GachaAnimation::eventWait() {
    _events.push_back("eventWait");
    Play(EventMarrowR, "30_wait_1", true);
    Play(EventMarrowL, "31_wait_1", true);
}
// The log gets the right figure's motion, which also tells the outcome. The left always shows
// paper, so the right wins with scissors and loses with rock.
void GachaAnimation::event1() {
    _events.push_back(RightWin ? "30_janken_scissors" : "30_janken_rock");
    Play(EventMarrowR, _events.back(), false);
    Play(EventMarrowL, "31_janken_paper", false);
}
// The two sides get opposite endings: a right win plays 30_janken_G with 31_janken_B, a left win
// the reverse. The other two result events pair theirs the same way.
void GachaAnimation::event1Result() {
    _events.push_back(RightWin ? "30_janken_G" : "30_janken_B");
    Play(EventMarrowR, _events.back(), false);
    Play(EventMarrowL, RightWin ? "31_janken_B" : "31_janken_G", false);
}
// The left looks up either way; the right's finger points up with it on a win and down on a loss.
void GachaAnimation::event2() {
    _events.push_back(RightWin ? "30_finger_up" : "30_finger_down");
    Play(EventMarrowR, _events.back(), false);
    Play(EventMarrowL, "31_head_up", false);
}
void GachaAnimation::event2Result() {
    _events.push_back(RightWin ? "30_look_way_G" : "30_look_way_B");
    Play(EventMarrowR, _events.back(), false);
    Play(EventMarrowL, RightWin ? "31_look_way_B" : "31_look_way_G", false);
}
void GachaAnimation::event3Result() {
    _events.push_back(RightWin ? "30_arm_wrestling_G" : "30_arm_wrestling_B");
    Play(EventMarrowR, _events.back(), false);
    Play(EventMarrowL, RightWin ? "31_arm_wrestling_B" : "31_arm_wrestling_G", false);
}
void GachaAnimation::event4() {
    _events.push_back("30_fall_down");
    Play(EventMarrowR, _events.back(), false);
}
void GachaAnimation::event5() {
    _events.push_back("31_worry");
    Play(EventMarrowL, _events.back(), false);
}

// Puts the figure of the card at `count` on show and gives the animator its rarity. A bad index or
// an empty entry returns before anything is logged or changed.
void GachaAnimation::RareBranch() {
    if (count < 0 || count >= static_cast<int>(_cardList.size()) || !_cardList[count]) return;
    _events.push_back("RareBranch");
    const auto& master = _cardList[count]->master;
    if (auto* rare = RareMarrow.Get()) {
        rare->SetActive(true);
        Dress(RareMarrow, master.charaId, master.imageId);
    }
    if (auto* animator = anim.Get()) animator->SetInteger(RARITY, master.rarity);
}

// Reads the same `count` as RareBranch, so it must run before EndCheck moves on, or the next
// card's picture would appear.
void GachaAnimation::CardChange() {
    if (count < 0 || count >= static_cast<int>(_cardList.size()) || !_cardList[count]) return;
    _events.push_back("CardChange");
    AC::SetSprite(AC::SpriteType::CardL, _cardList[count]->NormalCardImageId(), Card.Get());
}

void GachaAnimation::MotionChage1() {
    _events.push_back("MotionChage1");
    RareMotion("00_wait_1");
}
void GachaAnimation::MotionChage2() {
    _events.push_back("MotionChage2");
    RareMotion("31_stand");
}
void GachaAnimation::MotionChage3() {
    _events.push_back("MotionChage3");
    RareMotion("30_sit_down");
}

// Applies the same conditions as Play, checked once for both calls. The reset runs once on its own
// track, and the new motion loops on the other.
void GachaAnimation::RareMotion(const std::string& name) {
    auto* go = RareMarrow.Get();
    auto* player = go && go->ActiveSelf() ? OnFigure<SkeletonAnimationController>(RareMarrow) : nullptr;
    if (!player) return;
    player->AnimationStart(RESET_TRACK, SkeletonAnimationController::COMMON_RESET_MOTION, {}, false);
    player->AnimationLoop(MOTION_TRACK, name);
}

// With three cards `lastnum` is 2: the first two checks move `count` to 1 and then 2, and the
// third ends the direction. A single card ends at the first check, as 0 >= 0.
void GachaAnimation::EndCheck() {
    _events.push_back("EndCheck");
    auto* animator = anim.Get();
    // Clears the rarity RareBranch set, so the next card does not start with the previous one's
    // value.
    if (animator) animator->SetInteger(RARITY, 0);
    if (count >= lastnum) {
        if (animator) animator->SetBool(IS_END, true);
        return Finish();
    }
    if (animator) animator->SetBool(IS_END, false);
    ++count;
}

}  // namespace Page::Gacha
