#pragma once

#include <cstddef>
#include <map>
#include <memory>

namespace Engine {

class Material;

// Materials a renderer draws in place of others: an atlas material of a skeleton figure is
// replaced by a copy that carries the figure's own texture. Keyed by the original material object.
class MaterialOverrideMap {
public:
    // Replaces any override already set for `original`. A null original or override is ignored.
    void Set(const std::shared_ptr<Material>& original, std::shared_ptr<Material> replacement);
    void Remove(const std::shared_ptr<Material>& original);
    void Clear() { _overrides.clear(); }
    [[nodiscard]] bool Contains(const std::shared_ptr<Material>& original) const;
    [[nodiscard]] std::size_t Count() const { return _overrides.size(); }
    // The override of `material`, or `material` itself.
    [[nodiscard]] std::shared_ptr<Material> Resolve(const std::shared_ptr<Material>& material) const;

private:
    std::map<const Material*, std::pair<std::weak_ptr<Material>, std::shared_ptr<Material>>> _overrides;
};

}  // namespace Engine
