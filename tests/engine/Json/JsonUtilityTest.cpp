/*
 * Tests the conversion between C++ records and JSON text. Fixture structs are registered through
 * the ENGINE_JSON_RECORD macros; ToJson writes them, FromJson reads a new record and
 * FromJsonOverwrite updates an existing one, and both readers report failure as a value carrying a
 * JsonError and a message. The JsonInPlace tests cover two routes for a text: PullDocument fills a
 * record straight from it and gives up on unusual or bad input, while the other route builds a
 * Json document first. Both must end in the same record or the same error.
 */
#include "Json/JsonUtility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Engine::JsonFixtures {

enum class Rarity { N = 1, R = 2, SR = 3 };
// The 8-bit type sets the range a number must fit: 200 is accepted, 256 is refused.
enum class Slot : std::uint8_t { None = 0, Last = 200 };

struct Item {
    int id = 0;
    std::string name;
    bool operator==(const Item&) const = default;
};
// The macro is given the names one by one, so a field added to the struct has to be added here
// too. The expected texts below rely on this order.
ENGINE_JSON_RECORD(Item, id, name)

struct Player {
    std::int64_t userId = 0;
    std::uint64_t bits = 0;
    // Defaults such as guest, 1 and 0.5 differ from empty and zero, so a test can tell a kept
    // default from a cleared field.
    std::string name = "guest";
    int level = 1;
    float rate = 0.5f;
    double ratio = 0;
    bool active = false;
    Rarity rarity = Rarity::N;
    Slot slot = Slot::None;
    std::vector<Item> items;
    std::vector<int> ids;
    std::vector<std::string> tags;
    Item favourite;
    OptionalText comment;
    bool operator==(const Player&) const = default;
};
ENGINE_JSON_RECORD(Player, userId, bits, name, level, rate, ratio, active, rarity, slot, items, ids, tags,
                   favourite, comment)

struct Response {
    int result = 0;
    std::string notice;
};
ENGINE_JSON_RECORD(Response, result, notice)

struct LoginResponse : Response {
    std::string sessionKey;
    Engine::Json message;
};
ENGINE_JSON_RECORD_DERIVED(LoginResponse, Response, sessionKey, message)

struct Holder {
    // Empty pointers are left out when written. Reading an object creates the pointee, and reading
    // again into a filled pointer starts from the values already there.
    std::shared_ptr<Item> shared;
    std::unique_ptr<Item> owned;
    std::vector<std::optional<int>> maybe;
};
ENGINE_JSON_RECORD(Holder, shared, owned, maybe)

struct Wide {
    // Seventy fields, more than a 64-bit word has bits. Each default equals the field's index, so
    // a value stored in the wrong place or a lost default is visible.
    int f0 = 0;
    int f1 = 1;
    int f2 = 2;
    int f3 = 3;
    int f4 = 4;
    int f5 = 5;
    int f6 = 6;
    int f7 = 7;
    int f8 = 8;
    int f9 = 9;
    int f10 = 10;
    int f11 = 11;
    int f12 = 12;
    int f13 = 13;
    int f14 = 14;
    int f15 = 15;
    int f16 = 16;
    int f17 = 17;
    int f18 = 18;
    int f19 = 19;
    int f20 = 20;
    int f21 = 21;
    int f22 = 22;
    int f23 = 23;
    int f24 = 24;
    int f25 = 25;
    int f26 = 26;
    int f27 = 27;
    int f28 = 28;
    int f29 = 29;
    int f30 = 30;
    int f31 = 31;
    int f32 = 32;
    int f33 = 33;
    int f34 = 34;
    int f35 = 35;
    int f36 = 36;
    int f37 = 37;
    int f38 = 38;
    int f39 = 39;
    int f40 = 40;
    int f41 = 41;
    int f42 = 42;
    int f43 = 43;
    int f44 = 44;
    int f45 = 45;
    int f46 = 46;
    int f47 = 47;
    int f48 = 48;
    int f49 = 49;
    int f50 = 50;
    int f51 = 51;
    int f52 = 52;
    int f53 = 53;
    int f54 = 54;
    int f55 = 55;
    int f56 = 56;
    int f57 = 57;
    int f58 = 58;
    int f59 = 59;
    int f60 = 60;
    int f61 = 61;
    int f62 = 62;
    int f63 = 63;
    int f64 = 64;
    int f65 = 65;
    int f66 = 66;
    int f67 = 67;
    int f68 = 68;
    int f69 = 69;
    bool operator==(const Wide&) const = default;
};
ENGINE_JSON_RECORD(Wide, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18,
                   f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36,
                   f37, f38, f39, f40, f41, f42, f43, f44, f45, f46, f47, f48, f49, f50, f51, f52, f53, f54,
                   f55, f56, f57, f58, f59, f60, f61, f62, f63, f64, f65, f66, f67, f68, f69)

}  // namespace Engine::JsonFixtures

