// Loading a 32 MiB table file into its keyed table, against memcpy of the same bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "masterdata/parsers/BinaryParser.h"
#include "masterdata/parsers/BinaryUtil.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOCardLevel.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOQuestMain.h"
#include "masterdata/tables/DTOCardContainer.h"
#include "masterdata/tables/DTOCardLevelContainer.h"
#include "masterdata/tables/DTOCharaContainer.h"
#include "masterdata/tables/DTOQuestMainContainer.h"

namespace {

using Zelvin::DTO::BinaryUtil;
using Zelvin::DTO::Bytes;

// 32u << 20 is 33554432 bytes. Both memcpy measurements and the table measurements work on files
// built to this size, so their times can be compared directly.
constexpr std::size_t TABLE_BYTES = 32u << 20;

// As many records as fit in 32 MiB, with ids 1, 2, ... and the record's other columns from `make`.
template <class R, class Make>
Bytes TableFile(Make make) {
    // The division rounds down, so the file ends on a record boundary and may fall just short of
    // 32 MiB. With a 60-byte record, 33554432 / 60 gives 559240 records and a file of 33554400
    // bytes.
    const std::size_t count = TABLE_BYTES / Zelvin::DTO::RecordLayout<R>::SIZE;
    Bytes file;
    // Reserving the final size up front keeps the appends below from moving a buffer of many
    // megabytes again and again.
    file.reserve(count * Zelvin::DTO::RecordLayout<R>::SIZE);
    for (std::size_t i = 0; i < count; ++i) {
        // The index starts at 0 and the ids at 1, so `make` is never asked for id 0.
        const Bytes image = BinaryUtil::ObjectToBytes(make(static_cast<std::int32_t>(i + 1)));
        file.insert(file.end(), image.begin(), image.end());
    }
    return file;
}

const Bytes& CardFile() {
    // The static is filled on the first call and then shared. Callers fetch it as an argument,
    // before the timed loop starts, so building the records is not measured and repeated runs of a
    // benchmark reuse the same bytes.
    static const Bytes file = TableFile<DTO::DTOCard>([](std::int32_t id) {
        // The columns are cheap functions of the id that cycle through small ranges. Id 7 gives
        // attribute 2, rarity 2, seriesId 1, charaId 7, hasSpecial 1, baseParam1 107 and maxParam1
        // 1007.
        return DTO::DTOCard{.id = id,
                            .attribute = id % 3 + 1,
                            .rarity = id % 3 + 1,
                            .seriesId = id / 7,
                            .charaId = id % 40,
                            .imageId = id,
                            .sdTextureId = id % 5,
                            .skillId = id % 300,
                            .hasSpecial = id % 2,
                            .baseParam1 = 100 + id % 50,
                            .baseParam2 = 110 + id % 50,
                            .baseParam3 = 120 + id % 50,
                            .maxParam1 = 1000 + id % 500,
                            .maxParam2 = 1100 + id % 500,
                            .maxParam3 = 1200 + id % 500};
    });
    return file;
}

const Bytes& CardLevelFile() {
    // A narrow record, so the same 32 MiB holds far more rows than the text tables do. Even
    // 4194304 rows, the count at 8 bytes a record, keep id * 37 at 155189248, within an int32.
    static const Bytes file = TableFile<DTO::DTOCardLevel>(
        [](std::int32_t id) { return DTO::DTOCardLevel{.id = id, .totalExperience = id * 37}; });
    return file;
}

const Bytes& CharaFile() {
    static const Bytes file = TableFile<DTO::DTOChara>([](std::int32_t id) {
        const std::string n = std::to_string(id);
        std::string description;
        // The piece is 29 bytes in UTF-8: nine characters of three bytes, then a backslash and the
        // letter n, not a real line break. Eight pieces make 232 bytes, still under 240, so the
        // loop stops after the ninth at 261.
        while (description.size() < 240) {
            description += "王子の紹介文です。\\n";
        }
        // A record made mostly of text, in contrast to the all-number cards. The day in the
        // birthday stays within 1 to 28: id 28 gives day 1 and id 30 gives day 3.
        return DTO::DTOChara{.id = id,
                             .name = "名前 " + n,
                             .nickName = "ニック" + n,
                             .teamId = id % 6,
                             .kana = "なまえ" + n,
                             .roma = "Namae " + n,
                             .birthday = "4月" + std::to_string(id % 28 + 1) + "日",
                             .blood = "AB",
                             .levelUpperLimit = 50,
                             .description = description};
    });
    return file;
}

const Bytes& QuestMainFile() {
    static const Bytes file = TableFile<DTO::DTOQuestMain>([](std::int32_t id) {
        // Apart from the ids and the title, the rows carry the same values. The chapter comes from
        // an integer division, so ids 1 to 9 fall in chapter 0 and 10 to 19 in chapter 1.
        return DTO::DTOQuestMain{.id = id,
                                 .chapterId = id / 10,
                                 .storyId = id,
                                 .title = "第" + std::to_string(id) + "話 はじまり",
                                 .placeName = "学園の中庭",
                                 .placeTheme = "bg_garden",
                                 .actionName = "walk",
                                 .cost = 10,
                                 .turnLimit = 5,
                                 .missionId1 = 1,
                                 .missionCondition1 = "3",
                                 .startAt = "2024-01-01 05:00:00",
                                 .endAt = "2030-12-31 23:59:59"};
    });
    return file;
}

void Memcpy(benchmark::State& state, const Bytes& source) {
    // Allocated once, outside the loop, so the iterations time the copy alone and reuse memory
    // that is already mapped.
    Bytes target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        // Handing out the pointer and then clobbering memory makes the compiler assume the copied
        // bytes are read; without the pair it could drop the memcpy.
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
}

// The same copy into memory taken fresh from the system each time, as a table's new record list is:
// the floor that page faults set for any parse into a new list.
void MemcpyIntoNewBuffer(benchmark::State& state, const Bytes& source) {
    for (auto _ : state) {
        // A plain new[] leaves the bytes unset, so the memcpy is the first to touch them.
        // std::make_unique would zero the buffer first and add a second pass over the memory. The
        // release at the end of the iteration is timed too.
        std::unique_ptr<std::uint8_t[]> target(new std::uint8_t[source.size()]);
        std::memcpy(target.get(), source.data(), source.size());
        benchmark::DoNotOptimize(target.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
}

template <class Table>
void LoadTable(benchmark::State& state, const Bytes& file) {
    for (auto _ : state) {
        // A new table for each iteration, so a load starts from an empty one; its construction and
        // destruction count towards the time.
        Table table;
        table.Initialize(file);
        benchmark::DoNotOptimize(table.datas());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
    // Set as a plain value, not a rate. The division is exact because TableFile writes whole
    // records only.
    state.counters["records"] =
        static_cast<double>(file.size() / Zelvin::DTO::RecordLayout<typename Table::RecordType>::SIZE);
}

template <class R>
void ParseOnly(benchmark::State& state, const Bytes& file) {
    // Takes the same file as LoadTable but stops at the record list, so the difference between the
    // two is what the keyed table costs beyond a bare parse.
    for (auto _ : state) {
        auto records = Zelvin::DTO::BinaryParser<R>().Parse(file);
        benchmark::DoNotOptimize(records.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void BM_Memcpy32MiB(benchmark::State& state) {
    // The content does not matter here; the card file only serves as a block of bytes of the right
    // size.
    Memcpy(state, CardFile());
}
void BM_MemcpyIntoNewBuffer32MiB(benchmark::State& state) {
    MemcpyIntoNewBuffer(state, CardLevelFile());
}
void BM_LoadCardTable(benchmark::State& state) {
    LoadTable<DTO::DTOCardContainer>(state, CardFile());
}
void BM_ParseCardRecords(benchmark::State& state) {
    ParseOnly<DTO::DTOCard>(state, CardFile());
}
void BM_ParseCardLevelRecords(benchmark::State& state) {
    ParseOnly<DTO::DTOCardLevel>(state, CardLevelFile());
}
void BM_LoadCardLevelTable(benchmark::State& state) {
    LoadTable<DTO::DTOCardLevelContainer>(state, CardLevelFile());
}
void BM_LoadCharaTable(benchmark::State& state) {
    LoadTable<DTO::DTOCharaContainer>(state, CharaFile());
}
void BM_LoadQuestMainTable(benchmark::State& state) {
    LoadTable<DTO::DTOQuestMainContainer>(state, QuestMainFile());
}

// Registering runs nothing and builds no file. A table file is made when the first benchmark that
// needs it runs, so a filtered run pays only for the files it uses.
BENCHMARK(BM_Memcpy32MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyIntoNewBuffer32MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCardTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCardRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCardLevelRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCardLevelTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCharaTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadQuestMainTable)->Unit(benchmark::kMillisecond);

}  // namespace
