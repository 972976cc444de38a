#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "app/EnumList.h"

namespace Engine {
class AssetBundle;
class Material;
class Texture2D;
}  // namespace Engine
namespace Platform::Skeleton {
class SkeletonAnimation;
}

// Dresses a figure: loads a character's (and a stage's and a skill's) figure textures into the
// skeleton's atlas materials of the same role, loads a stage's skeleton data, sets draw order.
class MarrowGenerator : public Engine::Behaviour {
public:
    enum class TextureType { CHARA = 0, QUEST = 1, SKILL = 2 };
    using Callback = std::function<void()>;
    // A bundle could not be loaded: the figure stays undressed and `Callback` does not run.
    using Failure = std::function<void(const std::string& error)>;
    using Bundles = std::map<std::string, std::shared_ptr<Engine::AssetBundle>>;
    using BundleLoader = std::function<void(const std::vector<std::string>& names,
                                            std::function<void(const Bundles&)> onFinish, Failure onError)>;

    static constexpr const char* DEFAULT_SHADER = "Mobile/Particles/Alpha Blended";
    static constexpr const char* CHARA_MATERIAL = "chara_Material";
    static constexpr const char* QUEST_MATERIAL = "quest_Material";
    static constexpr const char* SKILL_MATERIAL = "skill_Material";

    Engine::ObjectRef<Platform::Skeleton::SkeletonAnimation> skeletonAnimation;
    std::string _shader = DEFAULT_SHADER;

    void Initialize(int charaId, int stageId, int textureId, Zelvin::Game::EnumList::QuestType questType,
                    Callback callback, Failure onError = {});
    void Initialize(int charaId, int stageId, int textureId, Zelvin::Game::EnumList::QuestType questType,
                    const std::string& shader, Callback callback, Failure onError = {});
    void Initialize(int charaId, const std::string& actionName, int textureId,
                    Zelvin::Game::EnumList::QuestType questType, Callback callback, Failure onError = {});
    void Initialize(int charaId, int textureId, Callback callback, Failure onError = {});
    void InitializeCommon(int charaId, int textureId, Callback callback, Failure onError = {});
    void InitializeRehearsal(int charaId, int eventId, int stageId, int textureId,
                             Zelvin::Game::EnumList::QuestType questType, Callback callback,
                             Failure onError = {});
    // Loads the stage's skeleton data into the figure and reinitialises it.
    void SetSkeletonDataAsset(Zelvin::Game::EnumList::QuestType questType, int chapterId, int eventId,
                              Callback callback, Failure onError = {});

    void SetOrderInLayer(int order);
    void SetOrderInLayer(const std::string& sortingLayerName);
    void SetShader(const std::string& shaderName);
    void SetTexture(TextureType type, const std::shared_ptr<Engine::Texture2D>& texture);
    [[nodiscard]] std::shared_ptr<Engine::Material> CreateMaterial(
        const std::shared_ptr<Engine::Texture2D>& texture, const std::string& name) const;

    // Bundle name of a rehearsal stage's figure texture (the others are AC's path rules).
    static std::string RehearsalTexturePath(int eventId, int stageId);

    // Where bundles come from; tests install their own. Empty: the download manager.
    static void SetBundleLoader(BundleLoader loader);

private:
    struct Wanted {
        std::string name;
        TextureType type;
    };
    void Load(std::vector<Wanted> wanted, Callback callback, Failure onError);
    void TakeSkeleton();
};
