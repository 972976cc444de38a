/*
 * Holds the data that describes a screen change, in two families. Callers fill a request, and its
 * CreateTransitionParam turns it into a fresh transition parameter, which operators then read. The
 * concrete type of that parameter carries meaning, since operators pick out their kind by dynamic
 * cast. Conversion copies shared pointers and not what they point to, so a request and its
 * parameters share the transfer record, the animater and the prefab.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"

namespace Engine {
// Forward declarations are enough because the records hold these types only through references and
// shared pointers. Code that uses the objects themselves must include the full definitions.
class Transform;
class TemplateAsset;
}  // namespace Engine

namespace Zelvin::Game::TransitionSceneAnimater {
class ITransitionSceneAnimater;
}

namespace Zelvin::Game::Scene {

class ISceneRoot;

// What the current load does; written into the controller's shared loader per operator.
enum class LoadMode { Change = 0, Add = 1, Remove = 2, Create = 3 };

// How the screens below a new one are hidden when it fades in.
enum class HideSceneType { NONE = 0, DISABLE = 1, HIDE_VIEW_ONLY = 2 };

// Base of every untyped record handed to a root's Create (page parameter records and the dummy).
class TransferParam {
public:
    // Makes the record polymorphic, so a receiver holding a TransferParamPtr can cast it back to
    // the concrete type.
    virtual ~TransferParam() = default;
};
using TransferParamPtr = std::shared_ptr<TransferParam>;

// The parameter type of roots that take none.
class TransferDummyParam : public TransferParam {};

using AnimaterPtr = std::shared_ptr<TransitionSceneAnimater::ITransitionSceneAnimater>;
using SceneRootRef = Engine::ObjectRef<ISceneRoot>;
using OnTransitionFinish = std::function<void(const std::string& sceneName, ISceneRoot* newScene)>;

// Travels with one transition (and on the scene stack, for replays).
class TransitionParam {
public:
    // The virtual destructor also makes possible the dynamic cast in
    // TransitionOperatorBase::SetParam.
    virtual ~TransitionParam() = default;

    // Holds a path when the request was made with a path, and the request's nextSceneName when it
    // was made with a prefab.
    std::string sceneName;
    TransferParamPtr transferParam;
    // False for a record built by hand, but true for one converted from a request, because
    // CopyGeneralTo sets it.
    bool isStopperEnable = false;
    bool isPushStack = false;
    bool isOuting = false;
    HideSceneType hideSceneType = HideSceneType::NONE;
    OnTransitionFinish onTransitionFinish;
    AnimaterPtr animater;
    // The request conversions below leave this field, nextSceneRoot, isOuting and
    // onTransitionFinish at their defaults; whoever needs them sets them afterwards.
    std::string nextSceneName;
    SceneRootRef nextSceneRoot;
};
using TransitionParamPtr = std::shared_ptr<TransitionParam>;

// Adds no fields; the separate type is what keeps engine-scene transitions apart from prefab ones
// in a cast.
class SceneTransitionParam : public TransitionParam {};

class PrefabSceneTransitionParam : public TransitionParam {
public:
    Engine::ObjectRef<Engine::Transform> nextSceneRootParent;
    bool isForceClear = false;
    std::vector<SceneRootRef> currentSceneRoots;
};

// Also adds nothing, since the path travels in sceneName; the type tells it apart from the variant
// that carries a prefab.
class PrefabSceneTransitionParamWithPath : public PrefabSceneTransitionParam {};

class PrefabSceneTransitionParamWithPrefab : public PrefabSceneTransitionParam {
public:
    std::shared_ptr<const Engine::TemplateAsset> nextSceneRootPrefab;
};

// No request class here produces this record, so it has to be filled in directly.
class PrefabSceneRemoveParam : public PrefabSceneTransitionParam {
public:
    SceneRootRef removeRoot;
};

// Caller-side requests: filled by the facade, converted once into a transition parameter.
class ChangeSceneGeneralParam {
public:
    virtual ~ChangeSceneGeneralParam() = default;

    TransferParamPtr param;
    bool isPushStack = false;
    HideSceneType hideSceneType = HideSceneType::NONE;
    AnimaterPtr animater;

protected:
    // Covers only what both kinds of request share. The caller sets sceneName itself, because its
    // source differs by request type.
    void CopyGeneralTo(TransitionParam& out) const {
        out.transferParam = param;
        out.isStopperEnable = true;
        out.isPushStack = isPushStack;
        out.animater = animater;
        out.hideSceneType = hideSceneType;
    }
};

class ChangeSceneParam : public ChangeSceneGeneralParam {
public:
    std::string sceneName;

    // Leaves the request unchanged, so it can be converted again; each call returns a new record.
    [[nodiscard]] std::shared_ptr<SceneTransitionParam> CreateTransitionParam() const {
        auto out = std::make_shared<SceneTransitionParam>();
        out->sceneName = sceneName;
        CopyGeneralTo(*out);
        return out;
    }
};

class ChangePrefabSceneParam : public ChangeSceneGeneralParam {
public:
    Engine::ObjectRef<Engine::Transform> nextSceneRootParent;
    bool isForceClear = false;

    // Returned as the common prefab type so callers can treat both variants alike, while the
    // object keeps its concrete type for later casts.
    [[nodiscard]] virtual std::shared_ptr<PrefabSceneTransitionParam> CreateTransitionParam() const = 0;

protected:
    void CopyPrefabTo(PrefabSceneTransitionParam& out) const {
        CopyGeneralTo(out);
        out.nextSceneRootParent = nextSceneRootParent;
        out.isForceClear = isForceClear;
    }
};

class ChangePrefabSceneParamWithPath : public ChangePrefabSceneParam {
public:
    std::string path;

    [[nodiscard]] std::shared_ptr<PrefabSceneTransitionParam> CreateTransitionParam() const override {
        auto out = std::make_shared<PrefabSceneTransitionParamWithPath>();
        // A path of "Menu/Shop" gives a sceneName of "Menu/Shop".
        out->sceneName = path;
        CopyPrefabTo(*out);
        return out;
    }
};

class ChangePrefabSceneParamWithPrefab : public ChangePrefabSceneParam {
public:
    std::shared_ptr<const Engine::TemplateAsset> nextSceneRootPrefab;
    std::string nextSceneName;

    [[nodiscard]] std::shared_ptr<PrefabSceneTransitionParam> CreateTransitionParam() const override {
        auto out = std::make_shared<PrefabSceneTransitionParamWithPrefab>();
        // The name is not taken from the prefab, so an unset nextSceneName leaves sceneName empty
        // even when a prefab is given.
        out->sceneName = nextSceneName;
        out->nextSceneRootPrefab = nextSceneRootPrefab;
        CopyPrefabTo(*out);
        return out;
    }
};

}  // namespace Zelvin::Game::Scene
