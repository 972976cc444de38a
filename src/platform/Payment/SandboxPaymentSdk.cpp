#include "Payment/SandboxPaymentSdk.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "Base/Debug.h"
#include "Base/DurableFile.h"
#include "Core/Application.h"
#include "Json/JsonUtility.h"
#include "Net/WebRequest.h"
#include "Payment/SandboxCrypto.h"
#include "Time/Clock.h"
#include "Time/DateTime.h"
#include "Time/TimeSpan.h"

namespace Platform::Payment {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DATE_TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";
constexpr std::string_view BIRTH_FORMAT = "yyyy-MM-dd";
constexpr std::string_view CODE_ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr std::size_t CODE_LENGTH = 10;
constexpr int LOCK_TRIES = 5;
constexpr std::int64_t LOCK_SECONDS = 3 * 60 * 60;
constexpr std::size_t MIN_PASSWORD = 4;
constexpr std::size_t MAX_PASSWORD = 32;

enum class OrderState { Issued = 0, Charged = 1 };

struct StoredOrder {
    Order order;
    std::int64_t paid = 0;
    std::int64_t free = 0;
    std::string displayName;
    std::int32_t state = 0;
};
ENGINE_JSON_RECORD(StoredOrder, order, paid, free, displayName, state)

struct MonthSpend {
    // "yyyy-MM".
    std::string month;
    double amount = 0;
};
ENGINE_JSON_RECORD(MonthSpend, month, amount)

struct ProductCount {
    std::string storeProductId;
    std::int32_t count = 0;
};
ENGINE_JSON_RECORD(ProductCount, storeProductId, count)

struct SocialLink {
    std::int32_t platform = 0;
    std::string userId;
    // Tokens are random; a plain digest is enough to recognise one and reveals nothing.
    std::string tokenHash;
};
ENGINE_JSON_RECORD(SocialLink, platform, userId, tokenHash)

struct DeviceState {
    std::string uuid;
    std::string account;
    std::int64_t tokenGeneration = 0;
    // A transfer bound `account` here; the next authorisation keeps it whatever it names.
    bool migrated = false;
    // Unix seconds of failed transfer tries with unknown codes.
    std::vector<std::int64_t> failedTries;
};
ENGINE_JSON_RECORD(DeviceState, uuid, account, tokenGeneration, migrated, failedTries)

struct AccountState {
    std::string id;
    std::int64_t paid = 0;
    std::int64_t free = 0;
    // Oldest first.
    std::vector<HistoryRow> history;
    std::vector<StoredOrder> orders;
    std::string birth;
    bool alertSet = false;
    AlertSettingRecord alertSetting;
    std::vector<MonthSpend> spending;
    std::vector<ProductCount> bought;
    std::string migrationCode;
    std::string passwordSalt;
    std::string passwordHash;
    std::vector<std::int64_t> failedTries;
    std::string migrationTicket;
    std::vector<SocialLink> links;
    // The device that last held the account's token.
    std::string lastDevice;
};
ENGINE_JSON_RECORD(AccountState, id, paid, free, history, orders, birth, alertSet, alertSetting, spending,
                   bought, migrationCode, passwordSalt, passwordHash, failedTries, migrationTicket, links,
                   lastDevice)

struct ContentCap {
    std::int32_t group = 0;
    double monthlyCap = 0;
};
ENGINE_JSON_RECORD(ContentCap, group, monthlyCap)

struct ContentSettings {
    std::vector<ContentCap> caps;
    double alertThreshold = 10000;
    std::int32_t olderMinorAge = 16;
    std::int32_t adultAge = 20;
};
ENGINE_JSON_RECORD(ContentSettings, caps, alertThreshold, olderMinorAge, adultAge)

struct ContentProducts {
    std::vector<Product> products;
};
ENGINE_JSON_RECORD(ContentProducts, products)

Engine::Error Fail(SandboxCode code) {
    return Engine::Error{static_cast<int>(code), SandboxPaymentSdk::MessageFor(static_cast<int>(code))};
}

std::string NowText() {
    return Engine::Clock::Now().ToString(DATE_TIME_FORMAT);
}

std::string MonthText() {
    return Engine::Clock::Now().ToString("yyyy-MM");
}

std::optional<std::string> ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whole years from `birth` to `now`, one less while this year's birthday is still to come (a
// 29 February birthday comes on 1 March in a common year).
int AgeAt(const Engine::DateTime& birth, const Engine::DateTime& now) {
    int age = now.Year() - birth.Year();
    if (birth > now.AddYears(-age)) --age;
    return age;
}

std::int32_t GroupFor(const std::string& birth, const SandboxSettings& settings) {
    auto date = Engine::DateTime::ParseExact(birth, BIRTH_FORMAT);
    if (!date) return static_cast<std::int32_t>(AgeGroup::None);
    const int age =
        AgeAt(*date, Engine::DateTime::SpecifyKind(Engine::Clock::Now(), Engine::DateTimeKind::Unspecified));
    if (age < settings.olderMinorAge) return static_cast<std::int32_t>(AgeGroup::Under16);
    if (age < settings.adultAge) return static_cast<std::int32_t>(AgeGroup::From16To19);
    return static_cast<std::int32_t>(AgeGroup::Adult);
}

double SpentThisMonth(const AccountState& account) {
    const std::string month = MonthText();
    for (const auto& spend : account.spending) {
        if (spend.month == month) return spend.amount;
    }
    return 0;
}

void AddSpend(AccountState& account, double amount) {
    const std::string month = MonthText();
    for (auto& spend : account.spending) {
        if (spend.month == month) {
            spend.amount += amount;
            return;
        }
    }
    account.spending.push_back({month, amount});
}

int RecentFailures(std::vector<std::int64_t>& tries) {
    const std::int64_t now = Engine::Clock::UnixSeconds();
    std::erase_if(tries, [now](std::int64_t at) { return now - at >= LOCK_SECONDS; });
    return static_cast<int>(tries.size());
}

AlertSettingRecord AlertOf(const AccountState& account, const SandboxSettings& settings) {
    if (account.alertSet) return account.alertSetting;
    return AlertSettingRecord{true, settings.alertThreshold};
}

bool CrossesAlert(const AccountState& account, const SandboxSettings& settings, double price) {
    if (GroupFor(account.birth, settings) != static_cast<std::int32_t>(AgeGroup::Adult)) return false;
    const AlertSettingRecord alert = AlertOf(account, settings);
    return alert.alert && SpentThisMonth(account) + price > alert.thresholdAmount;
}

void MarkBought(AccountState& account, const std::string& storeProductId) {
    for (auto& count : account.bought) {
        if (count.storeProductId == storeProductId) {
            ++count.count;
            return;
        }
    }
    account.bought.push_back({storeProductId, 1});
}

// Credits a charged order's diamonds once.
void Credit(AccountState& account, const StoredOrder& order) {
    account.paid += order.paid;
    account.free += order.free;
    account.history.push_back({NowText(), "購入: " + order.displayName, order.paid, order.free});
    MarkBought(account, order.order.storeProductId);
}

}  // namespace

