#pragma once

#include <string>

namespace DTO {
struct DTOItem;
struct DTOEventItem;
}  // namespace DTO

namespace Components {

// An item that recovers points, as the item tab lists it.
struct RecoveryItem {
    int id = 0;
    int eventId = 0;
    int rarity = 0;
    std::string name;
    std::string description;
    int userCount = 0;
    int effect = 0;
    std::string date;

    RecoveryItem() = default;
    RecoveryItem(const DTO::DTOItem& item, int num);
    RecoveryItem(const DTO::DTOEventItem& item, int num, std::string date);
};

}  // namespace Components
