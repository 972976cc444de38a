/*
 * Plays rows that branch the story and rows that reward the choice made. A row with one target
 * jumps at once; with several, Action builds a button for each and WaitChoice holds the action
 * until a click handler sets isSelected. The handler also stores the picked index in the manager's
 * lastChoice, which StoryChoiceResultController later uses to pick a reward, so a result row must
 * play after its choice.
 */
#include "story/StoryChoiceController.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Text.h"
#include "story/StoryManager.h"
#include "story/StoryRoot.h"
#include "story/StoryScriptReader.h"
#include "story/StoryUtil.h"

namespace Zelvin::Game::Story::Default {

namespace {

Engine::Routine Nothing() {
    co_return;
}

void SetMessageArea(const Engine::ObjectRef<StoryRoot>& root, bool active) {
    if (auto* live = root.Get()) {
        if (auto* area = live->sharedParts.messageArea.Get()) area->SetActive(active);
    }
}

}  // namespace

void StoryChoiceController::Initialize(StoryRoot* root) {
    _root = root;
    if (auto* panel = selectRoot.Get()) panel->SetActive(false);
    // The template stays hidden; Action switches each clone on.
    if (auto* templ = selectPrefab.Get()) templ->GetGameObject()->SetActive(false);
}

std::unique_ptr<IStoryAction> StoryChoiceController::generateActionFromCSVRow(
    const ::DTO::DTODefaultStory& row) {
    const std::vector<std::string> texts = StoryUtil::SplitList(row.select);
    // The reader refused a target that is no integer.
    const std::vector<int> targets = StoryScriptReader::ParseIdList(row.goTo).value_or(std::vector<int>{});
    if (targets.empty()) return nullptr;
    // Captions are used only if their number matches: 2 targets with 3 texts give 2 buttons
    // without text. A single target shows no button, so its text is dropped.
    const bool withTexts = targets.size() >= 2 && texts.size() == targets.size();
    Params params;
    for (std::size_t i = 0; i < targets.size(); ++i)
        params.push_back({withTexts ? texts[i] : std::string(), targets[i]});
    return MakeAction(std::move(params));
}

Engine::Routine StoryChoiceController::PrefareResources(OnError onError) {
    (void)onError;
    return Nothing();
}

// Each play of a choice row shows its buttons, a replay after going back too.
Engine::Routine StoryChoiceController::Action(Params param, OnFinish onFinish) {
    auto* manager = StoryManager::Instance();
    if (param.empty()) {
        onFinish();
        return Nothing();
    }
    if (param.size() == 1) {
        // Going back must not jump forward again, so the target is ignored then.
        if (!manager->isBackNow) {
            manager->MoveToStoryID(param.front().destination);
            isSelected = true;
        }
        onFinish();
        return Nothing();
    }
    // Skipping stops here, because the row needs a click.
    manager->isSkipNow = false;
    SetMessageArea(_root, true);
    // Reset before WaitChoice starts, or the flag left by an earlier choice would end the wait at
    // once.
    isSelected = false;
    if (auto* panel = selectRoot.Get()) panel->SetActive(true);
    std::vector<Engine::ObjectRef<Engine::GameObject>> buttons;
    auto* templ = selectPrefab.Get();
    for (std::size_t i = 0; templ && i < param.size(); ++i) {
        auto* created = Engine::Instantiate(templ->GetGameObject(), choiceGroup.Get(), false);
        auto* choice = created->GetComponent<StoryChoice>();
        created->SetActive(true);
        buttons.emplace_back(created);
        if (!choice) continue;
        choice->SetPattern(static_cast<int>(i));
        if (auto* text = choice->choiceStr.Get()) text->SetText(param[i].choiceText);
        Engine::ObjectRef<StoryChoiceController> self(this);
        const int index = static_cast<int>(i);
        const int destination = param[i].destination;
        // The handler captures copies, as param and the loop variables are gone when the click
        // comes.
        choice->SetButtonAction([self, index, destination] {
            auto* live = self.Get();
            // Only the first click counts; a second, on this button or another, would move the
            // story twice.
            if (!live || live->isSelected) return;
            live->isSelected = true;
            auto* player = StoryManager::Instance();
            player->lastChoice = index;
            SetMessageArea(live->_root, false);
            player->MoveToStoryID(destination);
            if (auto* panel = live->selectRoot.Get()) panel->SetActive(false);
        });
    }
    return WaitChoice(Engine::ObjectRef<StoryChoiceController>(this), std::move(buttons),
                      std::move(onFinish));
}

Engine::Routine StoryChoiceController::WaitChoice(Engine::ObjectRef<StoryChoiceController> self,
                                                  std::vector<Engine::ObjectRef<Engine::GameObject>> buttons,
                                                  OnFinish onFinish) {
    // The reference lives in the coroutine's frame, so the pointer to it stays valid while the
    // routine waits.
    const Engine::ObjectRef<StoryChoiceController>* watched = &self;
    co_await Engine::WaitUntil([watched] {
        auto* live = watched->Get();
        return !live || live->isSelected;
    });
    // With the controller gone, the routine ends without calling onFinish.
    if (!self) co_return;
    for (const auto& button : buttons) {
        if (auto* live = button.Get()) Engine::Object::Destroy(live);
    }
    // Comes after the buttons are given up, as it may start the next action.
    onFinish();
}

void StoryChoiceResultController::Initialize(StoryRoot* root) {
    _root = root;
}

std::unique_ptr<IStoryAction> StoryChoiceResultController::generateActionFromCSVRow(
    const ::DTO::DTODefaultStory& row) {
    if (row.selectRewardId.empty()) return nullptr;
    std::vector<StoryChoiceResultParam> params;
    for (const auto& piece : StoryUtil::SplitList(row.selectRewardId)) {
        const auto underscore = piece.find('_');
        // A piece needs exactly one underscore: 3_50 means type 3 and amount 50, while 3 and 1_2_3
        // are skipped.
        if (underscore == std::string::npos || piece.find('_', underscore + 1) != std::string::npos) continue;
        const auto type = StoryScriptReader::ParseIdList(piece.substr(0, underscore));
        const auto amount = StoryScriptReader::ParseIdList(piece.substr(underscore + 1));
        // Refuses a half that is no number, is empty or holds several.
        if (!type || !amount || type->size() != 1 || amount->size() != 1) continue;
        params.push_back({row.id, type->front(), amount->front()});
    }
    if (params.empty()) return nullptr;
    return MakeAction(std::move(params));
}

Engine::Routine StoryChoiceResultController::PrefareResources(OnError onError) {
    (void)onError;
    return Nothing();
}

Engine::Routine StoryChoiceResultController::Action(std::vector<StoryChoiceResultParam> param,
                                                    OnFinish onFinish) {
    const int choice = StoryManager::Instance()->lastChoice;
    auto* root = _root.Get();
    // lastChoice is an index into param; one outside it gives no reward and just finishes.
    if (!root || choice < 0 || choice >= static_cast<int>(param.size())) {
        onFinish();
        return Nothing();
    }
    const auto& picked = param[static_cast<std::size_t>(choice)];
    // The callback is handed to the root, so this action ends when the root calls it.
    root->OnChoiceSelected(picked.rewardType, picked.rewardAmount, std::move(onFinish));
    return Nothing();
}

}  // namespace Zelvin::Game::Story::Default