namespace Engine {
namespace {

using namespace JsonFixtures;

TEST(JsonUtility, WritesFieldsInDeclarationOrderAndLeavesAbsentTextOut) {
    Player player;
    player.items = {{1, "a"}};
    player.ids = {3, 4};
    // A float is written with the digits a float needs: 0.1, not the longer 0.10000000149011612 of
    // the same value as a double.
    player.rate = 0.1f;
    EXPECT_EQ(
        JsonUtility::ToJson(player),
        R"({"userId":0,"bits":0,"name":"guest","level":1,"rate":0.1,"ratio":0.0,"active":false,"rarity":1,)"
        R"("slot":0,"items":[{"id":1,"name":"a"}],"ids":[3,4],"tags":[],"favourite":{"id":0,"name":""}})");
    player.comment = "";
    // Once set, even to an empty string, the field appears as the last key, just before the
    // closing brace.
    EXPECT_NE(JsonUtility::ToJson(player).find(R"("favourite":{"id":0,"name":""},"comment":""})"),
              std::string::npos);
}

TEST(JsonUtility, RoundTripsEveryFieldKindIncludingIntegerExtremes) {
    Player player;
    player.userId = std::numeric_limits<std::int64_t>::min();
    player.bits = std::numeric_limits<std::uint64_t>::max();
    player.name = "名前 \"quoted\"\n";
    player.level = std::numeric_limits<int>::max();
    // Neither 1/3 as a float nor 0.1 + 0.2 (0.30000000000000004) is a short decimal, so equality
    // below fails if the writer drops digits.
    player.rate = 1.0f / 3.0f;
    player.ratio = 0.1 + 0.2;
    player.active = true;
    player.rarity = Rarity::SR;
    player.slot = Slot::Last;
    player.items = {{1, "one"}, {2, ""}};
    player.ids = {-1, 0, 1};
    player.tags = {"", "x"};
    player.favourite = {9, "fav"};
    player.comment = "hi";
    auto back = JsonUtility::FromJson<Player>(JsonUtility::ToJson(player));
    ASSERT_TRUE(back.Ok()) << back.GetError().message;
    EXPECT_EQ(back.Value(), player);
    auto indented = JsonUtility::FromJson<Player>(JsonUtility::ToJson(player, JsonFormatting::Indented));
    ASSERT_TRUE(indented.Ok());
    EXPECT_EQ(indented.Value(), player);

    // The record above carries the lowest int64 value; this covers the highest, which a detour
    // through double would round up to 2^63.
    auto max = JsonUtility::FromJson<Player>(R"({"userId":9223372036854775807,"bits":18446744073709551615})");
    ASSERT_TRUE(max.Ok());
    EXPECT_EQ(max.Value().userId, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(max.Value().bits, std::numeric_limits<std::uint64_t>::max());
}

TEST(JsonUtility, MissingAndNullKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    auto result = JsonUtility::FromJson<Player>(
        R"({"level":7,"name":null,"unknown":{"deep":[1,{"x":"y"}]},"favourite":{"name":"n","extra":true},)"
        R"("items":[null,{"id":2}]})");
    ASSERT_TRUE(result.Ok()) << result.GetError().message;
    const Player& p = result.Value();
    EXPECT_EQ(p.level, 7);
    EXPECT_EQ(p.name, "guest");
    EXPECT_EQ(p.rate, 0.5f);
    EXPECT_EQ(p.favourite, (Item{0, "n"}));
    // A null in a list still takes a place, as an Item with its defaults, so the list keeps two
    // entries.
    EXPECT_EQ(p.items, (std::vector<Item>{{0, ""}, {2, ""}}));
    EXPECT_FALSE(p.comment.has_value());
    EXPECT_EQ(JsonUtility::FromJson<Player>("{}").Value(), Player{});
}

TEST(JsonUtility, OptionalTextTellsAbsentFromEmpty) {
    EXPECT_EQ(JsonUtility::FromJson<Player>(R"({"comment":""})").Value().comment,
              std::optional<std::string>(""));
    EXPECT_EQ(JsonUtility::FromJson<Player>(R"({"comment":"x"})").Value().comment,
              std::optional<std::string>("x"));
    EXPECT_EQ(JsonUtility::FromJson<Player>(R"({"comment":null})").Value().comment, std::nullopt);
    EXPECT_EQ(JsonUtility::FromJson<Player>(R"({})").Value().comment, std::nullopt);
}

TEST(JsonUtility, OverwriteReplacesPresentFieldsOnlyAndLeavesTheRecordAloneOnFailure) {
    Player player;
    player.level = 5;
    player.name = "kept";
    player.items = {{1, "old"}};
    ASSERT_TRUE(
        JsonUtility::FromJsonOverwrite(R"({"level":6,"items":[{"id":2}],"favourite":{"id":3}})", player));
    EXPECT_EQ(player.level, 6);
    EXPECT_EQ(player.name, "kept");
    // A list is replaced whole, not merged by position: the new entry has an empty name, not
    // "old".
    EXPECT_EQ(player.items, (std::vector<Item>{{2, ""}}));
    EXPECT_EQ(player.favourite, (Item{3, ""}));

    Player before = player;
    // The valid level comes before the wrong name, so writing fields directly into player would
    // leave level at 8. Nothing may change unless the whole text reads.
    auto status = JsonUtility::FromJsonOverwrite(R"({"level":8,"name":1})", player);
    EXPECT_FALSE(status.Ok());
    EXPECT_EQ(player, before);
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite("{", player).Ok());
    EXPECT_EQ(player, before);
}

TEST(JsonUtility, MalformedJsonIsAnErrorNotAThrow) {
    for (const char* text :
         {"", "{", R"({"a":})", "[1,]", "{'a':1}", "nul", R"({"a":1}x)", R"({"a":"\q"})"}) {
        SCOPED_TRACE(text);
        auto result = JsonUtility::FromJson<Player>(text);
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.GetError().Code<JsonError>(), JsonError::Malformed);
        EXPECT_NE(result.GetError().message.find("malformed JSON"), std::string::npos);
    }
}

TEST(JsonUtility, WrongTypesAreErrorsNamingTheField) {
    // The message starts with the path to the value, with list positions from zero, so items[1] is
    // the second item; a wrong top-level value has no path. Range errors are judged by the field's
    // type: 256 is one too many for 8 bits, and 3000000000 is above the 2147483647 of an int.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"level":"3"})", "at 'level': expected an integer, got string"},
        {R"({"name":5})", "at 'name': expected a string, got number"},
        {R"({"active":1})", "at 'active': expected a boolean, got number"},
        {R"({"rate":"0.5"})", "at 'rate': expected a number, got string"},
        {R"({"items":[{"id":1},{"id":"x"}]})", "at 'items[1].id': expected an integer, got string"},
        {R"({"favourite":[]})", "at 'favourite': expected an object, got array"},
        {R"({"tags":[1]})", "at 'tags[0]': expected a string, got number"},
        {R"({"ids":{}})", "at 'ids': expected an array, got object"},
        {R"([])", "expected an object, got array"},
        {R"({"level":3000000000})", "at 'level': number 3000000000 is out of the field's range"},
        {R"({"bits":-1})", "at 'bits': number -1 is out of the field's range"},
        {R"({"userId":9223372036854775808})",
         "at 'userId': number 9223372036854775808 is out of the field's range"},
        {R"({"slot":256})", "at 'slot': number 256 is out of the field's range"},
        {R"({"level":1e300})", "at 'level': number 1e+300 is out of the field's range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto result = JsonUtility::FromJson<Player>(c.text);
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.GetError().Code<JsonError>(), JsonError::TypeMismatch);
        EXPECT_EQ(result.GetError().message, c.message);
    }
}

