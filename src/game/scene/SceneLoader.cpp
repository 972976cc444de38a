/*
 * Brings in the next screen, either as an engine scene or as a page instantiated from a template,
 * and hands its root to the caller's callback. Engine scenes are awaited through the engine's
 * async operation and the root is then searched for by scene name. Pages go through a template
 * source that answers by callback, while Load polls a shared receipt each frame until the answer,
 * a cancellation or the time limit. Hosting a page inside another one bypasses Load and starts the
 * page itself.
 */
#include "scene/SceneLoader.h"

#include <utility>

#include "Assets/AssetBundle.h"
#include "Assets/TemplateAsset.h"
#include "Core/Resources.h"
#include "Core/Templates.h"
#include "Time/Time.h"
#include "app/IAppPresenter.h"
#include "scene/SceneRoot.h"
#include "scene/SceneServices.h"

namespace Zelvin::Game::Scene {

Engine::Routine SceneLoaderBase::Load(TransitionParamPtr param, LoadFinishCallback onFinish,
                                      LoadCancellationPtr cancellation) {
    // Read once, so a setMode call while the load is suspended does not change its branch or its
    // ending.
    const LoadMode current = mode();
    if (current == LoadMode::Remove) {
        co_await RemoveScene(param);
        if (onFinish) onFinish(nullptr);
        co_return;
    }
    if (current == LoadMode::Add) {
        co_await AddScene(param);
    } else {
        co_await LoadScene(param);
    }
    // Cancelling does not stop the engine operation; it is looked at after the load, and the
    // caller then gets null instead of the root. `param` must not be null here.
    ISceneRoot* root = (cancellation && cancellation->cancelled) ? nullptr : FindSceneRoot(*param);
    if (onFinish) onFinish(root);
}

ISceneRoot* SceneLoaderBase::FindSceneRoot(const TransitionParam& param) {
    auto roots = FindClassInScene<ILargeSceneRoot>(param.sceneName);
    if (roots.size() != 1) return nullptr;
    // A cross-cast between two interfaces of the same component: null if that component is not an
    // ISceneRoot as well.
    return dynamic_cast<ISceneRoot*>(roots.front());
}

Engine::Routine BasicSceneLoader::LoadScene(TransitionParamPtr param) {
    Engine::AsyncOperation operation = Engine::SceneManager::LoadSceneAsync(param->sceneName);
    co_await operation;
}

Engine::Routine BasicSceneLoader::AddScene(TransitionParamPtr param) {
    Engine::AsyncOperation operation =
        Engine::SceneManager::LoadSceneAsync(param->sceneName, Engine::LoadSceneMode::Additive);
    co_await operation;
}

Engine::Routine BasicSceneLoader::RemoveScene(TransitionParamPtr param) {
    Engine::AsyncOperation operation = Engine::SceneManager::UnloadSceneAsync(param->sceneName);
    co_await operation;
}

// One slot for the whole program, built on first use, so it can be filled or read at any point of
// startup.
Slot<void()>& PrefabSceneLoader::backToTopPage() {
    static ::Slot<void()> route;
    return route;
}

Slot<void(const std::string&)>& PrefabSceneLoader::onWaitTimedOut() {
    static ::Slot<void(const std::string&)> route;
    return route;
}

namespace {

void ShowPageNotLoaded(const std::string& sceneName) {
    PresentedPopup popup;
    popup.title = "エラー";
    popup.text = "画面を読み込めませんでした。\n(" + sceneName + ")";
    popup.okButtonTitle = "OK";
    popup.okButtonDelegate = [] {
        // The slot is read when the button is pressed, not when the popup opens, so a route
        // installed in between still works; an empty slot makes the button do nothing more.
        if (auto& back = PrefabSceneLoader::backToTopPage()) back();
    };
    AppPresenter::Popup(std::move(popup));
}

}  // namespace

// Answers before it returns, so Load finds the receipt filled and skips its waiting loop. A null
// `param`, which is what a failed cast in Load gives, is answered with no template.
Engine::Routine PrefabSceneLoader::LoadWithPrefab(std::shared_ptr<PrefabSceneTransitionParamWithPrefab> param,
                                                  OnTemplateLoaded onFinish) {
    onFinish(param ? param->nextSceneRootPrefab : nullptr);
    co_return;
}

ISceneRoot* PrefabSceneLoader::CreatePrefabScene(const Engine::TemplateAsset& templateAsset,
                                                 Engine::Transform* parent) {
    Engine::GameObject* instance = Engine::Instantiate(templateAsset, parent, false);
    return instance ? instance->GetComponent<ISceneRoot>() : nullptr;
}

ISceneRoot* PrefabSceneLoader::HostPage(const Engine::TemplateAsset& templateAsset, Engine::Transform* parent,
                                        const TransferParamPtr& param, const std::string& sceneName) {
    ISceneRoot* root = CreatePrefabScene(templateAsset, parent);
    // Create runs right after the instance is placed. Load, in contrast, returns its root without
    // calling Create and leaves the start to its caller.
    if (root) root->Create(param, sceneName);
    return root;
}

namespace {
// Shared by the waiting routine and the source's callback, so an answer that comes after the
// routine has ended still writes to live memory. `waiting` is separate from `asset` because a null
// asset is an answer too and must end the wait.
struct Receipt {
    std::shared_ptr<const Engine::TemplateAsset> asset;
    bool waiting = true;
};
}  // namespace

Engine::Routine PrefabSceneLoader::Load(TransitionParamPtr param, LoadFinishCallback onFinish,
                                        LoadCancellationPtr cancellation) {
    // There is nothing to fetch for a removal; the callback alone reports the end.
    if (mode() == LoadMode::Remove) {
        if (onFinish) onFinish(nullptr);
        co_return;
    }
    auto receipt = std::make_shared<Receipt>();
    OnTemplateLoaded receive = [receipt](std::shared_ptr<const Engine::TemplateAsset> asset) {
        receipt->asset = std::move(asset);
        receipt->waiting = false;
    };
    const float limit = waitLimitSeconds();
    const std::string sceneName = param ? param->sceneName : std::string();
    // Taken before the source is called, so the frames it spends suspended count towards the
    // limit.
    const double startedAt = Engine::Time::UnscaledTime();
    if (auto withPath = std::dynamic_pointer_cast<PrefabSceneTransitionParamWithPath>(param)) {
        co_await LoadWithPath(withPath, receive);
    } else {
        co_await LoadWithPrefab(std::dynamic_pointer_cast<PrefabSceneTransitionParamWithPrefab>(param),
                                receive);
    }
    // A swallowed bundle error or a missing resource would otherwise leave the game behind the
    // mask for good.
    double waited = 0.0;
    double last = startedAt;
    while (receipt->waiting) {
        if (cancellation && cancellation->cancelled) co_return;
        const double now = Engine::Time::UnscaledTime();
        const auto* source = SceneServices::pageBundles();
        // `last` moves on in busy frames too, so their time is dropped instead of being added
        // later. With a limit of 60, 10 s idle, 100 s busy and 50 s idle end the wait after about
        // 160 s of real time. Without a bundle source all time counts.
        if (!(source && source->IsBusy())) waited += now - last;
        last = now;
        if (waited >= limit) {
            // An installed route replaces the popup. Either one runs before onFinish reports that
            // there is no page.
            if (auto& route = onWaitTimedOut()) {
                route(sceneName);
            } else {
                ShowPageNotLoaded(sceneName);
            }
            if (onFinish) onFinish(nullptr);
            co_return;
        }
        co_await Engine::NextFrame{};
    }
    // The loop may have been skipped or left on an answer, so the flag is tested again before
    // anything is placed. A load cancelled here or in the loop ends without creating a page and
    // without calling onFinish.
    if (cancellation && cancellation->cancelled) co_return;
    Engine::Transform* parent = nullptr;
    if (auto prefab = std::dynamic_pointer_cast<PrefabSceneTransitionParam>(param))
        parent = prefab->nextSceneRootParent.Get();
    ISceneRoot* root = receipt->asset ? CreatePrefabScene(*receipt->asset, parent) : nullptr;
    if (onFinish) onFinish(root);
}

Engine::Routine ResourcesPrefabSceneLoader::LoadWithPath(
    std::shared_ptr<PrefabSceneTransitionParamWithPath> param, OnTemplateLoaded onFinish) {
    auto request = Engine::Resources::LoadAsync<Engine::TemplateAsset>(param->sceneName);
    while (!request.IsDone())
        co_await Engine::NextFrame{};
    // A path that yields no asset is not answered, so Load keeps waiting and ends through its time
    // limit.
    if (request.asset) onFinish(request.asset);
}

}  // namespace Zelvin::Game::Scene

