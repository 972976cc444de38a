/*
 * Runs the tutorial overlay: it builds a behaviour tree from the rows of one talk, ticks it while
 * the status is INPROGRESS and tells listeners when the status changes. A row becomes a parallel
 * node with leaves for the five character slots and for the message, focus and active controllers,
 * and a last leaf reports the end. Initialize must have made the slots before CreateSequence runs,
 * because the leaves take their actors when the tree is built. Focus objects are looked up later,
 * when a row runs, by their place in focusObjectList. ResetFocus and ResetUIList clear what a talk
 * left behind.
 */
#include "ui/tutorial/TutorialManager.h"

#include <utility>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Screen.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Math/Quaternion.h"
#include "UI/Camera.h"
#include "UI/CanvasGroup.h"
#include "app/AC.h"
#include "framework/bt/BTActionParallel.h"
#include "framework/bt/BTActionSequence.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/SdCommonmotionMasterAccessor.h"
#include "masterdata/accessors/TutorialTalkMasterAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/APIManager.h"
#include "net/api/messages/IntroductionRequest.h"
#include "ui/Footer.h"
#include "ui/header/Header.h"
#include "ui/tutorial/TutorialActiveController.h"
#include "ui/tutorial/TutorialCharacterController.h"
#include "ui/tutorial/TutorialEventAction.h"
#include "ui/tutorial/TutorialFocusController.h"
#include "ui/tutorial/TutorialMessageController.h"