TEST(JsonUtility, NumbersCrossBetweenIntegerAndFloatFields) {
    auto result =
        JsonUtility::FromJson<Player>(R"({"level":2.9,"userId":-2.9,"rate":3,"ratio":18446744073709551615})");
    ASSERT_TRUE(result.Ok()) << result.GetError().message;
    // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2, where rounding down would give
    // -3.
    EXPECT_EQ(result.Value().level, 2);
    EXPECT_EQ(result.Value().userId, -2);
    EXPECT_EQ(result.Value().rate, 3.0f);
    // A double cannot hold 2^64 - 1; both the parsed number and this literal round to 2^64.
    EXPECT_EQ(result.Value().ratio, 18446744073709551615.0);
    EXPECT_EQ(JsonUtility::FromJson<Player>(R"({"rarity":2})").Value().rarity, Rarity::R);
}

TEST(JsonUtility, DerivedRecordsWriteBaseFieldsFirstAndKeepRawJson) {
    LoginResponse response;
    response.result = 1;
    response.sessionKey = "k";
    response.message = Json::parse(R"({"b":1,"a":[true]})");
    std::string text = JsonUtility::ToJson(response);
    EXPECT_EQ(text, R"({"result":1,"notice":"","sessionKey":"k","message":{"b":1,"a":[true]}})");
    auto back = JsonUtility::FromJson<LoginResponse>(text);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.Value().result, 1);
    EXPECT_EQ(back.Value().message, response.message);
}

