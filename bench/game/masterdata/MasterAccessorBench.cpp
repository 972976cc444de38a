// Master data through the registry: every table loaded cold, against copying the same files, and
// lookups by key against std::unordered_map over the same rows.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "AllocationCount.h"
#include "Core/Application.h"
#include "Core/Resources.h"
#include "masterdata/accessors/CardMasterAccessor.h"
#include "masterdata/accessors/MasterAccessorRows.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/MasterDataManager.h"
#include "masterdata/accessors/QuestEventTalkTitleMasterAccessor.h"
#include "masterdata/parsers/BinaryUtil.h"
#include "masterdata/records/DTOCard.h"

namespace {

using Zelvin::DTO::BinaryUtil;
using Zelvin::DTO::Bytes;
using Zelvin::DTO::FieldType;
using Zelvin::DTO::RecordLayout;
using Zelvin::Game::MasterDataAccessor;
using Zelvin::Game::MasterDataManager;
using QuestType = Zelvin::Game::EnumList::QuestType;

// How big a set of tables is: rows of a plain table; numbers and rows of a numbered family;
// events of the per-event tables.
struct Shape {
    // Also the key under which SetOf caches a shape's files, so two shapes need different values
    // here.
    int plainRows;
    int numbers;
    // Used for the per-event tables as well.
    int numberedRows;
    // Each event has `numbers` tables, so the files of one per-event accessor are events *
    // numbers.
    int events;
};

// One plain file of 24 rows, 3 numbered files of 12 rows, or 2 * 3 = 6 per-event files of 12 rows
// for each accessor.
constexpr Shape DEV_SIZED{24, 3, 12, 2};
// For each accessor this makes one plain file of 2000 rows, 30 numbered files of 200 rows, or 4 *
// 30 = 120 per-event files of 200 rows.
constexpr Shape PRODUCTION_SIZED{2000, 30, 200, 4};

// A record with every column filled: numbers from the id, texts of up to 24 bytes.
template <class R>
R MakeRow(int id) {
    R row{};
    int column = 0;
    for (const auto& field : RecordLayout<R>::FIELDS) {
        ++column;
        // The type tells which pointer-to-member in `field.member` may be used, so each case has
        // to read the one that belongs to it.
        switch (field.type) {
            case FieldType::Int32:
                // The first column holds the bare id, so that a lookup by id finds its row. Others
                // mix in the column number: id 3 in column 2 gives 3 * 7 + 2 = 23.
                row.*(field.member.int32) = column == 1 ? id : id * 7 + column;
                break;
            case FieldType::UInt32:
                row.*(field.member.uint32) = static_cast<std::uint32_t>(column == 1 ? id : id * 7 + column);
                break;
            case FieldType::Int64:
                row.*(field.member.int64) = id;
                break;
            case FieldType::Float32:
                row.*(field.member.float32) = static_cast<float>(id) * 0.5f;
                break;
            case FieldType::Text: {
                std::string text = "text " + std::to_string(id) + " of column " + std::to_string(column);
                // Cut to 24 bytes and to one less than the field's width. "text 12 of column 3"
                // has 19 characters; in a field of width 16 it becomes the 15 characters "text 12
                // of colu".
                text.resize(std::min<std::size_t>(text.size(), std::min<std::size_t>(field.width - 1, 24)));
                row.*(field.member.text) = text;
                break;
            }
        }
    }
    return row;
}

// Builds a table file in memory: the images of rows 1 to `rows`, in rising id order, back to back
// without a header. Zero rows give an empty file.
template <class R>
Bytes TableFile(int rows) {
    Bytes file;
    file.reserve(static_cast<std::size_t>(rows) * RecordLayout<R>::SIZE);
    for (int id = 1; id <= rows; ++id) {
        const Bytes image = BinaryUtil::ObjectToBytes(MakeRow<R>(id));
        file.insert(file.end(), image.begin(), image.end());
    }
    return file;
}

// Table files in memory by load path.
class MemoryLoader final : public Zelvin::MasterData::MasterDataLoaderBase {
public:
    std::shared_ptr<const Engine::TextAsset> ReadTable(std::string_view path) override {
        // The map is keyed by std::string and has no lookup by string_view, so the path is copied
        // for the search. An unknown path gives a null pointer.
        auto it = files.find(std::string(path));
        return it == files.end() ? nullptr : it->second;
    }
    std::unordered_map<std::string, std::shared_ptr<const Engine::TextAsset>> files;
};

// The generated files of one shape with their total size. The assets are shared pointers, so
// copying the map into a loader copies no table bytes.
struct TableSet {
    std::unordered_map<std::string, std::shared_ptr<const Engine::TextAsset>> files;
    std::size_t bytes = 0;
};

// True when All() compiles without arguments, that is, when the accessor reads one single file.
// This and the next test sort the accessors at compile time by their signature.
template <class A>
constexpr bool IS_PLAIN = requires(A& a) {
    a.All();
};
// True when All takes one number. An accessor that passes neither test is treated as per-event,
// with All(event, number, type).
template <class A>
constexpr bool IS_NUMBERED = requires(A& a) {
    a.All(1);
};

// The keys under which an accessor will ask for its files. They have to cover what Touch reads:
// one key for a plain table, 1 to `numbers` for a numbered one, and every pair of event and number
// for the rest.
template <class A>
std::vector<std::string> KeysOf(const Shape& shape) {
    std::vector<std::string> keys;
    if constexpr (IS_PLAIN<A>) {
        keys.push_back(MasterDataManager::TableKey(A::FILE_NAME, A::FILE_PATH));
    } else if constexpr (IS_NUMBERED<A>) {
        for (int n = 1; n <= shape.numbers; ++n)
            keys.push_back(MasterDataManager::TableKey(std::to_string(n), A::FILE_PATH));
    } else {
        // One accessor keeps its tables in a different event folder, and this flag tells
        // EventTableFolder so.
        constexpr bool title = std::is_same_v<A, DTO::Accessor::QuestEventTalkTitleMasterAccessor>;
        for (int e = 1; e <= shape.events; ++e) {
            for (int n = 1; n <= shape.numbers; ++n) {
                keys.push_back(MasterDataManager::TableKey(
                    std::to_string(n),
                    Zelvin::MasterData::EventTableFolder(A::FILE_PATH, e, QuestType::EVENT, title)));
            }
        }
    }
    return keys;
}

// Generates a file for each key of the accessor and adds it to the set. Keys have to be unique
// across accessors: a repeated one would replace the earlier file while the bytes of both stay in
// the sum.
template <class A>
void AddTables(TableSet& set, const Shape& shape) {
    const int rows = IS_PLAIN<A> ? shape.plainRows : shape.numberedRows;
    for (const std::string& key : KeysOf<A>(shape)) {
        auto file = std::make_shared<Engine::TextAsset>(key, TableFile<typename A::RecordType>(rows));
        // The size is read before the move below, which leaves `file` null.
        set.bytes += file->Bytes().size();
        set.files[key] = std::move(file);
    }
}

// Asks for every table that KeysOf named for this accessor, which makes the registry load those
// not yet held. The branches and the EVENT type have to match KeysOf.
template <class A>
void Touch(A& accessor, const Shape& shape) {
    if constexpr (IS_PLAIN<A>) {
        benchmark::DoNotOptimize(accessor.All().data());
    } else if constexpr (IS_NUMBERED<A>) {
        for (int n = 1; n <= shape.numbers; ++n)
            benchmark::DoNotOptimize(accessor.All(n).data());
    } else {
        for (int e = 1; e <= shape.events; ++e) {
            for (int n = 1; n <= shape.numbers; ++n)
                benchmark::DoNotOptimize(accessor.All(e, n, QuestType::EVENT).data());
        }
    }
}

// Generating the files is slow, so each shape is built once and kept for the life of the process.
// References to elements of an unordered_map survive rehashing, so a set handed out earlier stays
// valid when another shape is added.
const TableSet& SetOf(const Shape& shape) {
    static std::unordered_map<int, TableSet> sets;
    // try_emplace inserts an empty set only when the key is new, and `added` says whether it still
    // has to be filled.
    auto [it, added] = sets.try_emplace(shape.plainRows);
    if (added) {
// The list macro applies BENCH_ADD to each accessor it names. Only the accessor type is used here,
// and TouchEveryTable uses the registry field of the same entries, so both cover the same tables.
#define BENCH_ADD(KIND, NAME, ACCESSOR, FIELD, RECORD, FOLDER, OWN) \
    AddTables<DTO::Accessor::ACCESSOR>(it->second, shape);
        CLIENT_MASTER_ACCESSORS(BENCH_ADD)
#undef BENCH_ADD
    }
    return it->second;
}

void TouchEveryTable(const Shape& shape) {
#define BENCH_TOUCH(KIND, NAME, ACCESSOR, FIELD, RECORD, FOLDER, OWN) \
    Touch(*MasterDataAccessor::FIELD, shape);
    CLIENT_MASTER_ACCESSORS(BENCH_TOUCH)
#undef BENCH_TOUCH
}

// The manager takes ownership of a new loader that has its own copy of the map. The copy shares
// the assets, so they live on even if the caller's set goes away.
void InstallLoader(const TableSet& set) {
    auto loader = std::make_unique<MemoryLoader>();
    loader->files = set.files;
    MasterDataManager::Instance().SetLoader(std::move(loader));
    MasterDataManager::Instance().SetBasePath("");
}

// Reads the second number of statm, the resident pages, and multiplies it by the page size: 25600
// pages of 4096 bytes are 104857600 bytes. Gives 0 when the file can't be opened or parsed.
double ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Every table of the set loaded cold through the registry; the memory a load adds is measured on
// one load from an emptied registry before timing.
void LoadEveryTable(benchmark::State& state, const Shape& shape) {
    const TableSet& set = SetOf(shape);
    InstallLoader(set);
    MasterDataAccessor::Clear();
    // Hands free heap pages back to the system. Otherwise the load could reuse pages that are
    // still resident, and the growth measured below would come out too small.
    malloc_trim(0);
    const double before = ResidentBytes();
    TouchEveryTable(shape);
    const double added = ResidentBytes() - before;
    for (auto _ : state) {
        // Freeing the tables of the previous pass is kept out of the load time.
        state.PauseTiming();
        MasterDataAccessor::Clear();
        state.ResumeTiming();
        TouchEveryTable(shape);
    }
    // Leaves no loaded tables behind for the next benchmark, which may install another loader.
    MasterDataAccessor::Clear();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
    state.counters["table_MB"] = static_cast<double>(set.bytes) / 1e6;
    state.counters["rss_added_MB"] = added / 1e6;
    // Memory growth for each byte of file: 30 MB added by 20 MB of tables gives 1.5.
    state.counters["rss_per_table_byte"] = added / static_cast<double>(set.bytes);
    state.counters["files"] = static_cast<double>(set.files.size());
}

// The anchor: the same files copied once each.
void CopyEveryFile(benchmark::State& state, const Shape& shape) {
    const TableSet& set = SetOf(shape);
    // The pointers are gathered before timing so that the loop doesn't pay for walking the map.
    // The assets are kept alive by the static set.
    std::vector<const Engine::TextAsset*> files;
    for (const auto& [key, file] : set.files)
        files.push_back(file.get());
    Bytes target(set.bytes);
    for (auto _ : state) {
        // The files are laid end to end, so `at` is the offset of the next one, and the target
        // needs exactly the sum of their sizes.
        std::size_t at = 0;
        for (const Engine::TextAsset* file : files) {
            std::memcpy(target.data() + at, file->Bytes().data(), file->Bytes().size());
            at += file->Bytes().size();
        }
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
    state.counters["table_MB"] = static_cast<double>(set.bytes) / 1e6;
}

void BM_CopyDevSizedFiles(benchmark::State& state) {
    CopyEveryFile(state, DEV_SIZED);
}
void BM_LoadDevSizedThroughRegistry(benchmark::State& state) {
    LoadEveryTable(state, DEV_SIZED);
}
void BM_CopyProductionSizedFiles(benchmark::State& state) {
    CopyEveryFile(state, PRODUCTION_SIZED);
}
void BM_LoadProductionSizedThroughRegistry(benchmark::State& state) {
    LoadEveryTable(state, PRODUCTION_SIZED);
}

BENCHMARK(BM_CopyDevSizedFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDevSizedThroughRegistry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyProductionSizedFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProductionSizedThroughRegistry)->Unit(benchmark::kMillisecond);

// The built dev content: every table file of the package's built-in resources, each with the call
// that reads it through its registry field.
struct DevTable {
    std::filesystem::path file;
    // Answers the number of records, which gives the caller a result to use and to add up.
    std::function<std::size_t()> read;
};

// The read of `key` through the field that `field` answers, or none.
template <class Field>
std::function<std::size_t()> ReaderOf(Field field, const std::string& key) {
    using A = std::remove_reference_t<decltype(field())>;
    // Filled by the pattern match with the numbers found in the key: one for a numbered table,
    // event and then number for a per-event one.
    std::vector<int> numbers;
    const std::vector<std::string> patterns = Zelvin::MasterData::TablePatterns<A>();
    // An accessor can have several patterns; the first that matches decides.
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        if (!Zelvin::MasterData::MatchTablePattern(patterns[p], key, &numbers)) continue;
        if constexpr (A::KIND == Zelvin::MasterData::AccessorKind::Plain) {
            // `field` is captured by value and called at each read, so the reader holds no
            // reference to a local of this function.
            return [field] { return field().All().size(); };
        } else if constexpr (A::KIND == Zelvin::MasterData::AccessorKind::Numbered) {
            // Copies the number out, because `numbers` is gone by the time the reader runs.
            return [field, n = numbers[0]] { return field().All(n).size(); };
        } else {
            // The position of the pattern gives the quest type: the first means EVENT, a later one
            // BIRTHDAY_EVENT.
            const QuestType type = p == 0 ? QuestType::EVENT : QuestType::BIRTHDAY_EVENT;
            return [field, e = numbers[0], n = numbers[1], type] { return field().All(e, n, type).size(); };
        }
    }
    // An empty function tests as false, which is how the caller knows to try the next accessor.
    return {};
}

const std::vector<DevTable>& DevContentTables() {
    // The folder is scanned once, by the first caller, and the list is reused by all three
    // dev-content benchmarks.
    static const std::vector<DevTable> tables = [] {
        namespace fs = std::filesystem;
        std::vector<DevTable> out;
        const fs::path folder = fs::path(BUILT_CONTENT_DIR) / "package/Resources" /
                                std::string(Zelvin::Game::BUILTIN_TABLE_FOLDER);
        std::error_code ec;
        // With the error_code overload a missing folder is no exception: the list stays empty and
        // the benchmarks skip themselves.
        if (!fs::is_directory(folder, ec)) return out;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            // The path below the folder, with forward slashes and without its extension: a/b.bin
            // gives the key a/b.
            const std::string key = fs::relative(entry.path(), folder).replace_extension().generic_string();
            std::function<std::size_t()> read;
// Expands to one attempt per accessor. The test on `read` keeps the first reader found, and a file
// that no accessor matches is left out. The lambda returns a reference, from which ReaderOf takes
// the accessor's type.
#define BENCH_READER(KIND, NAME, ACCESSOR, FIELD, RECORD, FOLDER, OWN) \
    if (!read)                                                         \
        read = ReaderOf(                                               \
            []() -> auto& { return *MasterDataAccessor::FIELD; }, key);
            CLIENT_MASTER_ACCESSORS(BENCH_READER)
#undef BENCH_READER
            if (read) out.push_back({entry.path(), std::move(read)});
        }
        return out;
    }();
    return tables;
}

