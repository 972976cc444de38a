#pragma once

#include <memory>
#include <vector>

#include "masterdata/tables/OrderedDictionary.h"

namespace Zelvin::DTO {

// The read side of a keyed table, as the accessors use it.
template <class KEY, class DATA>
class IDTOContainerAccessor {
public:
    using Dictionary = OrderedDictionary<KEY, DATA>;

    virtual ~IDTOContainerAccessor() = default;

    // A copy of the record under the key; a missing key throws std::out_of_range.
    virtual DATA Item(const KEY& key) const = 0;
    // The table's own index, the same object on every call until the table is initialised again;
    // null before the table is initialised. Holding it keeps those rows readable.
    virtual std::shared_ptr<const Dictionary> datas() const = 0;
    // A new list of every record in input order; the caller owns it.
    virtual std::vector<DATA> dataList() const = 0;
};

}  // namespace Zelvin::DTO
