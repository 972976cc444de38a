/*
 * Checks the plain functions behind a present box, called on hand-made records without opening a
 * page. The sort rules build on each other: kinds give texts, texts give a layout of pairs, and
 * the layout with a toggle gives the kind ids to ask for. The other tests cover the reason text,
 * the count that marks a request as fully received, and the date texts.
 */
#include <gtest/gtest.h>

#include "masterdata/records/DTOBundleAssetDetail.h"
#include "masterdata/records/DTOPresentKind.h"
#include "pages/home/PresentRules.h"

namespace {

using namespace Page::PresentBox;

std::vector<DTO::DTOPresentKind> Kinds() {
    return {{1, "履歴", 0, 0},          {10, "アイテム", 0, 0},     {11, "アイテム(期限)", 1, 0},
            {20, "カード", 0, 0},       {21, "カード(期限)", 1, 0}, {30, "ダイヤ", 0, 0},
            {31, "ダイヤ(期限)", 1, 0}, {80, "運営", 0, 0},         {81, "運営(期限)", 1, 0}};
}

// Nine rows go in and eight texts come out, one of them the added id 0, so two rows are left out.
// The default list filters differently: it drops kind 1 but keeps 80 and 81, which no sort pair
// covers.
TEST(PresentSort, KindPairsGiveTogglesAndTheKindsToAskFor) {
    const KindTextList texts = MakeKindTextList(Kinds());
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0], (std::pair<int, std::string>{0, "すべて"}));
    EXPECT_EQ(MakeDefaultList(Kinds()), (std::vector<int>{10, 11, 20, 21, 30, 31, 80, 81}));

    const SortLayout layout = LayoutSort(texts);
    ASSERT_EQ(layout.attribIdList.size(), 3u);
    EXPECT_EQ(layout.attribIdList[1].IdOff, 20);
    EXPECT_EQ(layout.attribIdList[1].IdOn, 21);
    EXPECT_EQ(layout.selectList, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(layout.labels, (std::vector<std::string>{"すべて", "アイテム", "カード", "ダイヤ"}));

    // An empty toggle draws on the layout's three pairs, a filled one on its own pair. Index 0
    // keeps both ids, 1 the expiring one, 2 the other: pair 20/21 gives {20, 21}, {21} and {20}.
    struct Case {
        SortToggle toggle;
        int indexExpire;
        std::vector<int> kinds;
    } cases[] = {
        {{}, 0, {10, 11, 20, 21, 30, 31}}, {{}, 1, {11, 21, 31}}, {{}, 2, {10, 20, 30}},
        {{21, 20}, 0, {20, 21}},           {{21, 20}, 1, {21}},   {{21, 20}, 2, {20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.toggle.IdOn) + "/" + std::to_string(c.indexExpire));
        EXPECT_EQ(KindIdsFor(layout, c.toggle, c.indexExpire), c.kinds);
    }
}

TEST(PresentSort, TheCaptionNamesThePairByItsOwnKindEvenWhenPairsAreNotInTens) {
    // Pairs numbered 10/11 then 50/51: the second pair's name is kind 50's, not kind 20's.
    KindTextList texts{{0, "すべて"},          {1, "履歴"},    {10, "アイテム"},
                       {11, "アイテム(期限)"}, {50, "カード"}, {51, "x"}};
    const SortLayout layout = LayoutSort(texts);
    ASSERT_EQ(layout.attribIdList.size(), 2u);
    SortInfo info;
    EXPECT_EQ(SortText(info, texts), "すべて");
    info.indexExpire = 1;
    EXPECT_EQ(SortText(info, texts), "期限あり.すべて");
    info.indexExpire = 2;
    info.indexKind = 2;
    info.labelKindId = layout.attribIdList[1].IdOff;
    EXPECT_EQ(SortText(info, texts), "期限なし.カード");
    // With both choices at their default the caption is a single すべて; once a kind is picked, index
    // 0 is spelled out in front of it.
    info.indexExpire = 0;
    EXPECT_EQ(SortText(info, texts), "すべて.カード");
}

// Angle brackets in a value turn full-width so that it cannot form a tag, while tags in the
// message itself stay. JSON that is absent, unparsable or not an object leaves the placeholder
// standing.
TEST(PresentItem, ReasonTextFillsParametersWithoutOpeningTags) {
    struct Case {
        std::string message;
        Engine::OptionalText json;
        std::string text;
    } cases[] = {
        {"[:event:]の報酬", R"({"event":"夏祭り"})", "夏祭りの報酬で獲得しました"},
        {"[:n:]位 [:n:]位", R"({"n":3})", "3位 3位で獲得しました"},
        {"[:event:]の報酬", std::nullopt, "[:event:]の報酬で獲得しました"},
        {"[:event:]の報酬", "not json", "[:event:]の報酬で獲得しました"},
        {"[:event:]の報酬", "[1,2]", "[:event:]の報酬で獲得しました"},
        {"[:name:]から", R"({"name":"<color=red>A</color>"})", "＜color=red>A＜/color>からで獲得しました"},
        {"<color=#E2ABBF>[:a:]</color>", R"({"a":"x"})", "<color=#E2ABBF>x</color>で獲得しました"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(ReasonText(c.message, c.json), c.text);
    }
}

// A bundle weighs as many as its content rows. Three rows carry 500, so {7} needs 3 and {7, 8}
// needs 3 + 1 = 4; the row for 600 does not count.
TEST(PresentController, ABundleCountsAsAllReceivedWhenItsContentsArrive) {
    std::vector<DTO::DTOBundleAssetDetail> contents{
        {1, 500, 4, 1, 2}, {2, 500, 5, 3, 1}, {3, 500, 3, 305, 100}, {4, 600, 4, 1, 1}};
    Logic::Present bundle;
    bundle.id = 7;
    bundle.assetId = BUNDLE_ASSET;
    bundle.referenceId = 500;
    Logic::Present item;
    item.id = 8;
    item.assetId = 4;
    const std::vector<Logic::Present> listed{bundle, item};
    EXPECT_TRUE(IsAllRecieved({7}, listed, 3, contents));
    EXPECT_FALSE(IsAllRecieved({7}, listed, 2, contents));
    EXPECT_TRUE(IsAllRecieved({7, 8}, listed, 4, contents));
    EXPECT_FALSE(IsAllRecieved({7, 8}, listed, 3, contents));
    EXPECT_TRUE(IsAllRecieved({8}, listed, 1, contents));
    EXPECT_FALSE(IsAllRecieved({8}, listed, 0, contents));
}

TEST(PresentItem, DaysShowToTheMinuteAndKindsWithoutExpiryShowNone) {
    EXPECT_EQ(EndDayText(std::string("2031-02-01 12:34:56"), true), "2031-02-01 12:34");
    EXPECT_EQ(EndDayText(std::string("2031-02-01 12:34:56"), false), "なし");
    EXPECT_EQ(DayText(std::nullopt), "");
}

}  // namespace