TEST(JsonUtility, PointerMembersAreAbsentUntilReadAndSharedOnesAreReplacedNotMutated) {
    Holder holder;
    EXPECT_EQ(JsonUtility::ToJson(holder), R"({"maybe":[]})");
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"shared":{"id":1},"owned":{"name":"o"},"maybe":[1,null]})",
                                               holder));
    ASSERT_TRUE(holder.shared && holder.owned);
    EXPECT_EQ(*holder.shared, (Item{1, ""}));
    EXPECT_EQ(*holder.owned, (Item{0, "o"}));
    // Inside a list null is kept as an empty entry and written back as null; dropping it would
    // shift the entries after it.
    EXPECT_EQ(holder.maybe, (std::vector<std::optional<int>>{1, std::nullopt}));
    EXPECT_EQ(JsonUtility::ToJson(holder),
              R"({"shared":{"id":1,"name":""},"owned":{"id":0,"name":"o"},"maybe":[1,null]})");

    // A second owner, to show that reading does not alter an Item others may hold. The new Item
    // starts from the old values, keeps id 1 and takes the new name, while previous still sees the
    // old one.
    std::shared_ptr<Item> previous = holder.shared;
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"shared":{"name":"new"},"owned":{"id":5}})", holder));
    EXPECT_EQ(*holder.shared, (Item{1, "new"}));
    EXPECT_EQ(*previous, (Item{1, ""}));
    EXPECT_EQ(*holder.owned, (Item{5, "o"}));
}

