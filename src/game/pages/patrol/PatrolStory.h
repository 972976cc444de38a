#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Page::Patrol {

// One script row in memory, made from a departure or a return row alike.
struct PatrolStory {
    static constexpr int SLOT_COUNT = 6;

    struct Slot {
        std::int32_t charaId = 0;
        std::string charaExpression{};
        std::int32_t charaShow = 0;
        std::string charamessage{};
        std::int32_t charaPosition = 0;
    };

    std::int32_t id = 0;
    std::string message{};
    std::string bg{};
    std::array<Slot, SLOT_COUNT> slots{};

    // Slot n (1 to 6); an empty slot for any other number.
    [[nodiscard]] const Slot& Chara(int n) const {
        static const Slot none{};
        return n >= 1 && n <= SLOT_COUNT ? slots[static_cast<std::size_t>(n - 1)] : none;
    }
    [[nodiscard]] std::int32_t CharaId(int n) const { return Chara(n).charaId; }
    [[nodiscard]] const std::string& CharaExpression(int n) const { return Chara(n).charaExpression; }
    [[nodiscard]] std::int32_t CharaShow(int n) const { return Chara(n).charaShow; }
    [[nodiscard]] const std::string& Charamessage(int n) const { return Chara(n).charamessage; }
    [[nodiscard]] std::int32_t CharaPosition(int n) const { return Chara(n).charaPosition; }

    // From either master row type, through its numbered columns.
    template <class Row>
    [[nodiscard]] static PatrolStory From(const Row& row) {
        PatrolStory story;
        story.id = row.id;
        story.message = row.message;
        story.bg = row.bg;
        for (int n = 1; n <= SLOT_COUNT; ++n) {
            auto& slot = story.slots[static_cast<std::size_t>(n - 1)];
            slot.charaId = row.CharaId(n);
            slot.charaExpression = row.CharaExpression(n);
            slot.charaShow = row.CharaShow(n);
            slot.charamessage = row.Charamessage(n);
            slot.charaPosition = row.CharaPosition(n);
        }
        return story;
    }
};

}  // namespace Page::Patrol