// ---- settings

SandboxSettings SandboxSettings::Defaults() {
    SandboxSettings settings;
    settings.folder = (fs::path(Engine::Application::PersistentDataPath()) / "sdk-sandbox").string();
    const fs::path content = fs::path(Engine::Application::StreamingAssetsPath()) / "platform";
    std::error_code ec;
    if (fs::is_directory(content, ec)) {
        if (auto loaded = settings.LoadContent(content.string()); !loaded)
            Engine::Debug::LogError("payment sandbox: " + loaded.GetError().message);
    }
    return settings;
}

Engine::Status SandboxSettings::LoadContent(const std::string& contentFolder) {
    const fs::path folderPath(contentFolder);
    auto read = [&](const char* name, auto& record) -> Engine::Status {
        auto text = ReadWhole(folderPath / name);
        if (!text)
            return Engine::Error{static_cast<int>(SandboxCode::StateUnreadable), std::string("no ") + name};
        using Record = std::decay_t<decltype(record)>;
        auto parsed = Engine::JsonUtility::FromJson<Record>(*text);
        if (!parsed)
            return Engine::Error{static_cast<int>(SandboxCode::StateUnreadable),
                                 std::string(name) + ": " + parsed.GetError().message};
        record = std::move(parsed).Value();
        return Engine::Success();
    };
    ContentProducts products;
    ContentSettings rules;
    if (auto status = read("products.json", products); !status) return status;
    if (auto status = read("settings.json", rules); !status) return status;
    this->products = std::move(products.products);
    caps.clear();
    for (const auto& cap : rules.caps)
        caps.push_back({cap.group, cap.monthlyCap});
    alertThreshold = rules.alertThreshold;
    olderMinorAge = rules.olderMinorAge;
    adultAge = rules.adultAge;
    return Engine::Success();
}

double SandboxSettings::CapFor(std::int32_t group) const {
    for (const auto& cap : caps) {
        if (cap.group == group) return cap.monthlyCap;
    }
    return 0;
}

// ---- the files

struct SandboxPaymentSdk::Store {
    struct CachedAccount;

    fs::path folder;
    std::string deviceKey;

    fs::path DevicePath() const { return folder / "devices" / (deviceKey + ".json"); }
    fs::path AccountPath(const std::string& id) const { return folder / "accounts" / (id + ".json"); }

    template <class T>
    Engine::Result<std::optional<T>> Read(const fs::path& path) const {
        std::error_code ec;
        if (!fs::exists(path, ec)) return std::optional<T>();
        auto text = ReadWhole(path);
        if (!text)
            return Engine::Error{static_cast<int>(SandboxCode::StateUnreadable),
                                 MessageFor(static_cast<int>(SandboxCode::StateUnreadable))};
        auto parsed = Engine::JsonUtility::FromJson<T>(*text);
        if (!parsed) {
            // Kept as it is for someone to look at; nothing replaces it.
            Engine::Debug::LogError("payment sandbox: " + path.filename().string() + " cannot be read");
            return Engine::Error{static_cast<int>(SandboxCode::StateUnreadable),
                                 MessageFor(static_cast<int>(SandboxCode::StateUnreadable))};
        }
        return std::optional<T>(std::move(parsed).Value());
    }

    template <class T>
    Engine::Status Write(const fs::path& path, const T& record) const {
        return WriteText(path, Engine::JsonUtility::ToJson(record));
    }
    Engine::Status WriteText(const fs::path& path, const std::string& text) const {
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        auto written = Engine::DurableFile::Write(path.string(), text);
        if (!written) {
            Engine::Debug::LogError("payment sandbox: " + path.filename().string() + " not written (" +
                                    written.GetError().message + ")");
            return Fail(SandboxCode::StateNotWritten);
        }
        return Engine::Success();
    }

    Engine::Result<DeviceState> Device() const {
        auto device = Read<DeviceState>(DevicePath());
        if (!device) return device.GetError();
        if (device.Value()) return std::move(*device.Value());
        DeviceState fresh;
        fresh.uuid = SandboxCrypto::RandomHex(16);
        if (auto status = Write(DevicePath(), fresh); !status) return status.GetError();
        return fresh;
    }
    Engine::Status Save(const DeviceState& device) const { return Write(DevicePath(), device); }

    Engine::Result<std::optional<AccountState>> FindAccount(const std::string& id) const {
        if (id.empty() || id.find_first_of("/\\.") != std::string::npos) return std::optional<AccountState>();
        return ReadAccount(AccountPath(id));
    }
    Engine::Status Save(const AccountState& account) const { return Save(AccountState(account)); }
    // Moves the account into the cache once it is written.
    Engine::Status Save(AccountState&& account) const {
        const fs::path path = AccountPath(account.id);
        auto cached = accounts.find(path.string());
        std::string history = HistoryText(account, cached == accounts.end() ? nullptr : &cached->second);
        const std::size_t rows = account.history.size();
        if (auto status = WriteText(path, AccountText(account, history)); !status) return status;
        if (auto stamp = StampOf(path))
            accounts[path.string()] = {*stamp, std::move(account), std::move(history), rows};
        return Engine::Success();
    }