TEST(JsonUtility, RecordsBeyondSixtyThreeFields) {
    Wide wide;
    wide.f69 = -69;
    std::string text = JsonUtility::ToJson(wide);
    EXPECT_EQ(text.rfind(R"({"f0":0,"f1":1,)", 0), 0u);
    EXPECT_NE(text.find(R"("f68":68,"f69":-69})"), std::string::npos);
    // The keys arrive out of order with the fields between them missing, so neither position nor
    // count can be relied on.
    auto back = JsonUtility::FromJson<Wide>(R"({"f69":-69,"f0":100})");
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.Value().f0, 100);
    EXPECT_EQ(back.Value().f69, -69);
    EXPECT_EQ(back.Value().f35, 35);
}

TEST(JsonUtility, InvalidUtf8IsWrittenAsReplacementCharacters) {
    // The literal is split because b is a hex digit and would otherwise become part of the \xFF
    // escape. Writing replaces the bad byte with EF BF BD, the UTF-8 form of U+FFFD; reading such
    // bytes is an error instead.
    Item item{1,
              "a\xFF"
              "b"};
    EXPECT_EQ(JsonUtility::ToJson(item),
              "{\"id\":1,\"name\":\"a\xEF\xBF\xBD"
              "b\"}");
}

TEST(JsonUtility, NlohmannConversionsUseTheSameRules) {
    Json json = Item{4, "x"};
    EXPECT_EQ(json.dump(), R"({"id":4,"name":"x"})");
    EXPECT_EQ(json.get<Item>(), (Item{4, "x"}));
    std::vector<Item> items = Json::parse(R"([{"id":1},{"name":"n"}])").get<std::vector<Item>>();
    EXPECT_EQ(items, (std::vector<Item>{{1, ""}, {0, "n"}}));
    try {
        (void)Json::parse(R"({"items":[{"id":"x"}]})").get<Player>();
        ADD_FAILURE() << "no exception";
    } catch (const Json::exception& error) {
        // 302 is an id the library itself uses for type errors, raised here with the field's path
        // in the message.
        EXPECT_EQ(error.id, 302);
        EXPECT_NE(std::string(error.what()).find("at 'items[0].id': expected an integer, got string"),
                  std::string::npos);
    }
    auto list = JsonUtility::FromJson<std::vector<int>>("[1,2,3]");
    ASSERT_TRUE(list.Ok());
    EXPECT_EQ(list.Value(), (std::vector<int>{1, 2, 3}));
}

// Whatever outside text holds, reading it answers an error; nothing throws past the caller.
TEST(JsonUtility, EveryReadingFailureComesBackAsAnError) {
    struct Case {
        const char* name;
        std::string text;
        JsonError code;
        const char* message;
    };
    // 1e400 overflows a double, so the parser itself rejects it, even under a key no field reads.
    // 1e300 fits a double but not a float, so it is the field that refuses. 2^40 has 32 zero low
    // bits and would become 0 if cut to an int32. 2^64 exceeds a uint64 and is parsed as a double,
    // which is why the message shows 1.8446744073709552e+19.
    const Case cases[] = {
        {"huge float anywhere", R"({"ratio":1e400})", JsonError::Malformed, "number overflow"},
        {"huge float in an unread key", R"({"unknown":-1e400})", JsonError::Malformed, "number overflow"},
        {"float beyond a float field", R"({"rate":1e300})", JsonError::TypeMismatch,
         "at 'rate': number 1e+300 is out of the field's range"},
        {"2^40 into an int32", R"({"level":1099511627776})", JsonError::TypeMismatch,
         "at 'level': number 1099511627776 is out of the field's range"},
        {"2^64 into a uint64", R"({"bits":18446744073709551616})", JsonError::TypeMismatch,
         "at 'bits': number 1.8446744073709552e+19 is out of the field's range"},
        {"string for a number", R"({"ratio":"1"})", JsonError::TypeMismatch, "at 'ratio': expected a number"},
        {"array for a record", R"({"favourite":[1,2]})", JsonError::TypeMismatch,
         "at 'favourite': expected an object, got array"},
        {"invalid UTF-8 in a string", "{\"name\":\"\xff\xfe\"}", JsonError::Malformed, "malformed JSON"},
        {"truncated UTF-8 sequence", "{\"name\":\"\xe3\x81\"}", JsonError::Malformed, "malformed JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result<Player> result = JsonUtility::FromJson<Player>(c.text);
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.GetError().Code<JsonError>(), c.code);
        EXPECT_NE(result.GetError().message.find(c.message), std::string::npos) << result.GetError().message;
        Player record;
        record.level = 9;
        EXPECT_FALSE(JsonUtility::FromJsonOverwrite(c.text, record).Ok());
        EXPECT_EQ(record.level, 9);
    }
}

