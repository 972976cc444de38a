/*
 * Keeps a slot table that turns a slot and generation into a live object, lists of components and
 * behaviours, and a queue of delayed destroys, all in one shared state. Unregistering leaves null
 * holes in the lists so that indices used by a running pass stay good, and Compact closes them
 * later. Queue entries name their object by slot and generation, so they hold no pointer to
 * something that may die first.
 */
#include "Core/ObjectRegistry.h"

#include <algorithm>

#include "Base/ProcessState.h"
#include "Core/Behaviour.h"
#include "Core/Component.h"
#include "Core/Object.h"

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct RegistryState {
    std::vector<Slot> slots{Slot{}};  // slot 0 is "null"
    std::vector<std::uint32_t> freeSlots;
    std::size_t liveObjects = 0;
    int nextInstanceId = 0;

    std::vector<Component*> components;
    std::vector<Behaviour*> behaviours;
    bool holes = false;
    int iterating = 0;

    std::vector<ObjectRegistry::PendingDestroy> destroyQueue;
};

RegistryState& R() {
    return ProcessState<RegistryState>();
}

}  // namespace

namespace Detail {
Object* LookupSlot(std::uint32_t slot, std::uint32_t generation) {
    auto& slots = R().slots;
    if (slot >= slots.size()) return nullptr;
    const Slot& s = slots[slot];
    // A reused slot has a later generation, so an old ref gets null rather than the newcomer: a
    // ref taken at generation 1 no longer matches once the slot is at 2.
    return s.generation == generation ? s.object : nullptr;
}
const std::vector<Component*>& AllComponents() {
    return R().components;
}
}  // namespace Detail

void ObjectRegistry::RegisterObject(Object& object) {
    auto& r = R();
    std::uint32_t index;
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[index].object = &object;
    object._slot = index;
    object._generation = r.slots[index].generation;
    object._instanceId = ++r.nextInstanceId;
    ++r.liveObjects;
}

void ObjectRegistry::ReleaseObject(Object& object) {
    auto& r = R();
    if (object._slot == 0 || object._slot >= r.slots.size()) return;
    Slot& s = r.slots[object._slot];
    s.object = nullptr;
    ++s.generation;
    r.freeSlots.push_back(object._slot);
    // Slot 0 makes a second release return early instead of freeing the same index twice.
    object._slot = 0;
    --r.liveObjects;
}

void ObjectRegistry::RegisterComponent(Component& component) {
    auto& r = R();
    component._worldIndex = static_cast<std::int32_t>(r.components.size());
    r.components.push_back(&component);
    // The cast finds a Behaviour only once that part is constructed; during Component's own
    // constructor it would yield null.
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        b->_behaviourIndex = static_cast<std::int32_t>(r.behaviours.size());
        r.behaviours.push_back(b);
    }
}

void ObjectRegistry::UnregisterComponent(Component& component) {
    auto& r = R();
    if (component._worldIndex >= 0) {
        // Nulling keeps later entries at their _worldIndex; erasing here would shift them.
        r.components[static_cast<std::size_t>(component._worldIndex)] = nullptr;
        component._worldIndex = -1;
        r.holes = true;
    }
}

void ObjectRegistry::UnregisterBehaviour(Behaviour& b) {
    auto& r = R();
    if (b._behaviourIndex >= 0) {
        r.behaviours[static_cast<std::size_t>(b._behaviourIndex)] = nullptr;
        b._behaviourIndex = -1;
        r.holes = true;
    }
}

const std::vector<Component*>& ObjectRegistry::Components() {
    return R().components;
}

const std::vector<Behaviour*>& ObjectRegistry::Behaviours() {
    return R().behaviours;
}

std::size_t ObjectRegistry::LiveObjectCount() {
    return R().liveObjects;
}

void ObjectRegistry::Compact() {
    auto& r = R();
    // Scopes may nest, so the count must be back at 0 before entries move. Until then the holes
    // stay flagged for a later call.
    if (!r.holes || r.iterating != 0) return;
    std::erase(r.components, nullptr);
    // Erasing shifts entries down, so the stored indices are rewritten: in [A, null, B], B goes
    // from 2 to 1.
    for (std::size_t i = 0; i < r.components.size(); ++i)
        r.components[i]->_worldIndex = static_cast<std::int32_t>(i);
    std::erase(r.behaviours, nullptr);
    for (std::size_t i = 0; i < r.behaviours.size(); ++i)
        r.behaviours[i]->_behaviourIndex = static_cast<std::int32_t>(i);
    r.holes = false;
}

ObjectRegistry::IterationScope::IterationScope() {
    ++R().iterating;
}

ObjectRegistry::IterationScope::~IterationScope() {
    --R().iterating;
}

void ObjectRegistry::QueueDestroy(const Object& object, double due) {
    R().destroyQueue.push_back({object.Slot(), object.Generation(), due});
}

std::vector<ObjectRegistry::PendingDestroy> ObjectRegistry::TakeDueDestroys(double now) {
    auto& queue = R().destroyQueue;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    // With now = 5, entries due at -1 and 5 come out, and one due at 5.1 stays queued.
    for (auto& p : queue)
        (p.due < 0.0 || p.due <= now ? due : later).push_back(p);
    queue = std::move(later);
    return due;
}

void ObjectRegistry::ClearDestroyQueue() {
    R().destroyQueue.clear();
}

}  // namespace Engine