namespace Components::Tutorial {
namespace {

constexpr int SLOT_COUNT = 5;

std::unique_ptr<TutorialEventAction> Leaf(TutorialEventData data, TutorialEventBase* unit) {
    auto context = std::make_shared<TutorialEventAction::Context>();
    context->eventData = std::move(data);
    context->unit = unit;
    return std::make_unique<TutorialEventAction>(std::move(context));
}

// Steps whose answer the caller applies itself.
bool CallerAppliesUser(std::int32_t id) {
    return id == 3 || id == 4 || id == 6 || id == 11;
}

void SendStep(std::int32_t id, std::int32_t charaId, bool merge, TutorialManager::StepCallback callback) {
    auto created = Zelvin::Game::APIManager::Instance().CreateRequest<API::IntroductionRequest>();
    // Without a session nothing is sent and the callback is not run.
    if (!created.Ok()) {
        Engine::Debug::LogError("[TutorialManager.CheckStep] introduction/step: no session");
        return;
    }
    created.Value()->SetData({id, charaId});
    // No error callback: the API front's common handling shows the failure.
    created.Value()->Send(
        [merge, callback = std::move(callback)](const API::IntroductionResponse& response) {
            // The user is updated and saved before the callback, which can therefore read the new
            // values from LocalData. When merge is false the user is left as it was and the
            // callback has to apply the response.
            if (merge && LocalData::User && response.User) {
                LocalData::User->UpdateValue(response.User);
                (void)LocalData::Save();
            }
            if (callback) callback(response);
        },
        {});
}

// The bars are drawn over the overlay: while it covers the page they must take no taps, or the
// header's menu and the footer lead off the tutorial's road. Lifted objects are not under them.
void LetBarsTakeTaps(bool take) {
    using Components::Header;
    // Exists(): no search of the scene every frame while a bar is missing.
    Engine::GameObject* bars[] = {Header::Exists() ? Header::Instance()->GetGameObject() : nullptr,
                                  Footer::Exists() ? Footer::Instance()->GetGameObject() : nullptr};
    for (auto* bar : bars)
        if (auto* group = bar ? bar->GetComponent<Engine::CanvasGroup>() : nullptr)
            group->blocksRaycasts = take;
}

}  // namespace

// The subscription held so far is dropped first, or its listener would stay registered with nobody
// to remove it. The source is emptied, so its own Release cannot erase the listener that moved
// here. Self-assignment must not get that far, since Release would remove the very listener being
// kept.
TutorialManager::Subscription& TutorialManager::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Release();
        _manager = std::exchange(other._manager, {});
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

// Does nothing once the manager is gone, and a second call does nothing either, because the first
// one empties the reference.
void TutorialManager::Subscription::Release() {
    if (auto* manager = _manager.Get()) manager->_statusChanged.erase(_id);
    _manager = {};
    _id = 0;
}

TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

TutorialManager::Subscription TutorialManager::SubscribeStatusChanged(Callback callback) {
    const int id = ++_nextListener;
    _statusChanged[id] = std::move(callback);
    return {Engine::ObjectRef<TutorialManager>(this), id};
}

void TutorialManager::RaiseStatusChanged() {
    // A listener may subscribe or leave while being told: tell a snapshot.
    std::vector<int> ids;
    for (const auto& [id, fn] : _statusChanged)
        ids.push_back(id);
    Engine::ObjectRef<TutorialManager> self(this);
    for (int id : ids) {
        auto* live = self.Get();
        // A listener may destroy the manager, so it is looked up again before each call and no
        // member is touched through this.
        if (!live) return;
        auto it = live->_statusChanged.find(id);
        // An earlier listener removed this one during the round. Listeners added during the round
        // are not in the snapshot and first hear the next change.
        if (it == live->_statusChanged.end()) continue;
        // Called through a copy: a listener that releases its own subscription erases the map
        // entry, which would destroy the function while it runs.
        auto fn = it->second;
        if (fn) fn();
    }
}

void TutorialManager::Awake() {
    SingletonFixture::Awake();
}

// Update no longer runs on a disabled object, so the taps have to be given back to the bars here.
void TutorialManager::OnDisable() {
    LetBarsTakeTaps(true);
}

void TutorialManager::OnDestroy() {
    LetBarsTakeTaps(true);
    StopStartTimer();
    tutorialAction.reset();
    ReleaseIfHeld();
}

void TutorialManager::Update() {
    // The bars may come after the overlay was shown: kept in step every frame.
    LetBarsTakeTaps(_canvasGroup && _canvasGroup->alpha <= 0.0f);
    // A paused or finished talk keeps its tree, but the tree is not ticked.
    if (!tutorialAction || status != TutorialStatus::INPROGRESS) return;
    Engine::ObjectRef<TutorialManager> self(this);
    // The end leaf runs listeners inside this tick, and one of them may call CreateSequence. While
    // _ticking is set, the replaced tree is moved to _retired instead of being destroyed in the
    // middle of its own Update, and it is freed below once the tick has returned.
    _ticking = true;
    (void)tutorialAction->Update();
    // The tick may have destroyed the manager; its members must not be touched after that.
    if (!self) return;
    _ticking = false;
    _retired.clear();
}

void TutorialManager::Initialize(Callback callback) {
    if (_grayMask) _grayMask->SetActive(false);
    // The slots are created beside the template, under this same parent, so switching the one
    // group object shows or hides them together.
    _charaGroup = _baseChara ? _baseChara->GetTransform()->Parent()->GetGameObject() : nullptr;
    Engine::ObjectRef<TutorialManager> self(this);
    CreateCharacterList([self, callback = std::move(callback)] {
        auto* live = self.Get();
        if (!live) return;
        // The template is switched off only after the chain of slots has ended, since the slots
        // are copied from it.
        if (live->_baseChara) live->_baseChara->SetActive(false);
        if (live->_rehearsalMain) live->_rehearsalMain->SetActive(false);
        if (live->_gamecycleMain) live->_gamecycleMain->SetActive(false);
        if (callback) callback();
    });
}

void TutorialManager::CreateCharacterList(Callback callback) {
    characterList.clear();
    CreateCharacter(static_cast<int>(CharacterPosition::Left2), std::move(callback));
}

// Makes one slot and, from that slot's callback, the next, so the slots are built strictly one
// after another. Positions run from 1 to 5; the call with 6 ends the chain and runs the callback.
// A missing template, or one without a slot component, ends the chain early but still runs the
// callback, so that Initialize can complete.
void TutorialManager::CreateCharacter(int position, Callback callback) {
    if (position > SLOT_COUNT || !_baseChara) {
        if (callback) callback();
        return;
    }
    auto* template_ = _baseChara.Get();
    auto* slotObject = Engine::Instantiate(template_, template_->GetTransform()->Parent(), false);
    auto* slot = slotObject ? slotObject->GetComponent<TutorialCharacterController>() : nullptr;
    if (!slot) {
        Engine::Debug::LogError("tutorial: the character template has no slot");
        if (callback) callback();
        return;
    }
    slotObject->GetTransform()->SetLocalRotation(Engine::Quaternion::identity());
    slotObject->SetName("Chara" + std::to_string(position));
    // Counted up for each slot, so no two slots share a sorting order within their layer.
    const int order = sdSortingOrder++;
    Engine::ObjectRef<TutorialManager> self(this);
    Engine::ObjectRef<TutorialCharacterController> made(slot);
    // The slots all start out dressed as character 1; rows replace it with their own character.
    slot->Initialize(1, static_cast<CharacterPosition>(position), order,
                     [self, made, position, callback = std::move(callback)]() mutable {
                         auto* live = self.Get();
                         if (!live) return;
                         live->characterList[position] = made;
                         live->CreateCharacter(position + 1, std::move(callback));
                     });
}

void TutorialManager::AddFocusObject(Engine::GameObject* focus) {
    focusObjectList.emplace_back(focus);
}

// Builds the tree for talk `id` and starts it, after `duration` seconds if that is above zero. The
// overlay becomes visible at once even when the start is delayed; the gray mask is switched on
// only by StartSequence. A talk without rows gets a tree holding just the end leaf, so it still
// reports FINISH.
void TutorialManager::CreateSequence(std::int32_t id, float duration) {
    if (_canvasGroup) _canvasGroup->alpha = 1.0f;
    if (_charaGroup) _charaGroup->SetActive(true);
    sequenceId = id;
    // A start still waiting belongs to the talk being replaced.
    StopStartTimer();
    auto root = std::make_unique<BTActionSequence>();
    const auto& rows = Zelvin::Game::MasterDataAccessor::tutorialTalk->All(id);
    for (const auto& row : rows) {
        auto parallel = std::make_unique<BTActionParallel>();
        for (int n = 1; n <= SLOT_COUNT; ++n) {
            TutorialEventData data;
            data.charaId = row.CharaId(n);
            data.animationId = row.MotionId(n);
            auto it = characterList.find(n);
            parallel->AddChild(Leaf(std::move(data), it == characterList.end() ? nullptr : it->second.Get()));
        }
        TutorialEventData message;
        message.name = row.name;
        message.message = row.meessage;
        parallel->AddChild(Leaf(std::move(message), _messageCtrl.Get()));
        TutorialEventData focus;
        focus.focusIndex = row.focus;
        focus.focusType = TutorialFocusController::ParseFocusType(row.focusType);
        parallel->AddChild(Leaf(std::move(focus), _focusCtrl.Get()));
        TutorialEventData active;
        active.activeIndex = row.active;
        parallel->AddChild(Leaf(std::move(active), _activeCtrl.Get()));
        root->AddChild(std::move(parallel));
    }
    root->AddChild(std::make_unique<TutorialEventEndAction>());
    // Called from inside a tick, the old tree is still on the call stack and must outlive it;
    // Update frees it afterwards.
    if (_ticking && tutorialAction) _retired.push_back(std::move(tutorialAction));
    tutorialAction = std::move(root);
    if (duration > 0.0f) {
        // The new tree waits out the delay even when the talk it replaces was still running.
        status = TutorialStatus::PAUSE;
        auto* ac = AC::Instance();
        Engine::ObjectRef<TutorialManager> self(this);
        // Without AC there is no timer to wait on, and the talk starts at once instead of staying
        // paused for good.
        if (ac) {
            _startTimer = ac->SetTimeout(
                [self] {
                    if (auto* live = self.Get()) live->StartSequence();
                },
                duration);
            return;
        }
    }
    StartSequence();
}

void TutorialManager::StartSequence() {
    if (_grayMask) _grayMask->SetActive(true);
    status = TutorialStatus::INPROGRESS;
}

void TutorialManager::StopStartTimer() {
    if (_startTimer) _startTimer.Stop();
    _startTimer = {};
}

void TutorialManager::StatusChange(TutorialStatus newStatus) {
    // Set before the listeners are told: one that starts a new talk sets its own status, which
    // must not be overwritten afterwards.
    status = newStatus;
    RaiseStatusChanged();
}

void TutorialManager::Active() {
    GetGameObject()->SetActive(true);
}

void TutorialManager::ActiveGameCycle() {
    Active();
    if (_gamecycleMain) _gamecycleMain->SetActive(true);
    // The order matters, because rows name a focus object by its place. Starting from an empty
    // list, _gamecycleMain is focus 1 and _gamecycle3 is focus 4. A part that is not set is added
    // as an empty entry, so the numbers after it do not shift.
    for (auto* part : {_gamecycleMain.Get(), _gamecycle1.Get(), _gamecycle2.Get(), _gamecycle3.Get()})
        AddFocusObject(part);
}

void TutorialManager::ActiveRehearsal() {
    Active();
    if (_rehearsalMain) _rehearsalMain->SetActive(true);
    AddFocusObject(_rehearsalMain.Get());
}

// Makes the overlay transparent but leaves its object active, so Update goes on and returns the
// taps to the bars. Disable switches the whole object off.
void TutorialManager::Hide() {
    if (_canvasGroup) _canvasGroup->alpha = 0.0f;
    if (_charaGroup) _charaGroup->SetActive(false);
}

void TutorialManager::Disable() {
    HidePanels();
    GetGameObject()->SetActive(false);
}

void TutorialManager::HideCharacter() {
    for (auto& [position, slot] : characterList)
        if (auto* live = slot.Get()) live->SetVisible(false);
}

void TutorialManager::DestroyAll(std::vector<Engine::ObjectRef<Engine::GameObject>>& list) {
    for (auto& ref : list)
        if (auto* object = ref.Get()) Engine::Object::Destroy(object);
    list.clear();
}

// Clears up after a talk while its page stays: lifted objects go back to the places their
// placeholders kept, and zoom copies are destroyed. ResetUIList, in contrast, destroys the lifted
// objects.
void TutorialManager::ResetFocus() {
    if (auto* focus = _focusCtrl.Get()) focus->Reset();
    if (auto* message = _messageCtrl.Get()) message->HideTextBox();
    HidePanels();
    HideCharacter();
    // The two lists are paired by index: entry i of activeDummyCacheList is the placeholder of
    // entry i here.
    for (std::size_t i = 0; i < activeObjectCacheList.size(); ++i) {
        auto* object = activeObjectCacheList[i].Get();
        auto* placeholder = i < activeDummyCacheList.size() ? activeDummyCacheList[i].Get() : nullptr;
        auto* parent = placeholder ? placeholder->GetTransform()->Parent() : nullptr;
        // The lifted object no longer exists, so only its placeholder is left to remove.
        if (!object) {
            if (placeholder) Engine::Object::Destroy(placeholder);
            continue;
        }
        if (!parent) {
            // The page it came from is gone: it would stay above the dim of the next page.
            Engine::Object::Destroy(object);
            if (placeholder) Engine::Object::Destroy(placeholder);
            continue;
        }
        auto* transform = object->GetTransform();
        const int index = placeholder->GetTransform()->GetSiblingIndex();
        transform->SetParent(parent, true);
        // Its anchors and size were changed for the lift: the placeholder kept the originals.
        auto* rect = transform->AsRect();
        auto* place = placeholder->GetTransform()->AsRect();
        if (rect && place) {
            rect->SetAnchorMin(place->AnchorMin());
            rect->SetAnchorMax(place->AnchorMax());
            rect->SetSizeDelta(place->SizeDelta());
        }
        // Position comes after the anchors and size, because changing those can move the
        // rectangle.
        transform->SetPosition(placeholder->GetTransform()->Position());
        // With the placeholder at index 2, the object takes 2 and pushes it to 3; once the
        // placeholder is destroyed, the siblings are in their old order.
        transform->SetSiblingIndex(index);
        Engine::Object::Destroy(placeholder);
    }
    DestroyAll(zoomObjectCacheList);
    focusObjectList.clear();
    activeObjectCacheList.clear();
    activeDummyCacheList.clear();
}

void TutorialManager::HidePanels() {
    if (_gamecycleMain) _gamecycleMain->SetActive(false);
    if (_rehearsalMain) _rehearsalMain->SetActive(false);
}

void TutorialManager::ResetUIList() {
    // A delayed start still waiting would otherwise set the talk running over the page that asked
    // for the reset.
    StopStartTimer();
    if (auto* focus = _focusCtrl.Get()) focus->Reset();
    if (auto* message = _messageCtrl.Get()) message->HideTextBox();
    HideCharacter();
    DestroyAll(activeObjectCacheList);
    DestroyAll(activeDummyCacheList);
    DestroyAll(zoomObjectCacheList);
    focusObjectList.clear();
}

void TutorialManager::CheckStep(std::int32_t id, StepCallback callback) {
    SendStep(id, 0, !CallerAppliesUser(id), std::move(callback));
}

// This form merges the user for any step id, including those that the form without a character
// leaves to the caller.
void TutorialManager::CheckStep(std::int32_t id, std::int32_t charaId, StepCallback callback) {
    SendStep(id, charaId, true, std::move(callback));
}

// Spreads the five places evenly around x = 0, in thirds of the world x of the screen's right
// edge. With that edge at 6, Left2 stands at -4, Left at -2, Middle at 0, Right at 2 and Right2 at
// 4. Without a main camera, half the screen width in pixels stands in for the edge.
float TutorialManager::GetPosition(CharacterPosition position) {
    const float offset = static_cast<float>(static_cast<int>(position) - 3);
    const float width = static_cast<float>(Engine::Screen::Width());
    auto* camera = Engine::Camera::Main();
    const float edge = camera ? camera->ScreenToWorldPoint({width, 0.0f, 0.0f}).x : width / 2.0f;
    return offset * edge / 3.0f;
}

const std::vector<DTO::DTOSdMotion>& TutorialManager::MotionList() {
    // Read on first use and kept; an empty result is not remembered, so the next call reads again.
    if (motionList.empty()) motionList = Zelvin::Game::MasterDataAccessor::sdCommonMotion->All();
    return motionList;
}

std::string TutorialManager::GetMotion(std::int32_t motionId) {
    for (const auto& motion : MotionList())
        if (motion.id == motionId) return motion.alias;
    // An unknown id gives an empty name, which the caller has to expect.
    return {};
}

}  // namespace Components::Tutorial
