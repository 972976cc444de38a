/*
 * Supplies the catalogue rows for the memory, story and character endpoints, in the form
 * CatalogueTest::RoundTrip reads: a typed post, its exact JSON text, the served answer and the
 * expected event stamping. Most answers carry just a User with a playerId, which is enough because
 * RoundTrip fills in the model's defaults on the expected side before it compares.
 */
#include "CatalogueTest.h"

namespace CatalogueTests {

// ComicView, MovieView and VoiceView share the VoicePost type, so their differing masterIds 476,
// 478 and 480 tell the requests apart. The posts of LoveStoryRead and CharaStoryRequest list
// storyId before charaId, and the expected text must keep that order.
std::vector<CatalogueRow> CatalogueRows6() {
    // EventProgress posts eventId 472 with Hook::None: event rows are still added to its User, and
    // the test fails if the client stamps them with 472. CharaRequest is the one row here whose
    // answer lacks a User, so it checks that an empty object is written back as an empty object.
    return {
        Row<::API::Memory::MemoryView>(Kind::Session, Zelvin::Networking::API::NullPost{}, false, R"({})",
                                       R"({"User":{"playerId":"p471"}})", Hook::None),
        Row<::API::Memory::EventProgress>(Kind::Session, ::API::Memory::EventProgressPost{.eventId = 472},
                                          false, R"({"eventId":472})", R"({"User":{"playerId":"p473"}})",
                                          Hook::None),
        Row<::API::Memory::CardView>(Kind::Session, ::API::Memory::CardPost{.charaId = 474}, false,
                                     R"({"charaId":474})", R"({"User":{"playerId":"p475"}})", Hook::None),
        Row<::API::Memory::ComicView>(Kind::Session, ::API::Memory::VoicePost{.masterId = 476}, false,
                                      R"({"masterId":476})", R"({"User":{"playerId":"p477"}})", Hook::None),
        Row<::API::Memory::MovieView>(Kind::Session, ::API::Memory::VoicePost{.masterId = 478}, false,
                                      R"({"masterId":478})", R"({"User":{"playerId":"p479"}})", Hook::None),
        Row<::API::Memory::VoiceView>(Kind::Session, ::API::Memory::VoicePost{.masterId = 480}, false,
                                      R"({"masterId":480})", R"({"User":{"playerId":"p481"}})", Hook::None),
        Row<::API::Memory::StoryView>(
            Kind::Session, ::API::Memory::StoryPost{.masterId = 482, .storyTypeId = 483}, false,
            R"({"masterId":482,"storyTypeId":483})", R"({"User":{"playerId":"p484"}})", Hook::None),
        Row<::API::StoryRead>(Kind::Session, ::API::StoryReadPost{.storyId = 485}, false,
                              R"({"storyId":485})", R"({"User":{"playerId":"p486"}})", Hook::None),
        Row<::API::CharaNominateRequest>(Kind::Session, ::API::CharaNominatePost{.charaId = 487}, false,
                                         R"({"charaId":487})", R"({"User":{"playerId":"p488"}})", Hook::None),
        Row<::API::LoveStoryRead>(Kind::Session, ::API::LoveStoryReadPost{.storyId = 489, .charaId = 490},
                                  false, R"({"storyId":489,"charaId":490})",
                                  R"({"User":{"playerId":"p491"}})", Hook::None),
        Row<::API::CharaStoryRequest>(Kind::Session, ::API::CharaStoryPost{.storyId = 492, .charaId = 493},
                                      false, R"({"storyId":492,"charaId":493})",
                                      R"({"User":{"playerId":"p494"}})", Hook::None),
        Row<::API::CharaRequest>(Kind::Session, Zelvin::Networking::API::NullPost{}, false, R"({})", R"({})",
                                 Hook::None),
        Row<::API::CharaQuestRequest>(Kind::Session, ::API::CharaQuestPost{.charaId = 495}, false,
                                      R"({"charaId":495})", R"({"User":{"playerId":"p496"}})", Hook::None),
    };
}

}  // namespace CatalogueTests
