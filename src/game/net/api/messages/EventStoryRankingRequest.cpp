/*
 * Instantiates the eventstory/ranking endpoint and registers its nested records for JSON, from the
 * user up through the score rows to the ranking. A member added to one of these structs has to be
 * added to its list here.
 */
#include "net/api/messages/EventStoryRankingRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Event::EventStoryRankingRequest)

namespace API::Event {

ENGINE_JSON_RECORD_DEFINE(EventStoryRankingUser, userId, playerId, total, nickName, firstName, lastName,
                          introduction, trophyId1, trophyId2, levelId, cardId, cardTalent, loginAt, createdAt,
                          updatedAt, deletedAt)
ENGINE_JSON_RECORD_DEFINE(EventPoint, id, score, rank, user)
ENGINE_JSON_RECORD_DEFINE(Ranking, EventPoint)
ENGINE_JSON_RECORD_DEFINE(EventStoryRankingPost, eventId, type, page, myRank)

}  // namespace API::Event

API::Event::EventStoryRankingRequest::EventStoryRankingRequest() = default;
API::Event::EventStoryRankingRequest::~EventStoryRankingRequest() = default;
