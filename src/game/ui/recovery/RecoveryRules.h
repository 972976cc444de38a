#pragma once

#include <memory>
#include <string>

#include "app/EnumList.h"

class User;

namespace Components {

using RecoveryKind = Zelvin::Game::EnumList::RecoveryItem;

// Texts and master values shared by the recovery bodies.
struct RecoveryRules {
    static constexpr int AP_POINT_ID = 301;
    static constexpr int BP_POINT_ID = 302;
    static constexpr int SHOP_ID = 2;
    static constexpr const char* NO_DATE = "なし";
    [[nodiscard]] static std::string Name(RecoveryKind mode) {
        return mode == RecoveryKind::BP ? "BP" : "AP";
    }
    [[nodiscard]] static const char* ItemType(RecoveryKind mode) {
        return mode == RecoveryKind::BP ? "Battle" : "Action";
    }
    [[nodiscard]] static int Cap(RecoveryKind mode);
    [[nodiscard]] static int UserPoint(RecoveryKind mode);
    [[nodiscard]] static std::string Calc(int total, int added, char sign = '+');
    // Merges an answer into the player and saves it.
    static void MergeUser(const std::shared_ptr<::User>& user);
};

}  // namespace Components