// The document's reading of a text, for comparing with the reading in place.
template <class T>
Result<T> ThroughTheDocument(std::string_view text) {
    // Builds the Json document first and converts it second, so the result can serve as the
    // reference for the reading in place.
    auto json = JsonUtility::Parse(text);
    if (!json) return json.GetError();
    return JsonUtility::FromJsonValue<T>(json.Value());
}

// Reads text both ways and requires the same outcome. Records are compared by their written form
// because Holder and LoginResponse have no operator==. The ASSERT leaves only this function; a
// caller that loops has to check HasFatalFailure itself.
template <class T>
void ExpectReadAlike(std::string_view text) {
    SCOPED_TRACE(std::string(text));
    const Result<T> inPlace = JsonUtility::FromJson<T>(text);
    const Result<T> document = ThroughTheDocument<T>(text);
    ASSERT_EQ(inPlace.Ok(), document.Ok());
    if (document.Ok()) {
        EXPECT_EQ(JsonUtility::ToJson(inPlace.Value()), JsonUtility::ToJson(document.Value()));
    } else {
        EXPECT_EQ(inPlace.GetError().template Code<JsonError>(),
                  document.GetError().template Code<JsonError>());
        EXPECT_EQ(inPlace.GetError().message, document.GetError().message);
    }
}

TEST(JsonInPlace, TheCommonFormIsReadInPlaceAndTheRestThroughTheDocumentAlike) {
    struct Case {
        std::string_view name;
        std::string_view text;
        // The answer expected from PullDocument. False means declined, for bad texts and for valid
        // but unusual ones alike; the record or error then comes from the document.
        bool inPlace;
    };
    const Case cases[] = {
        {"every kind of field",
         R"({"userId":-5,"bits":18446744073709551615,"name":"n\"\\\/\b\f\n\r\t","level":3,"rate":0.25,)"
         R"("ratio":2,"active":true,"rarity":3,"slot":200,"items":[{"id":1,"name":"a"},null],"ids":[1,2],)"
         R"("tags":["x"],"favourite":{"id":9},"comment":""})",
         true},
        {"blanks everywhere", " {\n\t\"level\" :\r 4 , \"ids\" : [ 1 , 2 ] } \n", true},
        {"nulls keep the defaults", R"({"name":null,"items":null,"favourite":null,"comment":null})", true},
        {"unknown keys of every kind",
         R"({"a":{"b":[1,{"c":"\n"}],"\\":1},"d":[[]],"e":-1.5e-3,"f":false,"level":2})", true},
        {"a \\u escape in an unknown key", R"({"a":{"\u0041":1},"level":2})", false},
        {"a fraction into an integer", R"({"level":2.9,"userId":-2.9,"rate":3})", true},
        {"a repeated unknown key", R"({"x":1,"x":2,"level":5})", false},
        {"a repeated known key", R"({"favourite":{"id":1},"favourite":{"name":"b"}})", false},
        {"a key with an escape", R"({"lev\u0065l":6})", false},
        {"a \\u escape in a value", R"({"name":"\u3042"})", false},
        {"an integer beyond 64 bits", R"({"ratio":18446744073709551616})", false},
        {"a wrong type", R"({"items":[{"id":"1"}]})", false},
        {"out of range", R"({"slot":256})", false},
        {"a negative into unsigned", R"({"bits":-1})", false},
        {"a trailing comma", R"({"level":1,})", false},
        {"text after the object", R"({"level":1} 2)", false},
        {"not an object", R"([1])", false},
        {"a leading zero", R"({"level":01})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player record;
        EXPECT_EQ(JsonDetail::PullDocument(c.text, record), c.inPlace);
        ExpectReadAlike<Player>(c.text);
    }
    ExpectReadAlike<LoginResponse>(
        R"({"result":2,"sessionKey":"k","message":{"b":[1,{"c":null}]},"notice":"x"})");
    ExpectReadAlike<Holder>(R"({"shared":{"id":1},"owned":{"name":"o"},"maybe":[1,null,3]})");
    ExpectReadAlike<Wide>(R"({"f69":1,"f0":2,"f35":-3})");
}

