/*
 * Holds the present box's rules as free functions over the kind table, the presents and the chosen
 * filter, with no state beyond constant texts. The kind table becomes a list of ids and names,
 * LayoutSort turns that list into toggles, and KindIdsFor turns the chosen toggle back into the
 * kind ids to ask for. SortText captions that choice from the same list. The remaining functions
 * write a row's reason and dates, and compare what was asked for with what was received.
 */
#include "pages/home/PresentRules.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Json/JsonReader.h"
#include "Time/DateTime.h"
#include "masterdata/records/DTOBundleAssetDetail.h"
#include "masterdata/records/DTOPresentKind.h"

namespace Page::PresentBox {
namespace {

constexpr std::string_view ALL = "すべて";
// A full-width "<": a parameter value shows as written and never opens a tag.
constexpr std::string_view SAFE_LESS_THAN = "\xEF\xBC\x9C";

// The search goes on after the inserted text, so a replacement that itself contains `from` is not
// replaced again and the loop ends. An empty `from` would match at every position, hence the early
// return.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A string is taken without its JSON quotes, which dump() would keep; the number 5 becomes "5".
std::string ValueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

}  // namespace

KindTextList MakeKindTextList(const std::vector<DTO::DTOPresentKind>& kinds) {
    KindTextList list{{0, std::string(ALL)}};
    for (const auto& kind : kinds) {
        if (kind.id == 80 || kind.id == 81) continue;
        list.emplace_back(kind.id, kind.name);
    }
    return list;
}

std::vector<int> MakeDefaultList(const std::vector<DTO::DTOPresentKind>& kinds) {
    std::vector<int> ids;
    for (const auto& kind : kinds) {
        if (kind.id != HISTORY_KIND) ids.push_back(kind.id);
    }
    return ids;
}

// Returns a reference into `list`, so it must not outlive the list. An unknown id gives a static
// empty string, which stays valid after the call.
const std::string& KindText(const KindTextList& list, int kindId) {
    static const std::string none;
    for (const auto& [id, text] : list) {
        if (id == kindId) return text;
    }
    return none;
}

// Position decides the role here, not the id: entry 0 is "all", entry 1 the history, then each
// even entry opens a pair and the odd one after it closes it. With ids 0, 1, 10, 11, 20, 21 the
// pairs are 10/11 and 20/21 and selectList is 1, 2. The "all" entry adds a label but no toggle, so
// labels is one longer than attribIdList.
SortLayout LayoutSort(const KindTextList& kindTextList) {
    SortLayout layout;
    for (std::size_t i = 0; i < kindTextList.size(); ++i) {
        const auto& [kind, name] = kindTextList[i];
        if (i == 0) {
            layout.labels.push_back(name);
        } else if (i == 1) {
            continue;  // the history
        } else if (i % 2 == 0) {
            layout.attribIdList.push_back({0, kind});
            layout.selectList.push_back(kind / 10);
            layout.labels.push_back(name);
        } else if (!layout.attribIdList.empty()) {
            layout.attribIdList.back().IdOn = kind;
        }
    }
    return layout;
}

// An IdOn of 0 marks the "all" toggle. With selectList 1, 2 and indexExpire 1 the result is 11,
// 21; with indexExpire 0 it is 10, 11, 20, 21.
std::vector<int> KindIdsFor(const SortLayout& layout, const SortToggle& chosen, int indexExpire) {
    std::vector<int> ids;
    if (chosen.IdOn == 0) {
        for (int x : layout.selectList) {
            if (indexExpire == 0 || indexExpire == 2) ids.push_back(x * 10);
            if (indexExpire == 0 || indexExpire == 1) ids.push_back(x * 10 + 1);
        }
        return ids;
    }
    if (indexExpire == 0 || indexExpire == 2) ids.push_back(chosen.IdOff);
    if (indexExpire == 0 || indexExpire == 1) ids.push_back(chosen.IdOn);
    return ids;
}

// Kind 0 looks up the list's "すべて" entry, so expiry 1 with all kinds reads "期限あり.すべて". An expiry
// index outside 0 to 2 leaves the part before the dot empty.
std::string SortText(const SortInfo& info, const KindTextList& kindTextList) {
    static const std::map<int, std::string> expireTextList{{0, "すべて"}, {1, "期限あり"}, {2, "期限なし"}};
    if (info.indexExpire == 0 && info.indexKind == 0) return std::string(ALL);
    auto expire = expireTextList.find(info.indexExpire);
    const std::string expireText = expire == expireTextList.end() ? std::string() : expire->second;
    return expireText + "." + KindText(kindTextList, info.indexKind == 0 ? 0 : info.labelKindId);
}

std::string ReasonText(std::string message, const Engine::OptionalText& jsonMessage) {
    if (jsonMessage && !jsonMessage->empty() && !Engine::JsonReader::NestsTooDeep(*jsonMessage)) {
        // Parsing with exceptions off yields a discarded value on malformed text, which is not an
        // object, so the message then keeps its placeholders.
        const auto parameters = nlohmann::json::parse(*jsonMessage, nullptr, false);
        if (parameters.is_object()) {
            for (const auto& [name, value] : parameters.items()) {
                const std::string text = ReplaceAll(ValueText(value), "<", SAFE_LESS_THAN);
                message = ReplaceAll(std::move(message), "[:" + name + ":]", text);
            }
        }
    }
    return message + "で獲得しました";
}

bool IsAllRecieved(const std::vector<int>& ids, const std::vector<Logic::Present>& listed,
                   std::size_t receivedCount, const std::vector<DTO::DTOBundleAssetDetail>& bundleContents) {
    long bundles = 0;
    long contents = 0;
    for (const Logic::Present& present : listed) {
        if (std::find(ids.begin(), ids.end(), present.id) == ids.end() || present.assetId != BUNDLE_ASSET)
            continue;
        ++bundles;
        contents += std::count_if(bundleContents.begin(), bundleContents.end(),
                                  [&](const auto& row) { return row.masterId == present.referenceId; });
    }
    // Both sides count plain presents only. For 3 ids, one of them a bundle of 4 rows, and 6
    // received: 3 - 1 equals 6 - 4, so all arrived. The counts are signed because receivedCount
    // can be smaller than the bundle contents.
    return static_cast<long>(ids.size()) - bundles == static_cast<long>(receivedCount) - contents;
}

// A time that cannot be parsed is shown as it came, and a missing one gives an empty text.
std::string DayText(const Engine::OptionalText& time) {
    if (!time) return {};
    auto parsed = Engine::DateTime::TryParse(*time);
    return parsed ? parsed->ToString("yyyy-MM-dd HH:mm") : *time;
}

std::string EndDayText(const Engine::OptionalText& expiredAt, bool kindExpires) {
    return kindExpires ? DayText(expiredAt) : std::string("なし");
}

}  // namespace Page::PresentBox
