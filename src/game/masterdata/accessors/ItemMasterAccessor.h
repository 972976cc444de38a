#pragma once

#include <string_view>
#include <vector>

#include "masterdata/accessors/ItemMasterAccessorRow.h"

namespace DTO::Accessor {

// The item table, with the searches by type that the jewel drops and the recovery popups use.
class ItemMasterAccessor final : public CatalogueRow<ItemMasterAccessor>::Base {
public:
    // Defined with the registry, so only that unit instantiates the table's code.
    ~ItemMasterAccessor() override;

    static constexpr std::string_view JEWEL_TYPE = "Jewel";

    // Every jewel, in file order.
    std::vector<DTOItem> FindAllJewel() { return FindByType(JEWEL_TYPE); }
    // The first jewel of that rarity and attribute, or the all-zero record.
    const DTOItem& FindJewel(int rarity, int attribute);
    // Every item whose type is exactly `type` (case-sensitive), in file order.
    std::vector<DTOItem> FindByType(std::string_view type);
};

}  // namespace DTO::Accessor
