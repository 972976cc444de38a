/*
 * Describes the chara/quest call, which posts one character id and gets an answer with no fields
 * beyond ResponseBase.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

// Kept apart from CharaNominatePost despite the same field, so either post can change without
// touching the other.
struct CharaQuestPost {
    int charaId = 0;
};
ENGINE_JSON_RECORD_DECLARE(CharaQuestPost)

class CharaQuestResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(CharaQuestResponse, ResponseBase)

// "chara/quest": no screen sends it.
class CharaQuestRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<CharaQuestPost, CharaQuestResponse> {
public:
    CharaQuestRequest();
    ~CharaQuestRequest() override;

    static constexpr std::string_view API_NAME = "chara/quest";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::CharaQuestRequest)
