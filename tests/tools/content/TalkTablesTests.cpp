/*
 * Checks how AddPatternTalks fills a map of master tables with talk tables made from one pattern
 * text. World builds a small set of cards, stages and events; the tests compare the resulting talk
 * tables with a written list, pass a few of them through the converter and loader, and make sure
 * that missing input changes nothing. The map is edited in place, so each test starts from its own
 * World.
 */
#include "content/TalkTables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "content/MasterTables.h"

namespace {

// The buff column decides which talk a row belongs to and is dropped from the output, as is the
// row's own grouping: the single row with buff 0 makes the plain talk, the two with buff 1 the
// synchro talk.
const char* const PATTERN =
    "buff,id,sequence,meessage,animationId,isPartner,distance,showTime,uiEvent\n"
    "0,1,1,plain,1,1,0,2.0,jewel\n"
    "1,1,1,synchro,1,1,0,2.0,jewel\n"
    "1,2,2,synchro two,4,0,0,2.0,experience\n";

// Characters 1 and 3 hold cards; main stage 7 has partners in slots 1 and 3, daily stage 111 in
// slot 1, story event 4's stage 2 in slot 2, birthday event 9's stage 1 in slot 1; main talk
// 1007101 is written by hand.
std::map<std::string, std::string> World() {
    // Character 1 holds two cards but must get one set of talks, and a 0 in a charaId column means
    // an empty slot, so slot 2 of main stage 7 gets none.
    return {
        {"card", "id,charaId,rarity\n1001,1,1\n1002,3,2\n1003,1,3\n"},
        {"quest/main", "id,charaId1,charaId2,charaId3\n7,2,0,4\n"},
        {"quest/daily", "id,charaId1,charaId2,charaId3\n111,5,0,0\n"},
        {"event/master", "id,typeId\n4,1\n9,2\n"},
        {"quest/event/stage/4", "id,charaId1,charaId2,charaId3\n2,0,6,0\n"},
        {"quest/event/stage/9", "id,charaId1,charaId2,charaId3\n1,6,0,0\n"},
        {"quest/main/talk/1007101",
         "id,sequence,meessage,animationId,isPartner,distance,showTime,uiEvent\n"
         "1,1,by hand,1,1,0,2.0,\n"},
    };
}

TEST(TalkTables, EveryTalkNumberOfAStagePartnerAndCardCharacterGetsOneUnlessWrittenByHand) {
    auto tables = World();
    Tools::AddPatternTalks(tables, PATTERN);
    const std::string header = "id,sequence,meessage,animationId,isPartner,distance,showTime,uiEvent\n";
    const std::string plain = header + "1,1,plain,1,1,0,2.0,jewel\n";
    const std::string synchro =
        header + "1,1,synchro,1,1,0,2.0,jewel\n2,2,synchro two,4,0,0,2.0,experience\n";
    // A talk number reads as one digit for the talk (1 plain, 2 synchro), three for the stage, one
    // for the slot and two for the card's character: 2007301 is the synchro talk of stage 7, slot
    // 3, character 1. Stage 7 thus has 2 talks x 2 slots x 2 characters = 8 tables. The partner's
    // own id is not part of the number. For events, typeId 1 leads to the story folder and 2 to
    // birthday.
    const std::map<std::string, std::string> expected = {
        {"quest/main/talk/1007101", tables.at("quest/main/talk/1007101")},
        {"quest/main/talk/1007103", plain},
        {"quest/main/talk/1007301", plain},
        {"quest/main/talk/1007303", plain},
        {"quest/main/talk/2007101", synchro},
        {"quest/main/talk/2007103", synchro},
        {"quest/main/talk/2007301", synchro},
        {"quest/main/talk/2007303", synchro},
        {"quest/daily/talk/1111101", plain},
        {"quest/daily/talk/1111103", plain},
        {"quest/daily/talk/2111101", synchro},
        {"quest/daily/talk/2111103", synchro},
        {"quest/event/talk/story/event4/1002201", plain},
        {"quest/event/talk/story/event4/1002203", plain},
        {"quest/event/talk/story/event4/2002201", synchro},
        {"quest/event/talk/story/event4/2002203", synchro},
        {"quest/event/talk/birthday/event9/1001101", plain},
        {"quest/event/talk/birthday/event9/1001103", plain},
        {"quest/event/talk/birthday/event9/2001101", synchro},
        {"quest/event/talk/birthday/event9/2001103", synchro},
    };
    // Only the talk tables are compared; the card, stage and event tables also live in the map and
    // would not match the list.
    std::map<std::string, std::string> talks;
    for (const auto& [key, text] : tables)
        if (key.find("/talk/") != std::string::npos) talks[key] = text;
    EXPECT_EQ(talks, expected);
}

TEST(TalkTables, GeneratedTablesConvertAsTheClientReadsThem) {
    auto tables = World();
    Tools::AddPatternTalks(tables, PATTERN);
    for (const char* key : {"quest/main/talk/2007303", "quest/daily/talk/1111101",
                            "quest/event/talk/birthday/event9/1001103"}) {
        SCOPED_TRACE(key);
        const auto* kind = Tools::FindMasterTableKind(key);
        // Must hold before the kind is used below; a key that belongs to no known table kind gives
        // null.
        ASSERT_NE(kind, nullptr);
        auto bytes = kind->convert(key, tables.at(key));
        ASSERT_TRUE(bytes.Ok()) << bytes.GetError().message;
        EXPECT_EQ(kind->load(key, bytes.Value()), "");
    }
}

TEST(TalkTables, AWorldWithoutCardsOrAPatternGainsNothing) {
    for (const auto& [name, pattern, drop] :
         {std::tuple<const char*, const char*, const char*>{"no pattern", "", ""},
          {"header only", "buff,id,sequence\n", ""},
          {"no cards", PATTERN, "card"}}) {
        SCOPED_TRACE(name);
        auto tables = World();
        // Only a case that names a table drops one; the others keep the whole World and vary the
        // pattern.
        if (*drop) tables.erase(drop);
        // Taken after the drop and before the call, so that any added or altered table shows up as
        // a difference.
        const auto before = tables;
        Tools::AddPatternTalks(tables, pattern);
        EXPECT_EQ(tables, before);
    }
}

}  // namespace
