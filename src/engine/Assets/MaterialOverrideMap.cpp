/*
 * Keeps replacement materials keyed by the original's address, with a weak reference beside each
 * key to prove that the address still belongs to the same object.
 */
#include "Assets/MaterialOverrideMap.h"

#include "Assets/Material.h"

namespace Engine {

void MaterialOverrideMap::Set(const std::shared_ptr<Material>& original,
                              std::shared_ptr<Material> replacement) {
    if (!original || !replacement) return;
    _overrides[original.get()] = {original, std::move(replacement)};
}

void MaterialOverrideMap::Remove(const std::shared_ptr<Material>& original) {
    if (original) _overrides.erase(original.get());
}

bool MaterialOverrideMap::Contains(const std::shared_ptr<Material>& original) const {
    if (!original) return false;
    auto it = _overrides.find(original.get());
    // A freed original whose address was reused is a different material.
    return it != _overrides.end() && it->second.first.lock() == original;
}

// Follows one step only: with A to B and B to C set, resolving A gives B. Null comes back as null.
std::shared_ptr<Material> MaterialOverrideMap::Resolve(const std::shared_ptr<Material>& material) const {
    if (!Contains(material)) return material;
    return _overrides.at(material.get()).second;
}

}  // namespace Engine
