/*
 * Describes the eventstory/ranking call and the records its answer is built from: an optional
 * Ranking holds EventPoint rows, and a row may hold a user. The structs are declared innermost
 * first, since std::optional needs a complete type.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API::Event {

struct EventStoryRankingUser {
    int userId = 0;
    std::string playerId;
    int total = 0;
    std::string nickName;
    std::string firstName;
    std::string lastName;
    std::string introduction;
    int trophyId1 = 0;
    int trophyId2 = 0;
    int levelId = 0;
    int cardId = 0;
    int cardTalent = 0;
    std::string loginAt;
    std::string createdAt;
    std::string updatedAt;
    std::string deletedAt;
};
ENGINE_JSON_RECORD_DECLARE(EventStoryRankingUser)

struct EventPoint {
    int id = 0;
    int score = 0;
    int rank = 0;
    // Empty for a row without a user, so test it before reading a name or card.
    std::optional<::API::Event::EventStoryRankingUser> user;
};
ENGINE_JSON_RECORD_DECLARE(EventPoint)

struct Ranking {
    // The element type is fully qualified because the member has the same name as the type.
    std::vector<::API::Event::EventPoint> EventPoint;
};
ENGINE_JSON_RECORD_DECLARE(Ranking)

struct EventStoryRankingPost {
    int eventId = 0;
    std::string type;
    int page = 0;
    bool myRank = false;
};
ENGINE_JSON_RECORD_DECLARE(EventStoryRankingPost)

class EventStoryRankingResponse : public ResponseBase {
public:
    // Optional, so an answer without a ranking can be told from one with zero rows.
    std::optional<::API::Event::Ranking> Ranking;
};
ENGINE_JSON_RECORD_DERIVED(EventStoryRankingResponse, ResponseBase, Ranking)

// "eventstory/ranking": a page of the event ranking; `myRank` asks for the page around the player's own rank.
class EventStoryRankingRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<EventStoryRankingPost, EventStoryRankingResponse> {
public:
    EventStoryRankingRequest();
    ~EventStoryRankingRequest() override;

    static constexpr std::string_view API_NAME = "eventstory/ranking";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API::Event

CLIENT_ENDPOINT_EXTERN(::API::Event::EventStoryRankingRequest)
