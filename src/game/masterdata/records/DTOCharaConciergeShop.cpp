/*
 * Picks a shop line either by its id or by a random draw among the character's rows of one kind.
 */
#include "masterdata/records/DTOCharaConciergeShop.h"

#include "masterdata/records/RowChoice.h"

namespace DTO {

DTOCharaConciergeShop DTOCharaConciergeShop::Choose(const std::vector<DTOCharaConciergeShop>& rows,
                                                    std::int32_t charaId, std::int32_t kind,
                                                    std::optional<std::int32_t> lineId) {
    // A named line wins over the other keys: charaId and kind are not checked. An optional that
    // holds 0 still counts as named.
    if (lineId) {
        return Detail::FirstRow(rows, [&](const DTOCharaConciergeShop& row) { return row.id == *lineId; });
    }
    std::vector<const DTOCharaConciergeShop*> candidates;
    for (const DTOCharaConciergeShop& row : rows) {
        if (row.charaId == charaId && row.kind == kind) {
            candidates.push_back(&row);
        }
    }
    // DrawOne gives null for an empty list, hence the test below.
    const DTOCharaConciergeShop* line = Detail::DrawOne(candidates);
    return line ? *line : DTOCharaConciergeShop{};
}

}  // namespace DTO
