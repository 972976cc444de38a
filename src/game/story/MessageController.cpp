/*
 * Turns script rows into message actions and plays them in the message box. Rows are read first,
 * which fills in names and records the sprites needed; PrefareResources then loads those sprites,
 * and Action later looks them up by asset name. Action only sets a line up and keeps its finish
 * callback; Update types the text and ends the action on skip, back or auto advance, while taps
 * arrive through the root's click callback. OnClickNext has two stages: it completes a line still
 * being typed, and otherwise ends the action.
 */
#include "story/MessageController.h"

#include <algorithm>
#include <cmath>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Text/Utf8.h"
#include "Time/Time.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "story/StoryLogText.h"
#include "story/StoryManager.h"
#include "story/StoryRoot.h"
#include "story/StoryScriptReader.h"
#include "story/StoryUtil.h"

namespace Zelvin::Game::Story::Default {

namespace {

// Frame times are sums of steps: a line due after N frames completes on frame N.
constexpr double TIME_EPSILON = 1e-6;

// The search resumes after the inserted text, so a name that contains its own placeholder is not
// replaced again. The text in from must not be empty, or the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Runs while the action list is built, so a line keeps the names the manager held then.
std::string ReplaceNames(std::string text) {
    const auto* manager = StoryManager::Instance();
    text = ReplaceAll(std::move(text), "[:firstName]", manager->_firstName);
    return ReplaceAll(std::move(text), "[:lastName]", manager->_lastName);
}

void SetActive(const Engine::ObjectRef<Engine::GameObject>& object, bool active) {
    if (auto* live = object.Get()) live->SetActive(active);
}

}  // namespace

void MessageController::Initialize(StoryRoot* root) {
    _root = root;
    // The root keeps this callback, so it holds a reference that is checked at each click instead
    // of a bare pointer.
    Engine::ObjectRef<MessageController> self(this);
    root->_OnClickMessageNext = [self] {
        if (auto* live = self.Get()) live->OnClickNext();
    };
    if (auto* area = root->sharedParts.messageArea.Get()) {
        area->SetActive(false);
        messageBoxAnimator = area->GetComponent<Engine::Animator>();
    }
}

std::unique_ptr<IStoryAction> MessageController::generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) {
    if (row.message.empty()) return nullptr;
    StoryActionSerifParam param;
    if (!row.name.empty()) {
        param.name = ReplaceNames(row.name);
        if (!row.nameColor.empty()) param.name = AttatchNameColor(param.name, row.nameColor);
    }
    param.serif = AC::ReplaceNewlineCode(ReplaceNames(row.message));
    // Needs the final serif: the tag positions count characters after the names are filled in.
    param.buildPureStringFromOriginal();
    param.effect = MessageBoxEffectStringToInt(row.boxEffect);
    std::string bundle;
    if (!row.boxImage.empty()) {
        StoryUtil::DevidePath(BOX_IMAGE_PATH + row.boxImage, false, bundle, param.boxImage);
        spriteHolder.AddNeedAsset(bundle, param.boxImage);
    }
    if (!row.nameBoxkImage.empty()) {
        StoryUtil::DevidePath(row.nameBoxkImage, false, bundle, param.nameBoxImage);
        spriteHolder.AddNeedAsset(bundle, param.nameBoxImage);
    }
    return MakeAction(std::move(param));
}

Engine::Routine MessageController::PrefareResources(OnError onError) {
    return spriteHolder.PrefareResources(std::move(onError));
}

int MessageController::MessageBoxEffectStringToInt(std::string_view effectCmd) {
    // The script reader already refused any other name.
    const auto effect = StoryScriptReader::ParseBoxEffect(effectCmd);
    return static_cast<int>(effect.value_or(BoxEffectType::none));
}

std::string MessageController::AttatchNameColor(const std::string& name, const std::string& colorTag) {
    return "<color=" + colorTag + ">" + name + "</color>";
}

