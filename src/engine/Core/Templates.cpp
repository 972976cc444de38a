/*
 * Keeps template builders by name and turns them into objects. The Instantiate overloads share one
 * order: get a root from Build or World::CloneTree, place it, then call World::FinishConstruction,
 * so the object is in position before it is finished. An asset's parameters reach its builder
 * through a pending block that the next Build takes over as the current one.
 */
#include "Core/Templates.h"

#include <map>
#include <string>
#include <utility>

#include "Assets/TemplateAsset.h"
#include "Base/Debug.h"
#include "Base/Guard.h"
#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Core/World.h"

namespace Engine {
namespace {

// Created on first call, so static initialisers elsewhere can register templates. std::less<> lets
// a string_view be looked up without building a string.
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}

// "ui/menu/Button" gives "Button", which Build later turns into "Button(Clone)".
std::string LastSegment(std::string_view name) {
    auto slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

// Builds the template as a held-back root; null (and nothing left behind) when the builder throws.
// The block of the build running now, and the one the next build takes (set by an asset).
std::string& CurrentParameterBlock() {
    static std::string block;
    return block;
}
std::string& PendingParameterBlock() {
    static std::string block;
    return block;
}

// Null when the name is unknown, the builder fails or the builder destroys its own root. Otherwise
// the caller must still place the root and finish it.
GameObject* Build(std::string_view templateName) {
    // Each build sees only its own block; a nested build by name sees none.
    struct Restore {
        std::string outer;
        // Puts the outer block back on every way out. If an asset's builder with block X
        // instantiates B by name, B sees an empty block and X returns afterwards. The pending
        // block is taken before the name lookup, so an unknown name cannot leave it for a later
        // build.
        ~Restore() { CurrentParameterBlock() = std::move(outer); }
    } restore{std::exchange(CurrentParameterBlock(), std::exchange(PendingParameterBlock(), {}))};
    auto& registry = Registry();
    auto it = registry.find(templateName);
    if (it == registry.end()) {
        Debug::LogError("Instantiate: no template named '" + std::string(templateName) + "'");
        return nullptr;
    }
    GameObject* root = World::NewObject(LastSegment(templateName), nullptr, false, true);
    ObjectRef<GameObject> ref(root);
    // A copy of the builder: it may register or unregister templates.
    Templates::Builder builder = it->second;
    World::BeginBuilder();
    bool built = RunGuarded([&] { return "the builder of template '" + std::string(templateName) + "'"; },
                            [&] { builder(*root); });
    World::EndBuilder();
    if (!built) {
        if (ref) World::DestroyNow(*root);
        World::FinishHeldRoots();
        return nullptr;
    }
    // The builder may succeed and still have destroyed the root; the raw pointer could not tell.
    if (!ref) return nullptr;
    root->SetName(root->Name() + "(Clone)");
    return root;
}

}  // namespace

void Templates::Register(std::string name, Builder builder) {
    Registry()[std::move(name)] = std::move(builder);
}

bool Templates::Contains(std::string_view name) {
    return Registry().contains(name);
}

void Templates::Unregister(std::string_view name) {
    auto& registry = Registry();
    if (auto it = registry.find(name); it != registry.end()) registry.erase(it);
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (auto& [name, builder] : Registry())
        names.push_back(name);
    return names;
}

void Templates::Reset() {
    Registry().clear();
}

GameObject* Instantiate(std::string_view templateName, Transform* parent, bool worldPositionStays) {
    GameObject* root = Build(templateName);
    if (!root) return nullptr;
    if (parent) root->GetTransform()->SetParent(parent, worldPositionStays);
    World::FinishConstruction(*root);
    return root;
}

// The referenced string changes while a nested build runs, so copy it if it must last.
const std::string& Templates::CurrentParameters() {
    return CurrentParameterBlock();
}

GameObject* Instantiate(const TemplateAsset& asset, Transform* parent, bool worldPositionStays) {
    PendingParameterBlock() = asset.Parameters();
    return Instantiate(std::string_view(asset.TemplateName()), parent, worldPositionStays);
}

GameObject* Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    GameObject* root = Build(templateName);
    if (!root) return nullptr;
    // Parented first because the position and rotation are in world space. Under an unrotated,
    // unscaled parent at (10, 0, 0), position (12, 0, 0) is stored as local (2, 0, 0).
    if (parent) root->GetTransform()->SetParent(parent, false);
    root->GetTransform()->SetPosition(position);
    root->GetTransform()->SetRotation(rotation);
    World::FinishConstruction(*root);
    return root;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) return nullptr;
    GameObject* root = World::CloneTree(*original);
    if (!root) return nullptr;
    root->SetName(original->Name() + "(Clone)");
    // Under a new parent without worldPositionStays the copied local values stand; otherwise the
    // copy starts at the original's world position and rotation.
    if (!parent || worldPositionStays) {
        root->GetTransform()->SetPosition(original->GetTransform()->Position());
        root->GetTransform()->SetRotation(original->GetTransform()->Rotation());
    }
    if (parent) root->GetTransform()->SetParent(parent, worldPositionStays);
    World::FinishConstruction(*root);
    return root;
}

}  // namespace Engine
