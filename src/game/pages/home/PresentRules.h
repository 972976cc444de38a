#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/Present.h"

namespace DTO {
struct DTOPresentKind;
struct DTOBundleAssetDetail;
}  // namespace DTO

namespace Page::PresentBox {

// Filter and order of the present list.
struct SortInfo {
    std::vector<int> kindIds;
    std::string orderBy = "DESC";
    int indexExpire = 0;  // 0 all, 1 with expiry, 2 without
    int indexKind = 0;    // 0 all, k the k-th kind pair
    // The no-expiry (X0) kind of the chosen pair, whose name labels the filter; 0 for all kinds.
    int labelKindId = 0;
};

// The two kinds of one filter toggle: IdOff without expiry (X0), IdOn with expiry (X1). Both 0 on
// the "all kinds" toggle.
struct SortToggle {
    int IdOn = 0;
    int IdOff = 0;
};

// The kind names the filter and the rows show, in kind-table order.
using KindTextList = std::vector<std::pair<int, std::string>>;

inline constexpr int HISTORY_KIND = 1;
inline constexpr int BUNDLE_ASSET = 16;

// 0 "すべて", then every kind but 80 and 81 with its name.
KindTextList MakeKindTextList(const std::vector<DTO::DTOPresentKind>& kinds);
// Every kind id but the history's.
std::vector<int> MakeDefaultList(const std::vector<DTO::DTOPresentKind>& kinds);
[[nodiscard]] const std::string& KindText(const KindTextList& list, int kindId);

// What the filter body makes of the kind list: one toggle per kind pair, the pair numbers X and
// the labels of its toggles ("すべて" first).
struct SortLayout {
    std::vector<SortToggle> attribIdList;
    std::vector<int> selectList;
    std::vector<std::string> labels;
};
SortLayout LayoutSort(const KindTextList& kindTextList);

// The kinds to ask for with the chosen toggles: for the "all" toggle every pair's X0 and/or X1
// kind, else the chosen pair's.
std::vector<int> KindIdsFor(const SortLayout& layout, const SortToggle& chosen, int indexExpire);

// The filter's caption: "すべて" when nothing is narrowed, else "<expiry>.<kind>".
std::string SortText(const SortInfo& info, const KindTextList& kindTextList);

// The reason line of a row: the reason's message with every "[:name:]" replaced by the member
// `name` of `jsonMessage`, then "で獲得しました". Substituted values cannot open rich-text tags.
std::string ReasonText(std::string message, const Engine::OptionalText& jsonMessage);

// Whether the server handed over everything asked for: a bundle arrives as its contents.
bool IsAllRecieved(const std::vector<int>& ids, const std::vector<Logic::Present>& listed,
                   std::size_t receivedCount, const std::vector<DTO::DTOBundleAssetDetail>& bundleContents);

// Expiry shown on a row: "yyyy-MM-dd HH:mm" of the time when the kind expires, else "なし".
std::string EndDayText(const Engine::OptionalText& expiredAt, bool kindExpires);
std::string DayText(const Engine::OptionalText& time);

}  // namespace Page::PresentBox
