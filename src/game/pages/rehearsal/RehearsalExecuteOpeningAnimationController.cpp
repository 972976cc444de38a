/*
 * Drives an opening that shows the lead's figure and card, then repeats one animator round for
 * each invoked skill. SetData loads the title, the card pictures and the voices in turn and calls
 * back when all have been answered; enabling the object after that starts the show. From then on
 * the animator's events call the steps, which share _currentSkillIndex. In each round EndCheck
 * must come before ChangeSkill, whose members it looks up, and MarrowAction must come last, since
 * it advances the index.
 */
#include "pages/rehearsal/RehearsalExecuteOpeningAnimationController.h"

#include <set>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "media/AppliSoundManager.h"
#include "media/SkeletonAnimationController.h"
#include "model/Card.h"
#include "pages/rehearsal/RehearsalResultRules.h"
#include "ui/FacadeBundles.h"
#include "ui/rehearsal/RehearsalStaticClass.h"

namespace Page::Rehearsal {

namespace {

// Ids and key of motions that SetData resolves to names once, so the animator events need no
// lookup.
constexpr int ENTRY_MOTION_ID = 3;
constexpr int WAIT_MOTION_ID = 5;
constexpr const char* POWER_UP_KEY = "1_powerup";

using Self = RehearsalExecuteOpeningAnimationController;

}  // namespace

void Self::Awake() {
    AnimationController::Awake();
    auto* animator = GetComponent<Engine::Animator>();
    if (!animator) return;
    Engine::ObjectRef<Self> self(this);
    // Pairs each event name with the member it calls. One loop registers them all, so a new event
    // needs just a new row here.
    const std::pair<const char*, void (Self::*)()> events[] = {{END_CHECK_EVENT, &Self::EndCheck},
                                                               {CHANGE_SKILL_EVENT, &Self::ChangeSkill},
                                                               {SKILL_VOICE_EVENT, &Self::SkillVoice},
                                                               {MARROW_ACTION_EVENT, &Self::MarrowAction}};
    for (const auto& [name, step] : events)
        _handlers.push_back(animator->AddEventHandler(
            name,
            [self, step = step] {
                // The handler goes through the ref, so an event that fires after this object has
                // gone is ignored.
                if (auto* live = self.Get()) (live->*step)();
            },
            self));
}

void Self::OnDestroy() {
    if (auto* animator = GetComponent<Engine::Animator>())
        for (int token : _handlers)
            animator->RemoveEventHandler(token);
    _handlers.clear();
    AnimationController::OnDestroy();
}

void Self::SetData(int eventId, int rehearsalStageId, const Deck& deck,
                   std::vector<Logic::Battle::BattleSkillList> skillList, Engine::GameObject* sdMainMember,
                   Callback callback) {
    _eventId = eventId;
    _rehearsalStageId = rehearsalStageId;
    _deck = deck;
    _skillList = std::move(skillList);
    _sdMainMember = sdMainMember;
    // Kept hidden until OnEnable, so the figure is not seen standing around before its entry
    // motion.
    if (sdMainMember) sdMainMember->SetActive(false);
    _entryMotion = ResultRules::CommonMotion(ENTRY_MOTION_ID);
    _waitMotion = ResultRules::CommonMotion(WAIT_MOTION_ID);
    _skillInvokeMotion = ResultRules::RehearsalMotion(POWER_UP_KEY);
    // An empty deck or an empty first slot gives a blank name.
    const auto cards = _deck.CardList();
    if (auto* text = _mainMemberNameText.Get())
        text->SetText(!cards.empty() && cards.front() ? cards.front()->Chara().name : std::string());
    if (auto* text = _skillNameText.Get()) text->SetText("");

    Engine::ObjectRef<Self> self(this);
    // The three loads run one after another, and each step checks that this object still exists.
    // If it has gone, the chain stops and the callback is not called.
    LoadTitle([self, callback = std::move(callback)] {
        auto* live = self.Get();
        if (!live) return;
        live->LoadCards([self, callback] {
            auto* again = self.Get();
            if (!again) return;
            again->PreloadVoices([self, callback] {
                auto* done = self.Get();
                if (!done) return;
                // Set before the callback, because the callback may enable this object at once and
                // OnEnable starts nothing without the flag.
                done->_isSetDataFinished = true;
                if (callback) callback();
            });
        });
    });
}

// A title that cannot be loaded leaves the image as it is and the chain goes on.
void Self::LoadTitle(Callback next) {
    Engine::ObjectRef<Self> self(this);
    FacadeBundles::Load(
        RehearsalStaticClass::GetRehearsalTitleImagePath(_eventId, _rehearsalStageId),
        [self, next](const FacadeBundles::Data& data) {
            if (auto* live = self.Get(); live && live->_titleImage)
                if (auto sprite = FacadeBundles::FirstSprite(data)) live->_titleImage->SetSprite(sprite);
            next();
        },
        [next](const std::string&) { next(); });
}

void Self::LoadCards(Callback next) {
    // The set drops empty slots and repeated cards: five cards of which two share a master id give
    // four loads and a counter starting at 4.
    std::set<int> ids;
    for (const auto& card : _deck.CardList())
        if (card) ids.insert(card->Master().id);
    if (ids.empty()) return next();
    // One load per master id; each answer (image or failure) counts down to the next step.
    auto left = std::make_shared<int>(static_cast<int>(ids.size()));
    Engine::ObjectRef<Self> self(this);
    auto oneDone = [self, left, next] {
        // The counter holds the full number before the first load starts, so answers that come
        // back immediately cannot bring it to zero early.
        if (--*left > 0) return;
        if (auto* live = self.Get()) {
            // The lead's picture is set after the last answer, when the sprite list is as full as
            // it will get. A failed load has no entry, and the image then stays unchanged.
            const auto cards = live->_deck.CardList();
            if (!cards.empty() && cards.front() && live->_mainMemberCardImage) {
                const auto found = live->_cardSpriteList.find(cards.front()->Master().id);
                if (found != live->_cardSpriteList.end())
                    live->_mainMemberCardImage->SetSprite(found->second);
            }
        }
        next();
    };
    for (int id : ids)
        FacadeBundles::Load(
            AC::GetTexturePath(AC::SpriteType::CardL, id),
            [self, id, oneDone](const FacadeBundles::Data& data) {
                if (auto* live = self.Get())
                    if (auto sprite = FacadeBundles::FirstSprite(data))
                        live->_cardSpriteList.emplace(id, sprite);
                oneDone();
            },
            [oneDone](const std::string&) { oneDone(); });
}

// Picks one voice per skill now, so that the sheets to preload and the cues played later agree.
void Self::PreloadVoices(Callback next) {
    _skillVoiceCueList.clear();
    std::vector<std::string> sheets;
    for (const auto& skill : _skillList) {
        auto cue = ResultRules::PickSkillVoice(_eventId, skill);
        // Several skills may use the same sheet; it is requested once.
        if (cue && std::find(sheets.begin(), sheets.end(), cue->first) == sheets.end())
            sheets.push_back(cue->first);
        // A skill without a voice still gets an empty entry, which keeps this list in step with
        // _skillList so that one index serves both.
        _skillVoiceCueList.push_back(std::move(cue));
    }
    auto* sound = Zelvin::Game::AppliSoundManager::Instance();
    if (sheets.empty() || !sound) return next();
    // Completion and error lead to the same step, and the exchange lets just the first of them
    // through.
    auto once = std::make_shared<Callback>(std::move(next));
    auto run = [once] {
        if (auto step = std::exchange(*once, {})) step();
    };
    sound->PreLoad(
        run, [run](const std::string&) { run(); }, std::move(sheets));
}

void Self::OnEnable() {
    AnimationController::OnEnable();
    // Enabling before the loads are done starts nothing; SetData's callback is the sign that it
    // will work.
    if (!_isSetDataFinished) return;
    // Index and end parameter are reset together, so enabling again replays from the first skill.
    _currentSkillIndex = 0;
    if (auto* animator = _animator.Get()) animator->SetBool(END_PARAMETER, false);
    auto* figure = _sdMainMember.Get();
    if (!figure) return;
    figure->SetActive(true);
    if (auto* controller = figure->GetComponent<SkeletonAnimationController>()) {
        Engine::ObjectRef<Self> self(this);
        // The entry motion plays once and its completion starts the waiting loop.
        controller->AnimationStart(
            0, _entryMotion,
            [self] {
                if (auto* live = self.Get()) live->Loop(live->_waitMotion);
            },
            false);
    }
}

void Self::Loop(const std::string& motion) {
    if (auto* figure = _sdMainMember.Get())
        if (auto* controller = figure->GetComponent<SkeletonAnimationController>())
            controller->AnimationLoop(0, motion);
}

// Decides between another round and the end. With two skills it sees index 0, 1 and then 2; at 2
// it sets the end parameter, and with no skills it does so on the first call.
void Self::EndCheck() {
    // Brings the figure back from the power-up motion of the previous round. At index 0 there was
    // none, and a loop started here would cut off the entry motion.
    if (_currentSkillIndex > 0) Loop(_waitMotion);
    auto* animator = _animator.Get();
    if (_currentSkillIndex >= static_cast<int>(_skillList.size())) {
        if (animator) animator->SetBool(END_PARAMETER, true);
        return;
    }
    _currentSkillDetailInfo = _deck.GetRehearsalSkillInfo(_skillList[_currentSkillIndex].id);
    // The animator receives the number of cards so that it can match the member count of this
    // skill.
    if (animator)
        animator->SetInteger(CARD_NUM_PARAMETER,
                             static_cast<int>(_currentSkillDetailInfo.skillMemberList.size()));
}

void Self::ChangeSkill() {
    // An event arriving after the last skill has no entry to show.
    if (_currentSkillIndex >= static_cast<int>(_skillList.size())) return;
    if (auto* text = _skillNameText.Get())
        text->SetText(_skillList[_currentSkillIndex].name.value_or(std::string()));
    const auto& members = _currentSkillDetailInfo.skillMemberList;
    // A template with fewer slots than members fills the slots it has.
    for (std::size_t i = 0; i < members.size() && i < _subMemberCardImageList.size(); ++i) {
        auto* image = _subMemberCardImageList[i].Get();
        if (!image) continue;
        // Starts out null for each slot, so an empty member or a picture that failed to load
        // clears the previous skill's card.
        std::shared_ptr<Engine::Sprite> sprite;
        if (members[i])
            if (auto found = _cardSpriteList.find(members[i]->Master().id); found != _cardSpriteList.end())
                sprite = found->second;
        image->SetSprite(sprite);
    }
}

void Self::SkillVoice() {
    // Bounds and missing cues are checked here, so a silent skill still goes through its round.
    if (_currentSkillIndex >= static_cast<int>(_skillVoiceCueList.size())) return;
    const auto& cue = _skillVoiceCueList[_currentSkillIndex];
    auto* sound = Zelvin::Game::AppliSoundManager::Instance();
    if (!cue || !sound) return;
    sound->PlaySound(cue->first, cue->second, nullptr);
}

void Self::MarrowAction() {
    Loop(_skillInvokeMotion);
    // Later events of the same round would already see the next skill, which is why the index
    // moves here and not in EndCheck.
    ++_currentSkillIndex;
}

}  // namespace Page::Rehearsal
