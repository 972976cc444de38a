#pragma once

// Every master record type behind one index, so a fuzz input can choose the table it feeds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "masterdata/tables/DTOContainers.h"
#include "masterdata/tables/MasterRecordList.h"

namespace FuzzMaster {

// Calls visit.template operator()<Record>() for the record type with that index (modulo count).
template <class Visit>
void VisitRecord(std::size_t index, Visit&& visit) {
    using Call = void (*)(Visit&);
#define FUZZ_MASTER_ROW(form, record, table, key) +[](Visit& v) { v.template operator()<::DTO::record>(); },
    static constexpr Call calls[] = {CLIENT_MASTER_RECORDS(FUZZ_MASTER_ROW)};
#undef FUZZ_MASTER_ROW
    calls[index % std::size(calls)](visit);
}

inline constexpr std::size_t RECORD_COUNT = [] {
    std::size_t n = 0;
#define FUZZ_MASTER_COUNT(form, record, table, key) ++n;
    CLIENT_MASTER_RECORDS(FUZZ_MASTER_COUNT)
#undef FUZZ_MASTER_COUNT
    return n;
}();

}  // namespace FuzzMaster