TEST(JsonInPlace, NestingPastTheLimitGoesToTheDocument) {
    // The key a is unknown to Player, so depth has to be counted while skipping a value too. With
    // MAX_DEPTH + 1 arrays inside an object, the text is over the limit whether or not the object
    // counts.
    std::string deep = R"({"a":)";
    for (int i = 0; i < JsonCursor::MAX_DEPTH + 1; ++i)
        deep += "[";
    for (int i = 0; i < JsonCursor::MAX_DEPTH + 1; ++i)
        deep += "]";
    deep += "}";
    Player record;
    EXPECT_FALSE(JsonDetail::PullDocument(deep, record));
    ExpectReadAlike<Player>(deep);
}

// Every text one edit away from a valid one reads alike both ways: the same record, or the same
// error.
TEST(JsonInPlace, TextsOneEditFromValidReadAlike) {
    const std::string valid =
        R"({"userId":-5,"bits":7,"name":"a\"b","level":3,"rate":0.5,"active":true,"rarity":2,)"
        R"("items":[{"id":1,"name":"x"},null],"ids":[1,2],"tags":["t"],"favourite":{"id":9},"u":[{"v":1e2}]})";
    // Brackets, digits, quotes, the letters of true, false and null, a backslash and a blank:
    // characters that give near-valid JSON more often than random bytes would.
    const std::string alphabet = R"({}[]",:-.0123456789eEtrufalsn\ x)";
    // A fixed seed gives the same 3,000 texts on each run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short cycles, so the lowest 8 are dropped
        // and the 24 above them kept.
        return (seed >> 8) & 0xffffff;
    };
    for (int i = 0; i < 3000; ++i) {
        std::string text = valid;
        const std::size_t at = next() % text.size();
        const char c = alphabet[next() % alphabet.size()];
        switch (next() % 3) {
            case 0:
                text.erase(at, 1);
                break;
            case 1:
                text.insert(at, 1, c);
                break;
            default:
                text[at] = c;
                break;
        }
        ExpectReadAlike<Player>(text);
        // A fatal failure inside the helper does not end this loop by itself.
        if (HasFatalFailure()) return;
    }
}

TEST(JsonInPlace, RepeatedKeysAreFoundWhateverTheirHash) {
    // Keys of one length and first and last letters share a hash bit.
    JsonDetail::SeenKeys seen;
    EXPECT_TRUE(seen.Add("abc"));
    // Shares its bit with abc but is a new key, so a set bit alone must not count as a repeat; the
    // keys themselves have to be compared.
    EXPECT_TRUE(seen.Add("axc"));
    // An empty key has no first or last letter to hash and must still be recorded.
    EXPECT_TRUE(seen.Add(""));
    EXPECT_FALSE(seen.Add("axc"));
    EXPECT_FALSE(seen.Add(""));
    EXPECT_TRUE(seen.Add("ayc"));
}

}  // namespace
}  // namespace Engine
