/*
 * Copies the fields the item tab needs out of either kind of master row.
 */
#include "ui/recovery/RecoveryItem.h"

#include <utility>

#include "masterdata/records/DTOEventItem.h"
#include "masterdata/records/DTOItem.h"

namespace Components {

// Leaves eventId at 0 and date empty, which later mark the item as ordinary and without an end
// date.
RecoveryItem::RecoveryItem(const DTO::DTOItem& row, int num)
    : id(row.id), rarity(row.rarity), name(row.name), description(row.description), userCount(num) {}

RecoveryItem::RecoveryItem(const DTO::DTOEventItem& row, int num, std::string endDate)
    : id(row.id),
      eventId(row.eventId),
      rarity(row.rarity),
      name(row.name),
      description(row.description),
      userCount(num),
      date(std::move(endDate)) {}

}  // namespace Components
