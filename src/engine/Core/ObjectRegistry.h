#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Object;
class Component;
class Behaviour;

// What owns the bookkeeping of every engine object: the slot table behind ObjectRef, the
// component and behaviour lists in creation order, and the destroy queue. The tree walks and
// hook passes live in World. Internal to Core.
class ObjectRegistry {
public:
    static void RegisterObject(Object& object);
    static void ReleaseObject(Object& object);

    static void RegisterComponent(Component& component);
    static void UnregisterComponent(Component& component);
    // From ~Behaviour: by the time ~Component runs the object is no longer a Behaviour.
    static void UnregisterBehaviour(Behaviour& behaviour);

    // Entries of destroyed components are null until the next Compact.
    [[nodiscard]] static const std::vector<Component*>& Components();
    [[nodiscard]] static const std::vector<Behaviour*>& Behaviours();
    [[nodiscard]] static std::size_t LiveObjectCount();
    // Drops the null entries, unless a pass over the lists is under way.
    static void Compact();

    // While one lives, the lists keep their indices (a hook pass iterates them).
    struct IterationScope {
        IterationScope();
        ~IterationScope();
        IterationScope(const IterationScope&) = delete;
        IterationScope& operator=(const IterationScope&) = delete;
    };

    struct PendingDestroy {
        std::uint32_t slot;
        std::uint32_t generation;
        double due;  // scaled time; negative means "at the next flush"
    };
    static void QueueDestroy(const Object& object, double due);
    // Takes out what is due at scaled time `now`, in queue order.
    [[nodiscard]] static std::vector<PendingDestroy> TakeDueDestroys(double now);
    static void ClearDestroyQueue();
};

}  // namespace Engine
