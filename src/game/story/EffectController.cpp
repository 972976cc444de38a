/*
 * Turns the effect numbers of story rows into effects switched on through EffectControllerHelper.
 * While rows are read, the controllers collect the indices they will need; PrefareResources then
 * has the helper create those instances, and Action only switches them on and off.
 * AppEffectController adds a loading step that fills the helper's templates from bundles before
 * the instances are made, and it shows no effects while skipping.
 */
#include "story/EffectController.h"

#include <algorithm>
#include <utility>

#include "Core/GameObject.h"
#include "story/StoryManager.h"

namespace Zelvin::Game::Story::Default {

namespace {

Engine::Routine Nothing() {
    co_return;
}

}  // namespace

// Looks the helper up on the same game object on first use and keeps it; the result can be null,
// so callers check it.
EffectControllerHelper* EffectController::Helper() {
    if (!_helper) _helper = GetGameObject()->GetComponent<EffectControllerHelper>();
    return _helper.Get();
}

void EffectController::Initialize(StoryRoot* root) {
    if (auto* helper = Helper()) {
        helper->Initialize(root);
        helper->HideAll();
    }
}

std::unique_ptr<IStoryAction> EffectController::generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) {
    // Row numbers start at 1 and indices at 0, so a row's 3 becomes 2 and its 0 becomes -1,
    // meaning none. An action is made even when both are -1, because that row has to switch the
    // previous effects off.
    EffectParam param{row.bgEffectFront - 1, row.bgEffectBack - 1, row.bgEffect};
    if (param.frontEffectID >= 0) _frontEffectList.insert(param.frontEffectID);
    if (param.backEffectID >= 0) _backEffectList.insert(param.backEffectID);
    return MakeAction(param);
}

// The sets hold each index once, so an effect used by many rows is created once per call.
void EffectController::ReadyAll() {
    auto* helper = Helper();
    if (!helper) return;
    for (const int index : _frontEffectList)
        helper->ReadyEff(EffectControllerHelper::EffType::front, index);
    for (const int index : _backEffectList)
        helper->ReadyEff(EffectControllerHelper::EffType::back, index);
}

Engine::Routine EffectController::PrefareResources(OnError onError) {
    (void)onError;
    ReadyAll();
    return Nothing();
}

Engine::Routine EffectController::Action(EffectParam param, OnFinish onFinish) {
    if (auto* helper = Helper()) {
        // The callback must be set before ActiveEff, which calls it when an index has no template.
        // HideAll comes before both activations because ActiveEff never switches an earlier effect
        // off.
        helper->SetAnimationEndCallBack(onFinish);
        helper->HideAll();
        helper->ActiveEff(EffectControllerHelper::EffType::front, param.frontEffectID);
        helper->ActiveEff(EffectControllerHelper::EffType::back, param.backEffectID);
    }
    // The row finishes at once and does not wait for its effects to play out.
    onFinish();
    return Nothing();
}

std::unique_ptr<IStoryAction> AppEffectController::generateActionFromCSVRow(
    const ::DTO::DTODefaultStory& row) {
    auto action = EffectController::generateActionFromCSVRow(row);
    if (row.bgEffectFront - 1 >= 0) {
        const std::string asset = FRONT_ASSET + std::to_string(row.bgEffectFront);
        holder.AddNeedAsset(FRONT_BUNDLE + std::to_string(row.bgEffectFront), asset);
        // The table is keyed by the 0-based index while the asset name keeps the row's number: for
        // front effect 3, key 2 holds "bgeffectfront3".
        assetIndexTable[row.bgEffectFront - 1] = asset;
    }
    if (row.bgEffectBack - 1 >= 0) {
        const std::string asset = BACK_ASSET + std::to_string(row.bgEffectBack);
        holder.AddNeedAsset(BACK_BUNDLE + std::to_string(row.bgEffectBack), asset);
        backAssetIndexTable[row.bgEffectBack - 1] = asset;
    }
    return action;
}

Engine::Routine AppEffectController::PrefareResources(OnError onError) {
    return Prepare(Engine::ObjectRef<AppEffectController>(this), std::move(onError));
}

Engine::Routine AppEffectController::Prepare(Engine::ObjectRef<AppEffectController> self, OnError onError) {
    auto* live = self.Get();
    if (!live) co_return;
    Engine::Routine loading = live->holder.PrefareResources(std::move(onError));
    co_await loading;
    // The controller may have been destroyed during the load, so it is looked up again before use.
    live = self.Get();
    if (!live) co_return;
    auto* helper = live->Helper();
    // With no effect numbers in the story, the templates already set on the helper are left alone.
    if (!helper || (live->assetIndexTable.empty() && live->backAssetIndexTable.empty())) co_return;
    auto fill = [live](const std::map<int, std::string>& table) {
        std::vector<std::shared_ptr<Engine::TemplateAsset>> templates;
        if (table.empty()) return templates;
        // The list reaches up to the largest key, so indices stay valid without packing: keys 0
        // and 4 give five slots, with 1 to 3 null. The helper treats a null slot as no effect.
        templates.resize(static_cast<std::size_t>(table.rbegin()->first) + 1);
        for (const auto& [index, asset] : table)
            templates[static_cast<std::size_t>(index)] = live->holder.GetAsset(asset);
        return templates;
    };
    helper->_effects = fill(live->assetIndexTable);
    helper->_backEffectTemplates = fill(live->backAssetIndexTable);
    // Must follow the two assignments, since ReadyEff ignores an index that has no template yet.
    live->ReadyAll();
}

Engine::Routine AppEffectController::Action(EffectParam param, OnFinish onFinish) {
    if (StoryManager::Exists() && StoryManager::Instance()->isSkipNow) {
        // The base action runs with an empty callback, so the real onFinish is called only once,
        // after everything is hidden again.
        OnFinish ignored = [] {};
        Engine::Routine base = EffectController::Action(param, ignored);
        (void)base;
        if (auto* helper = Helper()) helper->HideAll();
        onFinish();
        return Nothing();
    }
    return EffectController::Action(param, std::move(onFinish));
}

}  // namespace Zelvin::Game::Story::Default
