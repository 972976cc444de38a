/*
 * Turns the character columns of a row into parameters, then shows them on the slots and waits for
 * their motions. Row parsing records each sprite in the holder, PrefareResources loads them, and
 * Action clears the stage before ViewCoroutine hands each character to a slot. The slots and the
 * wait share one counter, which each finishing slot lowers. The base class picks slots by how many
 * characters the row has, the derived one by column.
 */
#include "story/MemberController.h"

#include <algorithm>
#include <utility>

#include "Core/GameObject.h"
#include "story/StoryManager.h"
#include "story/StoryRoot.h"
#include "story/StoryScriptReader.h"
#include "story/StoryUtil.h"

namespace Zelvin::Game::Story::Default {

namespace {

bool SkippingOrBack() {
    // Without a manager the answer is true, so a wait ends instead of hanging on a story that is
    // gone.
    if (!StoryManager::Exists()) return true;
    const auto* manager = StoryManager::Instance();
    return manager->isSkipNow || manager->isBackNow;
}

Engine::Routine Nothing() {
    co_return;
}

}  // namespace

void MemberController::Initialize(StoryRoot* root) {
    _root = root;
    HideAll();
}

// Gives null both for an index outside the list and for a slot that no longer exists; callers skip
// the character then.
Member* MemberController::MemberAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_members.size())) return nullptr;
    return _members[static_cast<std::size_t>(index)].Get();
}

std::unique_ptr<IStoryAction> MemberController::generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) {
    // The reader refused a zoom piece that is no number.
    const StoryZoom zoom = StoryScriptReader::ParseZoom(row.zoom).value_or(StoryZoom{});
    // Empty columns add nothing, so the list is compact: images in columns 1 and 3 give entries 0
    // and 1, and the layout for two is used.
    Params params;
    for (int n = 1; n <= 3; ++n)
        AddMemberParam(params, row.CharaImg(n), row.CharaShow(n), zoom.x, zoom.y, zoom.scale);
    return MakeAction(std::move(params));
}

void MemberController::AddMemberParam(Params& list, const std::string& img, int show, float x, float y,
                                      float scale) {
    if (img.empty()) return;
    std::string bundle;
    std::string asset;
    StoryUtil::DevidePath(img, true, bundle, asset);
    _spriteHolder.AddNeedAsset(bundle, asset);
    std::string name = asset;
    // Drops the four characters of the extension, so "hero.png" is shown by the name "hero".
    if (name.ends_with(".png")) name.resize(name.size() - 4);
    list.push_back(CreateParam(name, show, {x, y, 0.0F}, scale));
}

MemberParam MemberController::CreateParam(const std::string& chara, int motion, Engine::Vector3 offsetPos,
                                          float offsetScale) {
    MemberParam param;
    param.spriteName = chara;
    param.offsetPosition = offsetPos;
    param.offsetScale = offsetScale;
    // With no slots there is nothing to animate, so the motion is forced to 0.
    param.motion = _members.empty() ? 0 : motion;
    return param;
}

Engine::Routine MemberController::PrefareResources(OnError onError) {
    return _spriteHolder.PrefareResources(std::move(onError));
}

Engine::Routine MemberController::Action(Params characters, OnFinish onFinish) {
    // Hiding first also fires the finish callbacks still pending from an earlier row. A row
    // without characters therefore leaves an empty stage and finishes at once.
    HideAll();
    if (characters.empty()) {
        onFinish();
        return Nothing();
    }
    return ViewCoroutine(std::move(onFinish), std::move(characters));
}

bool MemberController::isHideMessageMotion(int motionIdx) {
    return motionIdx != 0 && motionIdx != 14;
}

void MemberController::HideAll() {
    for (const auto& slot : _members) {
        if (auto* member = slot.Get()) member->Hide();
    }
}

void MemberController::ShowOn(Member& slot, const MemberParam& chara, const std::shared_ptr<int>& remaining) {
    // The count is shared: a slot may report after the view has ended (hidden by a later row).
    slot.ExecCmd(_spriteHolder.GetAsset(chara.spriteName), chara.motion, chara.offsetPosition,
                 chara.offsetScale, [remaining] { --*remaining; });
}