    // The history rows as JSON array items. Rows are only ever appended, so the text of the rows
    // already written is reused and only the new ones are serialised.
    static std::string HistoryText(const AccountState& account, const CachedAccount* cached);
    // The account's JSON with `history` (array items) in its place.
    static std::string AccountText(const AccountState& account, const std::string& history) {
        AccountState rest;
        rest.id = account.id;
        rest.paid = account.paid;
        rest.free = account.free;
        rest.orders = account.orders;
        rest.birth = account.birth;
        rest.alertSet = account.alertSet;
        rest.alertSetting = account.alertSetting;
        rest.spending = account.spending;
        rest.bought = account.bought;
        rest.migrationCode = account.migrationCode;
        rest.passwordSalt = account.passwordSalt;
        rest.passwordHash = account.passwordHash;
        rest.failedTries = account.failedTries;
        rest.migrationTicket = account.migrationTicket;
        rest.links = account.links;
        rest.lastDevice = account.lastDevice;
        std::string text = Engine::JsonUtility::ToJson(rest);
        // Strings are escaped in the text, so the key's quotes stand only at the key itself.
        static constexpr std::string_view EMPTY_HISTORY = R"(,"history":[])";
        const std::size_t at = text.find(EMPTY_HISTORY);
        CLIENT_ASSERT(at != std::string::npos);
        text.insert(at + EMPTY_HISTORY.size() - 1, history);
        return text;
    }

    // Which version of a file is on disk: every durable write makes a new inode.
    struct Stamp {
        std::uintmax_t inode = 0;
        std::int64_t modified = 0;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    static std::optional<Stamp> StampOf(const fs::path& path) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) return std::nullopt;
        return Stamp{info.st_ino, info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec,
                     static_cast<std::uintmax_t>(info.st_size)};
    }
    struct CachedAccount {
        Stamp stamp;
        AccountState account;
        // The serialised history rows of `account`, when it was written here.
        std::string historyText;
        std::size_t historyRows = 0;
    };
    // Accounts as last read or written here, reused while the file is the same version, so
    // another instance's change is always seen and a long history is not parsed on every call.
    mutable std::map<std::string, CachedAccount> accounts;

    Engine::Result<std::optional<AccountState>> ReadAccount(const fs::path& path) const {
        auto stamp = StampOf(path);
        if (!stamp) return Read<AccountState>(path);
        if (auto cached = accounts.find(path.string());
            cached != accounts.end() && cached->second.stamp == *stamp)
            return std::optional<AccountState>(cached->second.account);
        auto read = Read<AccountState>(path);
        if (read && read.Value()) accounts[path.string()] = {*stamp, *read.Value(), std::string(), 0};
        return read;
    }

    // The first account that `match` accepts.
    template <class Match>
    Engine::Result<std::optional<AccountState>> Scan(Match&& match) const {
        std::error_code ec;
        const fs::path accounts = folder / "accounts";
        if (!fs::is_directory(accounts, ec)) return std::optional<AccountState>();
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(accounts, ec)) {
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            auto account = ReadAccount(file);
            if (!account) return account.GetError();
            if (account.Value() && match(*account.Value())) return account;
        }
        return std::optional<AccountState>();
    }
};

std::string SandboxPaymentSdk::Store::HistoryText(const AccountState& account, const CachedAccount* cached) {
    std::string text;
    std::size_t from = 0;
    if (cached && cached->historyRows > 0 && cached->historyRows <= account.history.size()) {
        const auto& last = cached->account.history[cached->historyRows - 1];
        const auto& same = account.history[cached->historyRows - 1];
        if (last.dateTime == same.dateTime && last.reason == same.reason && last.paid == same.paid &&
            last.free == same.free) {
            text = cached->historyText;
            from = cached->historyRows;
        }
    }
    for (std::size_t i = from; i < account.history.size(); ++i) {
        if (i > 0) text += ',';
        text += Engine::JsonUtility::ToJson(account.history[i]);
    }
    return text;
}

namespace {

// The device and the account it holds, for operations that need an authorised account.
struct Bound {
    DeviceState device;
    AccountState account;
};

Engine::Result<Bound> BoundOf(const SandboxPaymentSdk::Store& store, bool initialized, bool authorized) {
    if (!initialized) return Fail(SandboxCode::NotInitialized);
    if (!authorized) return Fail(SandboxCode::NotAuthorized);
    auto device = store.Device();
    if (!device) return device.GetError();
    auto account = store.FindAccount(device.Value().account);
    if (!account) return account.GetError();
    if (!account.Value()) return Fail(SandboxCode::NotAuthorized);
    return Bound{std::move(device).Value(), std::move(*account.Value())};
}

}  // namespace

// ---- the SDK

SandboxPaymentSdk::SandboxPaymentSdk(SandboxSettings settings)
    : _settings(std::move(settings)), _store(std::make_unique<Store>()) {
    _store->folder = _settings.folder;
    _store->deviceKey = Engine::Application::DeviceUniqueIdentifier();
}

SandboxPaymentSdk::~SandboxPaymentSdk() = default;

template <class T>
void SandboxPaymentSdk::Answer(Engine::Result<T> result, OnValue<T> onSuccess, OnError onFailure) {
    if (result) {
        _answers.Post([value = std::move(result).Value(), onSuccess = std::move(onSuccess)]() mutable {
            if (onSuccess) onSuccess(std::move(value));
        });
    } else {
        _answers.Post([error = result.GetError(), onFailure = std::move(onFailure)] {
            if (onFailure) onFailure(error.code, error.message);
        });
    }
}

void SandboxPaymentSdk::Answer(Engine::Status result, OnDone onSuccess, OnError onFailure) {
    if (result) {
        _answers.Post([onSuccess = std::move(onSuccess)] {
            if (onSuccess) onSuccess();
        });
    } else {
        _answers.Post([error = result.GetError(), onFailure = std::move(onFailure)] {
            if (onFailure) onFailure(error.code, error.message);
        });
    }
}

void SandboxPaymentSdk::Initialize(std::string /*appId*/, std::string appSecret, ConfigKeys /*configKeys*/) {
    _appSecret = std::move(appSecret);
    _initialized = true;
}

std::string SandboxPaymentSdk::DeviceUuid() {
    auto device = _store->Device();
    return device ? device.Value().uuid : std::string();
}