Engine::Routine MessageController::Action(StoryActionSerifParam param, OnFinish onFinish) {
    if (auto* plate = namePlate.Get()) plate->SetActive(!param.name.empty());
    if (auto* text = textName.Get()) text->SetText(param.name);
    if (auto* image = boxImage.Get()) {
        // A named sprite that did not load gives null, not the default image.
        auto sprite = param.boxImage.empty() ? defaultImage : spriteHolder.GetAsset(param.boxImage);
        image->SetSprite(std::move(sprite));
    }
    if (auto* plate = namePlate.Get()) {
        if (auto* image = plate->GetComponent<Engine::Image>()) {
            image->SetSprite(param.nameBoxImage.empty() ? defaultNamePlageImage
                                                        : spriteHolder.GetAsset(param.nameBoxImage));
        }
    }
    serif_withTag = param.serif;
    serif_pure = Engine::Utf8::Decode(param.pure_serif);
    richTextTags = param.richTextTags;
    nowDispSerif.clear();
    if (auto* text = textLine.Get()) text->SetText({});
    dispPureTxtCount = 0;
    // Tags count towards the duration: with an interval of 0.04, a line of 2 visible characters
    // and 7 characters of tags takes 9 * 0.04 = 0.36 seconds.
    timeUntilDisplay =
        static_cast<double>(interval) * static_cast<double>(Engine::Utf8::Decode(serif_withTag).size());
    timeLineStart = Engine::Time::TimeAsDouble();
    // Not called here: this routine ends at once, and the action lasts until CallEnd runs the
    // callback.
    endCallback = std::move(onFinish);
    SetMessageAreaActive(true);
    isSerifAnimation = true;
    timeSinceEnd = 0.0F;
    SetActive(nextIcon, false);
    if (auto* templ = logText.Get(); templ && logTextArea) {
        auto* entry = Engine::Instantiate(templ->GetGameObject(), logTextArea.Get(), false);
        entry->SetActive(true);
        if (auto* log = entry->GetComponent<StoryLogText>()) log->SetText(param.name, param.serif);
    }
    if (param.effect == static_cast<int>(eEffect::shake)) Shake();
    co_return;
}

void MessageController::Update() {
    if (!StoryManager::Exists()) return;
    auto* manager = StoryManager::Instance();
    // Skip completes the line and ends the action in the same frame. CallEnd is called directly so
    // that isLimitFlag, which stops OnClickNext, does not hold up skipping.
    if (manager->isSkipNow) {
        OnClickNext();
        CallEnd();
        return;
    }
    if (manager->isBackNow) {
        SetMessageAreaActive(false);
        CallEnd();
        return;
    }
    SetActive(autoImage, manager->isAutoNow);
    if (isSerifAnimation) {
        TypingStep();
    } else if (nextIcon && nextIcon->ActiveSelf() && manager->autoSpeed > 0.0F && manager->isAutoNow) {
        // Auto advance needs the next icon: without one set, the line waits for a tap.
        timeSinceEnd += Engine::Time::DeltaTime();
        if (timeSinceEnd > manager->autoSpeed) OnClickNext();
    }
}

void MessageController::TypingStep() {
    const int length = static_cast<int>(serif_pure.size());
    const double elapsed = Engine::Time::TimeAsDouble() - timeLineStart + TIME_EPSILON;
    // A zero duration would divide by zero, so it counts as complete. Half way through, a line of
    // 9 visible characters gives 4.5, cut to a target of 4.
    const double share = timeUntilDisplay > 0.0 ? std::clamp(elapsed / timeUntilDisplay, 0.0, 1.0) : 1.0;
    const int target = static_cast<int>(static_cast<double>(length) * share);
    if (dispPureTxtCount < target) {
        const std::string closing =
            TypeSerif(serif_pure, richTextTags, dispPureTxtCount, target, nowDispSerif);
        // The end tags are shown but not stored, since the next step may append characters inside
        // the same tags.
        if (auto* text = textLine.Get()) text->SetText(nowDispSerif + closing);
    }
    // Also ends an empty line on its first step, as 0 >= 0.
    if (target >= length) EndTyping();
}

void MessageController::EndTyping() {
    isSerifAnimation = false;
    SetActive(nextIcon, true);
    timeSinceEnd = 0.0F;
}

void MessageController::OnClickNext() {
    if (isSerifAnimation) {
        EndTyping();
        if (auto* text = textLine.Get()) text->SetText(serif_withTag);
        return;
    }
    if (!isLimitFlag) CallEnd();
}

void MessageController::Shake() {
    if (auto* animator = messageBoxAnimator.Get()) animator->SetTrigger(SHAKE_TRIGGER);
}

void MessageController::CallEnd() {
    // Kept: a later call reaches the finished action again, which ignores it.
    if (endCallback) {
        // A copy is run because the callback may lead to another Action, which assigns endCallback
        // while this one is still executing.
        OnFinish call = endCallback;
        call();
    }
}

void MessageController::SetMessageAreaActive(bool active) {
    if (auto* root = _root.Get()) SetActive(root->sharedParts.messageArea, active);
}

}  // namespace Zelvin::Game::Story::Default
