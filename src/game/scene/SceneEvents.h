/*
 * Declares one single-method interface per step of a transition, in two parallel sets, one for
 * pages and one for engine scenes. A macro stamps them out, each below a marker for before or
 * after the new screen exists, and each method receives the same HandlerParam. A component takes
 * part in a step by deriving from its interface and overriding the method.
 */
#pragma once

#include <string>

namespace Zelvin::Game::Scene {
// A declaration is enough for the pointer in HandlerParam; a handler that calls into the root
// needs the full type.
class ISceneRoot;
}

// Components follow transitions by implementing these; nothing is registered: at each event every
// active component implementing the interface is called.
namespace Zelvin::Game::SceneEventHandler {

struct HandlerParam {
    std::string nextSceneName;
    // Null unless the sender fills it in, so a handler tests it before use.
    Scene::ISceneRoot* nextScene = nullptr;
};

// Inherited virtually below, so a component that handles several events holds one copy of this
// base and converts to it without ambiguity.
class ISceneEventHandler {
public:
    virtual ~ISceneEventHandler() = default;
};
// Before the new screen exists.
class IPreEventHandler : public virtual ISceneEventHandler {};
// Once it exists.
class IPostEventHandler : public virtual ISceneEventHandler {};

// The two sets share method names and signatures: a class deriving from both
// ICreatePrefabSceneEventHandler and ICreateSceneEventHandler answers both with a single
// OnCreateScene.
#define ZELVIN_SCENE_EVENT(Name, Group, Operation)             \
    class Name : public virtual Group {                        \
    public:                                                    \
        virtual void Operation(const HandlerParam& param) = 0; \
    };

// Pages.
ZELVIN_SCENE_EVENT(ITransitionPrefabSceneRequestEventHandler, IPreEventHandler, OnTransitionSceneRequest)
ZELVIN_SCENE_EVENT(IPrefabSceneOutAnimationBeginEventHandler, IPreEventHandler, OnOutAnimationBegin)
ZELVIN_SCENE_EVENT(IPrefabSceneOutAnimationFinishEventHandler, IPreEventHandler, OnOutAnimationFinish)
ZELVIN_SCENE_EVENT(IDestoryPrefabSceneEventHandler, IPreEventHandler, OnDestoryScene)
ZELVIN_SCENE_EVENT(ICreatePrefabSceneEventHandler, IPostEventHandler, OnCreateScene)
ZELVIN_SCENE_EVENT(IPrefabSceneInAnimationBeginEventHandler, IPostEventHandler, OnInAnimationBegin)
ZELVIN_SCENE_EVENT(IPrefabSceneInAnimationFinishEventHandler, IPostEventHandler, OnInAnimationFinish)
ZELVIN_SCENE_EVENT(ITransitionPrefabSceneFinishEventHandler, IPostEventHandler, OnTransitionSceneFinish)
// Engine scenes.
ZELVIN_SCENE_EVENT(ITransitionSceneRequestEventHandler, IPreEventHandler, OnTransitionSceneRequest)
ZELVIN_SCENE_EVENT(ISceneOutAnimationBeginEventHandler, IPreEventHandler, OnOutAnimationBegin)
ZELVIN_SCENE_EVENT(ISceneOutAnimationFinishEventHandler, IPreEventHandler, OnOutAnimationFinish)
ZELVIN_SCENE_EVENT(IDestorySceneEventHandler, IPreEventHandler, OnDestoryScene)
ZELVIN_SCENE_EVENT(ICreateSceneEventHandler, IPostEventHandler, OnCreateScene)
ZELVIN_SCENE_EVENT(ISceneInAnimationBeginEventHandler, IPostEventHandler, OnInAnimationBegin)
ZELVIN_SCENE_EVENT(ISceneInAnimationFinishEventHandler, IPostEventHandler, OnInAnimationFinish)
ZELVIN_SCENE_EVENT(ITransitionSceneFinishEventHandler, IPostEventHandler, OnTransitionSceneFinish)

#undef ZELVIN_SCENE_EVENT

}  // namespace Zelvin::Game::SceneEventHandler