// Binary mode and stream-buffer iterators keep every byte as it is, white space included. A file
// that can't be opened gives an empty vector.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of every dev-content table; 0, and the benchmark skipped, without a built content.
std::size_t DevContentBytes(benchmark::State& state) {
    std::size_t bytes = 0;
    for (const DevTable& table : DevContentTables())
        bytes += std::filesystem::file_size(table.file);
    if (bytes == 0) state.SkipWithError("no built dev content");
    return bytes;
}

// The anchor: the same files read and copied once each.
void BM_ReadAndCopyDevContent(benchmark::State& state) {
    const auto& tables = DevContentTables();
    const std::size_t bytes = DevContentBytes(state);
    if (bytes == 0) return;
    // Sized from the file sizes on disk, so the files have to stay unchanged while the loop runs.
    Bytes target(bytes);
    for (auto _ : state) {
        std::size_t at = 0;
        for (const DevTable& table : tables) {
            // Opening and reading the file is timed on purpose, as the registry benchmark below
            // reads from disk as well.
            const auto file = ReadFile(table.file);
            std::memcpy(target.data() + at, file.data(), file.size());
            at += file.size();
        }
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["table_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["files"] = static_cast<double>(tables.size());
}

// Every dev-content table read cold through the registry from the built-in resources, as the client
// reads them now; the memory added is measured on one load before timing.
void BM_LoadDevContentThroughRegistry(benchmark::State& state) {
    const auto& tables = DevContentTables();
    const std::size_t bytes = DevContentBytes(state);
    if (bytes == 0) return;
    // Package path, loader and base path all have to be in place before the first read.
    Engine::Application::SetPackagePath((std::filesystem::path(BUILT_CONTENT_DIR) / "package").string());
    auto& manager = MasterDataManager::Instance();
    manager.SettingLoader(Zelvin::Game::MasterDataLoaderType::RESOURCE);
    manager.SetBasePath(std::string(Zelvin::Game::BUILTIN_TABLE_FOLDER));
    // Two caches have to be emptied. With only the registry cleared, the engine's resources could
    // still answer with files they hold in memory.
    auto cold = [] {
        MasterDataAccessor::Clear();
        Engine::Resources::Reset();
    };
    auto readAll = [&] {
        std::size_t records = 0;
        for (const DevTable& table : tables)
            records += table.read();
        return records;
    };
    cold();
    malloc_trim(0);
    const double before = ResidentBytes();
    // This untimed pass gives both the memory growth and the record count that are reported below.
    const std::size_t records = readAll();
    const double added = ResidentBytes() - before;
    for (auto _ : state) {
        state.PauseTiming();
        cold();
        state.ResumeTiming();
        benchmark::DoNotOptimize(readAll());
    }
    // Drops the last pass's tables and resources, so that they don't weigh on later benchmarks.
    cold();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["table_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["rss_added_MB"] = added / 1e6;
    state.counters["rss_per_table_byte"] = added / static_cast<double>(bytes);
    state.counters["files"] = static_cast<double>(tables.size());
    state.counters["records"] = static_cast<double>(records);
}

// The same tables with their files already in memory: the registry's own share of the load.
void BM_LoadDevContentFromMemory(benchmark::State& state) {
    namespace fs = std::filesystem;
    const auto& tables = DevContentTables();
    if (tables.empty()) {
        state.SkipWithError("no built dev content");
        return;
    }
    const fs::path folder =
        fs::path(BUILT_CONTENT_DIR) / "package/Resources" / std::string(Zelvin::Game::BUILTIN_TABLE_FOLDER);
    // A local set is enough here, since InstallLoader gives the loader its own share of each
    // asset.
    TableSet set;
    for (const DevTable& table : tables) {
        // Formed just as in DevContentTables, so that the loader finds each file under the key its
        // reader was matched with.
        const std::string key = fs::relative(table.file, folder).replace_extension().generic_string();
        auto file = std::make_shared<Engine::TextAsset>(key, ReadFile(table.file));
        set.bytes += file->Bytes().size();
        set.files[key] = std::move(file);
    }
    InstallLoader(set);
    for (auto _ : state) {
        state.PauseTiming();
        MasterDataAccessor::Clear();
        state.ResumeTiming();
        // The same readers as in the benchmark from disk, so the difference between the two is the
        // cost of getting at the files.
        for (const DevTable& table : tables)
            benchmark::DoNotOptimize(table.read());
    }
    MasterDataAccessor::Clear();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
    state.counters["table_MB"] = static_cast<double>(set.bytes) / 1e6;
}

BENCHMARK(BM_ReadAndCopyDevContent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDevContentFromMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDevContentThroughRegistry)->Unit(benchmark::kMillisecond);

// Ids 1 to 20000 exist in both the table and the map; LookupIds takes its absent ids from 20001 to
// 40000.
constexpr int CARD_ROWS = 20000;

// Random ids of which one in ten is absent.
const std::vector<std::int32_t>& LookupIds() {
    static const std::vector<std::int32_t> ids = [] {
        // The fixed seed gives both lookup benchmarks the same sequence of ids.
        std::mt19937 random(15);
        std::uniform_int_distribution<std::int32_t> present(1, CARD_ROWS);
        std::uniform_int_distribution<int> tenth(0, 9);
        // 65536 entries. The count has to stay a power of two, because Lookups wraps its index
        // with a mask.
        std::vector<std::int32_t> out(1 << 16);
        for (auto& id : out)
            id = tenth(random) == 0 ? CARD_ROWS + present(random) : present(random);
        return out;
    }();
    return ids;
}

// Runs `find` over the shared ids, one per iteration, and reports heap allocations for each lookup
// beside the time. `find` has to return a number; adding it up keeps the compiler from dropping
// the call.
template <class Find>
void Lookups(benchmark::State& state, Find find) {
    const auto& ids = LookupIds();
    std::size_t i = 0;
    std::int64_t sum = 0;
    // Read after the ids exist, so that building them isn't counted.
    const std::size_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) {
        sum += find(ids[i]);
        // Wraps without a division: after 65535 comes 65536 & 65535 = 0.
        i = (i + 1) & (ids.size() - 1);
    }
    benchmark::DoNotOptimize(sum);
    state.counters["allocs_per_lookup"] = static_cast<double>(Bench::AllocationCount() - allocationsBefore) /
                                          static_cast<double>(state.iterations());
}

void BM_FindCardThroughRegistry(benchmark::State& state) {
    TableSet set;
    auto file = std::make_shared<Engine::TextAsset>("card", TableFile<DTO::DTOCard>(CARD_ROWS));
    set.files["card"] = file;
    InstallLoader(set);
    // Drops a card table left from an earlier loader. The lookup that follows then loads the new
    // one before timing, so the loop measures finds alone.
    MasterDataAccessor::Clear();
    (void)MasterDataAccessor::card->Find(1);
    auto& card = *MasterDataAccessor::card;
    Lookups(state, [&](std::int32_t id) { return card.Find(id).rarity; });
    MasterDataAccessor::Clear();
}

void BM_FindCardInUnorderedMap(benchmark::State& state) {
    // Holds the same 20000 rows as decoded records, filled before the loop starts.
    std::unordered_map<std::int32_t, DTO::DTOCard> map;
    for (int id = 1; id <= CARD_ROWS; ++id)
        map.emplace(id, MakeRow<DTO::DTOCard>(id));
    // An absent id gives 0, so misses cost a search but no read of a record.
    Lookups(state, [&](std::int32_t id) {
        auto it = map.find(id);
        return it == map.end() ? 0 : it->second.rarity;
    });
}

BENCHMARK(BM_FindCardInUnorderedMap);
BENCHMARK(BM_FindCardThroughRegistry);

}  // namespace