void MemberController::HideMessageArea() {
    if (auto* root = _root.Get()) {
        if (auto* area = root->sharedParts.messageArea.Get()) area->SetActive(false);
    }
}

// Static and fed by value, so the wait does not depend on the controller staying alive. The finish
// is reported after a skip or step back too, even if some motions are still running.
Engine::Routine MemberController::WaitShown(std::shared_ptr<int> remaining, OnFinish onFinish) {
    // The bare pointer stays valid during the wait because the routine's own parameter keeps the
    // counter alive.
    const int* left = remaining.get();
    if (*left > 0 && !SkippingOrBack()) {
        co_await Engine::WaitUntil([left] { return *left <= 0 || SkippingOrBack(); });
    }
    onFinish();
}

// Not a coroutine itself: the slots are set up during the call, and only the returned wait is
// suspended. The list must not be empty, or the index below would wrap around; Action sees to
// that.
Engine::Routine MemberController::ViewCoroutine(OnFinish onFinish, Params charas) {
    const auto& order = memberOrder();
    if (order.empty()) return WaitShown(std::make_shared<int>(0), std::move(onFinish));
    // Two characters take the second layout, Left and Right; five are capped to the third layout,
    // so only the first three are shown.
    const auto& positions = order[std::min(charas.size(), order.size()) - 1];
    // The count starts at the full layout before any slot is shown; places without a character or
    // a slot are taken off in the loop, since nobody would report for them.
    auto remaining = std::make_shared<int>(static_cast<int>(positions.size()));
    bool hideMessage = false;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Member* slot = MemberAt(static_cast<int>(positions[i]));
        if (i >= charas.size() || !slot) {
            --*remaining;
            continue;
        }
        hideMessage = hideMessage || isHideMessageMotion(charas[i].motion);
        ShowOn(*slot, charas[i], remaining);
    }
    if (hideMessage) HideMessageArea();
    return WaitShown(std::move(remaining), std::move(onFinish));
}

std::unique_ptr<IStoryAction> AppMemberController::generateActionFromCSVRow(
    const ::DTO::DTODefaultStory& row) {
    const StoryZoom zoom = StoryScriptReader::ParseZoom(row.zoom).value_or(StoryZoom{});
    Params params;
    for (int n = 1; n <= ::DTO::DTODefaultStory::CHARA_IMG_MAX; ++n) {
        const std::string& img = row.CharaImg(n);
        if (img.empty()) continue;
        std::string bundle;
        std::string file;
        StoryUtil::DevidePath(img, true, bundle, file);
        // Cuts at the first dot, so "a.b.png" gives "a"; a name without a dot is kept whole.
        const std::string asset = file.substr(0, file.find('.'));
        _spriteHolder.AddNeedAsset(bundle, asset);
        MemberParam param = CreateParam(asset, row.CharaShow(n), {zoom.x, zoom.y, 0.0F}, zoom.scale);
        // The column is kept as the slot index, so gaps survive: images in columns 1 and 4 go to
        // slots 0 and 3.
        param.position = n - 1;
        params.push_back(std::move(param));
    }
    return MakeAction(std::move(params));
}

Engine::Routine AppMemberController::ViewCoroutine(OnFinish onFinish, Params charas) {
    // An empty list gives a count of 0, and the wait then finishes without suspending.
    auto remaining = std::make_shared<int>(static_cast<int>(charas.size()));
    bool hideMessage = false;
    for (const auto& chara : charas) {
        Member* slot = MemberAt(chara.position);
        if (!slot) {
            --*remaining;
            continue;
        }
        hideMessage = hideMessage || isHideMessageMotion(chara.motion);
        ShowOn(*slot, chara, remaining);
    }
    if (hideMessage) HideMessageArea();
    return WaitShown(std::move(remaining), std::move(onFinish));
}

}  // namespace Zelvin::Game::Story::Default