void SandboxPaymentSdk::Authorize(std::string payload, OnDone onSuccess, OnError onFailure) {
    auto run = [&]() -> Engine::Status {
        if (!_initialized) return Fail(SandboxCode::NotInitialized);
        auto json = Engine::JsonUtility::Parse(payload);
        if (!json || !json.Value().is_object() || !json.Value().contains("playerId") ||
            !json.Value()["playerId"].is_string())
            return Fail(SandboxCode::BadPayload);
        const std::string playerId = json.Value()["playerId"].get<std::string>();
        if (playerId.find_first_of("/\\.") != std::string::npos) return Fail(SandboxCode::BadPayload);
        auto device = _store->Device();
        if (!device) return device.GetError();
        DeviceState state = std::move(device).Value();
        std::string id = playerId;
        if (state.migrated && !state.account.empty()) {
            id = state.account;
        } else if (id.empty()) {
            id = SandboxCrypto::RandomHex(8);
        }
        auto found = _store->FindAccount(id);
        if (!found) return found.GetError();
        AccountState account = found.Value() ? std::move(*found.Value()) : AccountState{};
        account.id = id;
        if (account.lastDevice.empty()) account.lastDevice = state.uuid;
        state.account = id;
        state.migrated = false;
        if (auto status = _store->Save(account); !status) return status;
        if (auto status = _store->Save(state); !status) return status;
        _authorized = true;
        return Engine::Success();
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::QueryXUserId(int retryCount, OnValue<UserIdRecord> onSuccess, OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    // Each try fails the same way while nothing is bound; retries only take longer.
    const int tries = std::max(retryCount, 0) + 1;
    if (!boundResult) {
        const int code = boundResult.GetError().code;
        if (code == static_cast<int>(SandboxCode::NotAuthorized)) {
            auto error = Fail(SandboxCode::UserIdRetriesOut);
            _answers.Post(
                [error, onFailure = std::move(onFailure)] {
                    if (onFailure) onFailure(error.code, error.message);
                },
                tries);
            return;
        }
    }
    Engine::Result<UserIdRecord> result =
        boundResult ? Engine::Result<UserIdRecord>(UserIdRecord{boundResult.Value().account.id})
                    : Engine::Result<UserIdRecord>(boundResult.GetError());
    Answer(std::move(result), std::move(onSuccess), std::move(onFailure));
}

bool SandboxPaymentSdk::IsDeviceChanged() {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    if (!boundResult) return false;
    return boundResult.Value().account.lastDevice != boundResult.Value().device.uuid;
}

void SandboxPaymentSdk::UpdateUserToken(OnDone onSuccess, OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    auto run = [&]() -> Engine::Status {
        if (!boundResult) return boundResult.GetError();
        auto& [device, account] = boundResult.Value();
        account.lastDevice = device.uuid;
        ++device.tokenGeneration;
        if (auto status = _store->Save(account); !status) return status;
        return _store->Save(device);
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::ProductList(OnValue<std::vector<Product>> onSuccess, OnError onFailure) {
    auto run = [&]() -> Engine::Result<std::vector<Product>> {
        if (!_initialized) return Fail(SandboxCode::NotInitialized);
        const std::string now = NowText();
        std::vector<Product> open;
        for (const auto& product : _settings.products) {
            if (product.endAt.empty() || product.endAt >= now) open.push_back(product);
        }
        return open;
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::PurchaseAlert(Product product, OnValue<PurchaseAlertRecord> onSuccess,
                                      OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    auto run = [&]() -> Engine::Result<PurchaseAlertRecord> {
        if (!boundResult) return boundResult.GetError();
        return PurchaseAlertRecord{CrossesAlert(boundResult.Value().account, _settings, product.price)};
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::PurchaseAlertSetting(OnValue<AlertSettingRecord> onSuccess, OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    auto run = [&]() -> Engine::Result<AlertSettingRecord> {
        if (!boundResult) return boundResult.GetError();
        return AlertOf(boundResult.Value().account, _settings);
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::UpdatePurchaseAlertSetting(AlertSettingRecord setting, OnDone onSuccess,
                                                   OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    auto run = [&]() -> Engine::Status {
        if (!boundResult) return boundResult.GetError();
        auto& account = boundResult.Value().account;
        // A threshold left at 0 keeps the current one.
        if (setting.thresholdAmount <= 0)
            setting.thresholdAmount = AlertOf(account, _settings).thresholdAmount;
        account.alertSet = true;
        account.alertSetting = setting;
        return _store->Save(account);
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::QueryOrder(std::string productId, OnValue<Order> onSuccess, OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    auto run = [&]() -> Engine::Result<Order> {
        if (!boundResult) return boundResult.GetError();
        auto& account = boundResult.Value().account;
        auto product = std::find_if(_settings.products.begin(), _settings.products.end(),
                                    [&](const Product& p) { return p.storeProductId == productId; });
        if (product == _settings.products.end()) return Fail(SandboxCode::UnknownProduct);
        if (!product->endAt.empty() && product->endAt < NowText()) return Fail(SandboxCode::ProductEnded);
        if (product->limitedCount > 0) {
            for (const auto& count : account.bought) {
                if (count.storeProductId == productId && count.count >= product->limitedCount)
                    return Fail(SandboxCode::ProductLimitReached);
            }
        }
        const std::int32_t group = GroupFor(account.birth, _settings);
        if (group == static_cast<std::int32_t>(AgeGroup::None)) return Fail(SandboxCode::AgeNotRegistered);
        const double cap = _settings.CapFor(group);
        if (cap > 0 && SpentThisMonth(account) + product->price > cap)
            return Fail(SandboxCode::OverMonthlyCap);
        StoredOrder stored;
        stored.order.orderId = SandboxCrypto::RandomHex(12);
        stored.order.storeProductId = productId;
        stored.order.price = product->price;
        stored.order.needsCaution = CrossesAlert(account, _settings, product->price);
        stored.paid = product->paid;
        stored.free = product->free;
        stored.displayName = product->displayName;
        account.orders.push_back(stored);
        if (auto status = _store->Save(std::move(account)); !status) return status.GetError();
        return stored.order;
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::SubmitPayment(Order order, OnDone onSuccess, OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    const SandboxPaymentOutcome outcome = std::exchange(_nextOutcome, SandboxPaymentOutcome::Pay);
    auto run = [&]() -> Engine::Status {
        if (!boundResult) return boundResult.GetError();
        auto& account = boundResult.Value().account;
        auto stored = std::find_if(account.orders.begin(), account.orders.end(), [&](const StoredOrder& s) {
            return s.order.orderId == order.orderId &&
                   s.state == static_cast<std::int32_t>(OrderState::Issued);
        });
        if (stored == account.orders.end()) return Fail(SandboxCode::UnknownOrder);
        switch (outcome) {
            case SandboxPaymentOutcome::Cancel:
                account.orders.erase(stored);
                if (auto status = _store->Save(account); !status) return status;
                return Fail(SandboxCode::PaymentCancelled);
            case SandboxPaymentOutcome::InterruptAfterCharge:
                stored->state = static_cast<std::int32_t>(OrderState::Charged);
                AddSpend(account, stored->order.price);
                if (auto status = _store->Save(account); !status) return status;
                return Fail(SandboxCode::PaymentInterrupted);
            case SandboxPaymentOutcome::Pay:
                break;
        }
        AddSpend(account, stored->order.price);
        if (Bridged()) {
            // Charged first, so an interruption before the server confirms leaves it to restore.
            stored->state = static_cast<std::int32_t>(OrderState::Charged);
            return _store->Save(account);
        }
        const StoredOrder paidOrder = *stored;
        account.orders.erase(stored);
        Credit(account, paidOrder);
        // Not read again: the bridged path, which reads the account's id below, returned above.
        return _store->Save(std::move(account));
    };
    auto charged = run();
    if (!charged || !Bridged()) {
        Answer(std::move(charged), std::move(onSuccess), std::move(onFailure));
        return;
    }
    SendReceipt(boundResult.Value().account.id, order.orderId,
                [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](
                    Engine::Status sent) { Answer(std::move(sent), onSuccess, onFailure); });
}

void SandboxPaymentSdk::PostToServer(const std::string& route, std::string body, OnServer done) {
    // Finished transfers go here, never inside their own completion.
    std::erase_if(_requests, [](const auto& request) { return request->IsDone(); });
    auto request = std::make_unique<Engine::WebRequest>(_settings.gameServerUrl + "/" + route, "POST");
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("X-ORBIX-SIGNATURE", SandboxCrypto::HmacSha256Base64(_appSecret, body));
    request->SetUploadData(body);
    Engine::WebRequest* raw = request.get();
    raw->SetOnCompleted([raw, done] {
        const Engine::Error unreachable = Fail(SandboxCode::ServerUnreachable);
        if (raw->IsNetworkError() || raw->IsHttpError()) {
            done(unreachable);
            return;
        }
        auto json = Engine::JsonUtility::Parse(raw->Text());
        if (!json || !json.Value().is_object() || !json.Value().contains("result") ||
            !json.Value()["result"].is_number_integer()) {
            done(unreachable);
            return;
        }
        const int result = json.Value()["result"].get<int>();
        if (result != 0) {
            done(Engine::Error{result, MessageFor(result)});
            return;
        }
        done(raw->Text());
    });
    if (auto sent = raw->Send(); !sent) {
        // Answered on a later frame like every other failure.
        _answers.Post([done, unreachable = Fail(SandboxCode::ServerUnreachable)] { done(unreachable); });
        return;
    }
    _requests.push_back(std::move(request));
}

void SandboxPaymentSdk::SendReceipt(const std::string& accountId, const std::string& orderId,
                                    std::function<void(Engine::Status)> done) {
    auto account = _store->FindAccount(accountId);
    if (!account || !account.Value()) {
        _answers.Post(
            [done, error = account ? Fail(SandboxCode::UnknownOrder) : account.GetError()] { done(error); });
        return;
    }
    const auto& orders = account.Value()->orders;
    auto stored = std::find_if(orders.begin(), orders.end(),
                               [&](const StoredOrder& s) { return s.order.orderId == orderId; });
    if (stored == orders.end()) {
        _answers.Post([done] { done(Fail(SandboxCode::UnknownOrder)); });
        return;
    }
    Engine::Json receipt = {{"receiptId", stored->order.orderId},
                            {"playerId", accountId},
                            {"storeProductId", stored->order.storeProductId},
                            {"price", stored->order.price},
                            {"paid", stored->paid},
                            {"free", stored->free},
                            {"dateTime", NowText()},
                            {"reason", "購入: " + stored->displayName}};
    PostToServer("receipt", receipt.dump(),
                 [this, accountId, orderId, done](Engine::Result<std::string> answer) {
                     if (!answer) {
                         done(answer.GetError());
                         return;
                     }
                     // Confirmed (or confirmed before): the order is finished.
                     auto found = _store->FindAccount(accountId);
                     if (!found || !found.Value()) {
                         done(found ? Fail(SandboxCode::UnknownOrder) : found.GetError());
                         return;
                     }
                     AccountState account = std::move(*found.Value());
                     auto it = std::find_if(account.orders.begin(), account.orders.end(),
                                            [&](const StoredOrder& s) { return s.order.orderId == orderId; });
                     if (it != account.orders.end()) {
                         const StoredOrder finished = *it;
                         account.orders.erase(it);
                         MarkBought(account, finished.order.storeProductId);
                     }
                     done(_store->Save(account));
                 });
}

namespace {

struct ServerLedger {
    std::int64_t paid = 0;
    std::int64_t free = 0;
    std::vector<HistoryRow> history;
};
ENGINE_JSON_RECORD(ServerLedger, paid, free, history)

}  // namespace

void SandboxPaymentSdk::Balance(int /*param*/, OnValue<BalanceRecord> onSuccess, OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    if (boundResult && Bridged()) {
        Engine::Json body = {{"playerId", boundResult.Value().account.id}};
        PostToServer(
            "ledger", body.dump(),
            [this, onSuccess = std::move(onSuccess),
             onFailure = std::move(onFailure)](Engine::Result<std::string> answer) {
                Engine::Result<BalanceRecord> balance = Fail(SandboxCode::ServerUnreachable);
                if (!answer) {
                    balance = answer.GetError();
                } else if (auto ledger = Engine::JsonUtility::FromJson<ServerLedger>(answer.Value())) {
                    balance = BalanceRecord{ledger.Value().paid + ledger.Value().free, ledger.Value().paid,
                                            ledger.Value().free};
                }
                Answer(std::move(balance), onSuccess, onFailure);
            });
        return;
    }
    auto run = [&]() -> Engine::Result<BalanceRecord> {
        if (!boundResult) return boundResult.GetError();
        const auto& account = boundResult.Value().account;
        return BalanceRecord{account.paid + account.free, account.paid, account.free};
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::TransactionHistory(int offset, int limit, OnValue<HistoryRecord> onSuccess,
                                           OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    auto pageOf = [offset, limit](const std::vector<HistoryRow>& rows) {
        HistoryRecord page;
        page.totalCount = static_cast<std::int32_t>(rows.size());
        const std::size_t start = static_cast<std::size_t>(offset);
        for (std::size_t i = start; i < rows.size() && i < start + static_cast<std::size_t>(limit); ++i)
            page.transactions.push_back(rows[rows.size() - 1 - i]);
        return page;
    };
    if (boundResult && Bridged() && offset >= 0 && limit >= 0) {
        Engine::Json body = {{"playerId", boundResult.Value().account.id}};
        PostToServer(
            "ledger", body.dump(),
            [this, pageOf, onSuccess = std::move(onSuccess),
             onFailure = std::move(onFailure)](Engine::Result<std::string> answer) {
                Engine::Result<HistoryRecord> page = Fail(SandboxCode::ServerUnreachable);
                if (!answer) {
                    page = answer.GetError();
                } else if (auto ledger = Engine::JsonUtility::FromJson<ServerLedger>(answer.Value())) {
                    page = pageOf(ledger.Value().history);
                }
                Answer(std::move(page), onSuccess, onFailure);
            });
        return;
    }
    auto run = [&]() -> Engine::Result<HistoryRecord> {
        if (!boundResult) return boundResult.GetError();
        if (offset < 0 || limit < 0) return Fail(SandboxCode::BadArgument);
        return pageOf(boundResult.Value().account.history);
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::IsTransactionUnfinished(OnValue<bool> onSuccess, OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    auto run = [&]() -> Engine::Result<bool> {
        if (!boundResult) return boundResult.GetError();
        const auto& orders = boundResult.Value().account.orders;
        return std::any_of(orders.begin(), orders.end(), [](const StoredOrder& s) {
            return s.state == static_cast<std::int32_t>(OrderState::Charged);
        });
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::UnfinishedOrder(OnValue<Order> onSuccess, OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    auto run = [&]() -> Engine::Result<Order> {
        if (!boundResult) return boundResult.GetError();
        for (const auto& stored : boundResult.Value().account.orders) {
            if (stored.state == static_cast<std::int32_t>(OrderState::Charged)) return stored.order;
        }
        return Fail(SandboxCode::NoUnfinishedOrder);
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::RestoreOrders(OnDone onSuccess, OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    if (boundResult && Bridged()) {
        std::vector<std::string> charged;
        for (const auto& stored : boundResult.Value().account.orders) {
            if (stored.state == static_cast<std::int32_t>(OrderState::Charged))
                charged.push_back(stored.order.orderId);
        }
        if (charged.empty()) {
            Answer(Engine::Success(), std::move(onSuccess), std::move(onFailure));
            return;
        }
        struct Round {
            std::size_t left;
            std::optional<Engine::Error> failure;
            OnDone onSuccess;
            OnError onFailure;
        };
        auto round = std::make_shared<Round>(
            Round{charged.size(), std::nullopt, std::move(onSuccess), std::move(onFailure)});
        for (const auto& orderId : charged) {
            SendReceipt(boundResult.Value().account.id, orderId, [this, round](Engine::Status sent) {
                if (!sent && !round->failure) round->failure = sent.GetError();
                if (--round->left > 0) return;
                Answer(round->failure ? Engine::Status(*round->failure) : Engine::Success(), round->onSuccess,
                       round->onFailure);
            });
        }
        return;
    }
    auto run = [&]() -> Engine::Status {
        if (!boundResult) return boundResult.GetError();
        auto& account = boundResult.Value().account;
        std::vector<StoredOrder> keep;
        bool changed = false;
        for (auto& stored : account.orders) {
            if (stored.state == static_cast<std::int32_t>(OrderState::Charged)) {
                Credit(account, stored);
                changed = true;
            } else {
                keep.push_back(std::move(stored));
            }
        }
        account.orders = std::move(keep);
        return changed ? _store->Save(account) : Engine::Success();
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::VerifyAge(OnValue<AgeRecord> onSuccess, OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    auto run = [&]() -> Engine::Result<AgeRecord> {
        if (!boundResult) return boundResult.GetError();
        return AgeRecord{GroupFor(boundResult.Value().account.birth, _settings)};
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::RegisterAge(bool isMinor, std::string birth, OnDone onSuccess, OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    auto run = [&]() -> Engine::Status {
        if (!boundResult) return boundResult.GetError();
        auto& account = boundResult.Value().account;
        if (!account.birth.empty()) return Fail(SandboxCode::AgeAlreadyRegistered);
        auto date = Engine::DateTime::ParseExact(birth, BIRTH_FORMAT);
        const auto today =
            Engine::DateTime::SpecifyKind(Engine::Clock::Now(), Engine::DateTimeKind::Unspecified);
        if (!date || *date > today) return Fail(SandboxCode::BadArgument);
        if ((AgeAt(*date, today) < _settings.adultAge) != isMinor) return Fail(SandboxCode::AgeMismatch);
        account.birth = birth;
        return _store->Save(account);
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::RequestMigrationCode(bool renew, OnValue<std::string> onSuccess, OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    auto run = [&]() -> Engine::Result<std::string> {
        if (!boundResult) return boundResult.GetError();
        auto& account = boundResult.Value().account;
        if (account.migrationCode.empty() || renew) {
            account.migrationCode = SandboxCrypto::RandomText(CODE_LENGTH, CODE_ALPHABET);
            if (auto status = _store->Save(account); !status) return status.GetError();
        }
        return account.migrationCode;
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::RegisterMigrationPassword(std::string password, OnDone onSuccess, OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    auto run = [&]() -> Engine::Status {
        if (!boundResult) return boundResult.GetError();
        if (password.size() < MIN_PASSWORD || password.size() > MAX_PASSWORD)
            return Fail(SandboxCode::BadMigrationPassword);
        auto& account = boundResult.Value().account;
        account.passwordSalt = SandboxCrypto::RandomHex(16);
        account.passwordHash =
            SandboxCrypto::Pbkdf2Sha256Hex(password, account.passwordSalt, _settings.passwordRounds);
        return _store->Save(account);
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::VerifyMigrationCode(std::string code, std::string password,
                                            OnValue<MigrationResult> onSuccess, OnError onFailure) {
    auto run = [&]() -> Engine::Result<MigrationResult> {
        if (!_initialized) return Fail(SandboxCode::NotInitialized);
        auto deviceResult = _store->Device();
        if (!deviceResult) return deviceResult.GetError();
        DeviceState device = std::move(deviceResult).Value();
        if (RecentFailures(device.failedTries) >= LOCK_TRIES) return Fail(SandboxCode::MigrationLocked);
        auto found = code.empty()
                         ? Engine::Result<std::optional<AccountState>>(std::optional<AccountState>())
                         : _store->Scan([&](const AccountState& a) { return a.migrationCode == code; });
        if (!found) return found.GetError();
        const std::int64_t now = Engine::Clock::UnixSeconds();
        if (!found.Value()) {
            device.failedTries.push_back(now);
            if (auto status = _store->Save(device); !status) return status.GetError();
            return Fail(SandboxCode::UnknownMigrationCode);
        }
        AccountState account = std::move(*found.Value());
        if (RecentFailures(account.failedTries) >= LOCK_TRIES) return Fail(SandboxCode::MigrationLocked);
        SandboxCode failure = SandboxCode::WrongMigrationPassword;
        bool match = false;
        if (account.passwordHash.empty()) {
            failure = SandboxCode::NoMigrationPassword;
        } else {
            match = SandboxCrypto::SameSecret(
                SandboxCrypto::Pbkdf2Sha256Hex(password, account.passwordSalt, _settings.passwordRounds),
                account.passwordHash);
        }
        if (!match) {
            account.failedTries.push_back(now);
            if (auto status = _store->Save(account); !status) return status.GetError();
            return Fail(failure);
        }
        account.failedTries.clear();
        account.migrationTicket = SandboxCrypto::RandomHex(16);
        if (auto status = _store->Save(account); !status) return status.GetError();
        return MigrationResult{account.id, account.paid, account.free, account.migrationTicket};
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::VerifySocialMigration(SocialPlatform platform, std::string accountId,
                                              std::string token, OnValue<MigrationResult> onSuccess,
                                              OnError onFailure) {
    auto run = [&]() -> Engine::Result<MigrationResult> {
        if (!_initialized) return Fail(SandboxCode::NotInitialized);
        const std::string tokenHash = SandboxCrypto::Sha256Hex(token);
        auto found = _store->Scan([&](const AccountState& a) {
            return std::any_of(a.links.begin(), a.links.end(), [&](const SocialLink& link) {
                return link.platform == static_cast<std::int32_t>(platform) && link.userId == accountId &&
                       SandboxCrypto::SameSecret(link.tokenHash, tokenHash);
            });
        });
        if (!found) return found.GetError();
        if (!found.Value()) return Fail(SandboxCode::SocialNotLinked);
        AccountState account = std::move(*found.Value());
        account.migrationTicket = SandboxCrypto::RandomHex(16);
        if (auto status = _store->Save(account); !status) return status.GetError();
        return MigrationResult{account.id, account.paid, account.free, account.migrationTicket};
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::RequestMigration(MigrationResult result, OnDone onSuccess, OnError onFailure) {
    auto run = [&]() -> Engine::Status {
        if (!_initialized) return Fail(SandboxCode::NotInitialized);
        auto deviceResult = _store->Device();
        if (!deviceResult) return deviceResult.GetError();
        auto found = _store->FindAccount(result.sourceUserId);
        if (!found) return found.GetError();
        if (!found.Value() || found.Value()->migrationTicket.empty() ||
            !SandboxCrypto::SameSecret(found.Value()->migrationTicket, result.ticket))
            return Fail(SandboxCode::BadMigrationTicket);
        DeviceState device = std::move(deviceResult).Value();
        AccountState account = std::move(*found.Value());
        // The code is spent: the new device sets its own.
        account.migrationTicket.clear();
        account.migrationCode.clear();
        account.passwordHash.clear();
        account.passwordSalt.clear();
        account.lastDevice = device.uuid;
        device.account = account.id;
        device.migrated = true;
        ++device.tokenGeneration;
        if (auto status = _store->Save(account); !status) return status;
        if (auto status = _store->Save(device); !status) return status;
        _authorized = false;
        return Engine::Success();
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::LinkedSocialAccounts(OnValue<std::vector<LinkedAccount>> onSuccess,
                                             OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    auto run = [&]() -> Engine::Result<std::vector<LinkedAccount>> {
        if (!boundResult) return boundResult.GetError();
        std::vector<LinkedAccount> list;
        for (auto platform : {SocialPlatform::Facebook, SocialPlatform::Twitter, SocialPlatform::Google,
                              SocialPlatform::LINE}) {
            const auto& links = boundResult.Value().account.links;
            const bool linked = std::any_of(links.begin(), links.end(), [&](const SocialLink& link) {
                return link.platform == static_cast<std::int32_t>(platform);
            });
            list.push_back({static_cast<std::int32_t>(platform), linked ? 1 : 0});
        }
        return list;
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::RegisterSocialMigration(SocialPlatform platform, std::string userId,
                                                std::string accessToken, OnDone onSuccess,
                                                OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    auto run = [&]() -> Engine::Status {
        if (!boundResult) return boundResult.GetError();
        if (userId.empty() || accessToken.empty()) return Fail(SandboxCode::BadArgument);
        auto& account = boundResult.Value().account;
        auto other = _store->Scan([&](const AccountState& a) {
            return a.id != account.id &&
                   std::any_of(a.links.begin(), a.links.end(), [&](const SocialLink& link) {
                       return link.platform == static_cast<std::int32_t>(platform) && link.userId == userId;
                   });
        });
        if (!other) return other.GetError();
        if (other.Value()) return Fail(SandboxCode::SocialLinkedElsewhere);
        std::erase_if(account.links, [&](const SocialLink& link) {
            return link.platform == static_cast<std::int32_t>(platform);
        });
        account.links.push_back(
            {static_cast<std::int32_t>(platform), userId, SandboxCrypto::Sha256Hex(accessToken)});
        return _store->Save(account);
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::ClearSocialMigration(SocialPlatform platform, std::string userId,
                                             std::string accessToken, OnValue<std::string> onSuccess,
                                             OnError onFailure) {
    auto run = [&]() -> Engine::Result<std::string> {
        if (!_initialized) return Fail(SandboxCode::NotInitialized);
        const std::string tokenHash = SandboxCrypto::Sha256Hex(accessToken);
        auto matches = [&](const SocialLink& link) {
            return link.platform == static_cast<std::int32_t>(platform) && link.userId == userId &&
                   SandboxCrypto::SameSecret(link.tokenHash, tokenHash);
        };
        auto found = _store->Scan(
            [&](const AccountState& a) { return std::any_of(a.links.begin(), a.links.end(), matches); });
        if (!found) return found.GetError();
        if (!found.Value()) return Fail(SandboxCode::SocialNotLinked);
        AccountState account = std::move(*found.Value());
        std::erase_if(account.links, matches);
        if (auto status = _store->Save(account); !status) return status.GetError();
        return std::string("連携を解除しました");
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::UnregisterSocialMigration(SocialPlatform platform, OnDone onSuccess,
                                                  OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    auto run = [&]() -> Engine::Status {
        if (!boundResult) return boundResult.GetError();
        auto& account = boundResult.Value().account;
        const auto removed = std::erase_if(account.links, [&](const SocialLink& link) {
            return link.platform == static_cast<std::int32_t>(platform);
        });
        if (removed == 0) return Fail(SandboxCode::SocialNotLinked);
        return _store->Save(account);
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

ErrorRecordData SandboxPaymentSdk::ErrorRecord(int code) {
    return ErrorRecordData{code, MessageFor(code)};
}

std::string SandboxPaymentSdk::Sign(std::string_view text) {
    if (!_initialized) return std::string();
    return SandboxCrypto::HmacSha256Base64(_appSecret, text);
}

#if CLIENT_DEV_TOOLS
void SandboxPaymentSdk::QueryTicketStatus(OnValue<TicketStatus> onSuccess, OnError onFailure) {
    auto boundResult = BoundOf(*_store, _initialized, _authorized);
    auto run = [&]() -> Engine::Result<TicketStatus> {
        if (!boundResult) return boundResult.GetError();
        TicketStatus status;
        for (const auto& stored : boundResult.Value().account.orders) {
            if (stored.state == static_cast<std::int32_t>(OrderState::Charged))
                ++status.unfinishedOrders;
            else
                ++status.issuedOrders;
        }
        return status;
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}

void SandboxPaymentSdk::RegisterFixedUid(std::string userId, std::string deviceUuid, OnDone onSuccess,
                                         OnError onFailure) {
    auto run = [&]() -> Engine::Status {
        if (!_initialized) return Fail(SandboxCode::NotInitialized);
        if (userId.empty() || userId.find_first_of("/\\.") != std::string::npos)
            return Fail(SandboxCode::BadArgument);
        auto device = _store->Device();
        if (!device) return device.GetError();
        auto found = _store->FindAccount(userId);
        if (!found) return found.GetError();
        AccountState account = found.Value() ? std::move(*found.Value()) : AccountState{};
        account.id = userId;
        DeviceState state = std::move(device).Value();
        if (!deviceUuid.empty()) state.uuid = deviceUuid;
        account.lastDevice = state.uuid;
        state.account = userId;
        if (auto status = _store->Save(account); !status) return status;
        return _store->Save(state);
    };
    Answer(run(), std::move(onSuccess), std::move(onFailure));
}
#endif

std::string SandboxPaymentSdk::MessageFor(int code) {
    static const std::map<int, std::string> messages = {
        {1001, "SDKが初期化されていません。"},
        {2001, "認証されていません。"},
        {2002, "認証情報が正しくありません。"},
        {3000, "ユーザーIDを取得できませんでした。"},
        {5000, "保存データを読み込めませんでした。"},
        {5001, "保存データを書き込めませんでした。"},
        {7001, "引き継ぎIDが正しくありません。"},
        {7002, "パスワードが正しくありません。"},
        {7003, "パスワードが設定されていません。"},
        {7004, "引き継ぎの確認が無効です。もう一度やり直してください。"},
        {7005, "一定回数以上失敗したため、しばらく時間をおいてから再度お試しください。"},
        {7006, "パスワードは4文字以上32文字以下で設定してください。"},
        {8001, "連携されたアカウントが見つかりません。"},
        {8044, "このアカウントは既に他のユーザーに連携されています。"},
        {9001, "入力内容が正しくありません。"},
        {9002, "年齢の情報が一致しません。"},
        {9003, "年齢は既に登録されています。"},
        {16001, "年齢が登録されていません。"},
        {16002, "月間の購入上限額を超えるため購入できません。"},
        {16003, "商品が見つかりません。"},
        {16004, "販売期間が終了しました。"},
        {16005, "購入回数の上限に達しました。"},
        {17001, "注文が見つかりません。"},
        {17002, "未完了の注文はありません。"},
        {17100, "購入がキャンセルされました。"},
        {17200, "購入処理が中断されました。"},
    };
    if (auto it = messages.find(code); it != messages.end()) return it->second;
    return "エラーが発生しました。(" + std::to_string(code) + ")";
}

}  // namespace Platform::Payment
