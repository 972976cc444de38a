#include "app/Slot.h"

#include <algorithm>
#include <vector>

namespace Slots {
namespace {

std::vector<SlotBase*>& Registry() {
    static std::vector<SlotBase*> slots;
    return slots;
}

}  // namespace

SlotBase::SlotBase() {
    Registry().push_back(this);
}

SlotBase::~SlotBase() {
    auto& slots = Registry();
    slots.erase(std::remove(slots.begin(), slots.end(), this), slots.end());
}

void ResetAll() {
    // A snapshot: a reset that reaches another slot's first use must not move the list under us.
    const auto slots = Registry();
    for (auto* slot : slots)
        slot->Reset();
}

}  // namespace Slots
