#pragma once

#include <type_traits>

#include "Core/GameObject.h"

namespace Engine {

// Which objects a subtree walk visits. A skipped object's children are skipped with it.
enum class SubtreePolicy {
    Everything = 0,
    SkipDestroyPending = 1,  // objects between Destroy and the end-of-frame flush
    ActiveOnly = 2,          // objects active in the hierarchy
};

// What a visitor asks of the walk after seeing an object.
enum class SubtreeStep { Continue = 0, SkipChildren = 1, Stop = 2 };

// The one walk over an object and everything below it: pre-order (an object before its
// children, children in sibling order). The visitor gets the object and may return a
// SubtreeStep (or nothing, to go on). It must not change the tree: callers that run hooks
// collect refs first and call hooks afterwards. False when a visitor stopped the walk.
template <class G, class Visit>
requires std::is_same_v<std::remove_const_t<G>, GameObject>
bool ForEachInSubtree(G& root, SubtreePolicy policy, Visit&& visit) {
    if (policy == SubtreePolicy::SkipDestroyPending && root.IsDestroyPending()) return true;
    if (policy == SubtreePolicy::ActiveOnly && !root.ActiveInHierarchy()) return true;
    SubtreeStep step = SubtreeStep::Continue;
    if constexpr (std::is_void_v<std::invoke_result_t<Visit&, G&>>) {
        visit(root);
    } else {
        step = visit(root);
    }
    if (step == SubtreeStep::Stop) return false;
    if (step == SubtreeStep::SkipChildren) return true;
    for (auto& child : root.Children()) {
        G& next = *child;
        if (!ForEachInSubtree(next, policy, visit)) return false;
    }
    return true;
}

}  // namespace Engine