// A name that contains a slash gets no "/index" of its own, so "quest" and "quest/index" both give
// "page/quest/index".
std::string AppliPrefabSceneLoader::BundleName(const std::string& pageName) {
    if (pageName.find('/') == std::string::npos) return "page/" + pageName + "/index";
    return "page/" + pageName;
}

void AppliPrefabSceneLoader::HostPageByName(const std::string& pageName, Engine::Transform* parent,
                                            const Zelvin::Game::Scene::TransferParamPtr& param,
                                            std::function<void(Zelvin::Game::Scene::ISceneRoot*)> onHosted) {
    using Zelvin::Game::Scene::SceneServices;
    auto* source = SceneServices::pageBundles();
    if (!source) {
        if (onHosted) onHosted(nullptr);
        return;
    }
    // Answered once: a retry that succeeds after an error report does not host a second page.
    auto once = std::make_shared<std::function<void(Zelvin::Game::Scene::ISceneRoot*)>>(std::move(onHosted));
    auto answer = [once](Zelvin::Game::Scene::ISceneRoot* root) {
        // The callback is emptied before it is called, so a second answer, even one made from
        // inside the callback, finds nothing to run.
        auto callback = std::exchange(*once, nullptr);
        if (callback) callback(root);
    };
    source->LoadFromCacheOrDownload(
        BundleName(pageName),
        [once, answer, host = Engine::ObjectRef<Engine::Transform>(parent), param,
         pageName](std::shared_ptr<Engine::AssetBundle> bundle) {
            // Tested before the template is loaded, since HostPage would otherwise place a page
            // that nobody is told about. An empty onHosted counts as already answered, so a page
            // is hosted just for a caller that passes one.
            if (!*once) return;
            auto asset = bundle ? bundle->LoadAsset<Engine::TemplateAsset>(MAIN_CONTENT) : nullptr;
            // A parent that was null from the start is treated like one that has gone: no page,
            // and a null answer.
            answer(asset && host ? HostPage(*asset, host.Get(), param, pageName) : nullptr);
        },
        [answer](const std::string&) { answer(nullptr); });
}

Engine::Routine AppliPrefabSceneLoader::LoadWithPath(
    std::shared_ptr<Zelvin::Game::Scene::PrefabSceneTransitionParamWithPath> param,
    Zelvin::Game::Scene::OnTemplateLoaded onFinish) {
    using Zelvin::Game::Scene::SceneServices;
    // With no source nothing will answer, and Load runs to its time limit.
    if (auto* source = SceneServices::pageBundles()) {
        source->LoadFromCacheOrDownload(
            BundleName(param->sceneName),
            [onFinish](std::shared_ptr<Engine::AssetBundle> bundle) {
                std::shared_ptr<const Engine::TemplateAsset> asset;
                if (bundle) asset = bundle->LoadAsset<Engine::TemplateAsset>(MAIN_CONTENT);
                // Without the asset the waiting ends at once: no page to place.
                onFinish(asset);
            },
            // The asset layer shows its own retry dialog; the page keeps waiting.
            [](const std::string&) {});
    }
    // Gives control back after one frame; the bundle may arrive much later, and Load does the
    // waiting on its receipt. The callback holds its own copy of onFinish, so it outlives this
    // routine.
    co_await Engine::NextFrame{};
}
