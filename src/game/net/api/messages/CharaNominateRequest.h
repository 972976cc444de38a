/*
 * Describes the chara/nominate call, which posts one character id and gets an answer with no
 * fields beyond ResponseBase.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

// Starts at character 0, so the sender sets the id first. CharaQuestPost has the same shape but is
// a separate record.
struct CharaNominatePost {
    int charaId = 0;
};
ENGINE_JSON_RECORD_DECLARE(CharaNominatePost)

class CharaNominateResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(CharaNominateResponse, ResponseBase)

// "chara/nominate": nominates a character.
class CharaNominateRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<CharaNominatePost, CharaNominateResponse> {
public:
    CharaNominateRequest();
    ~CharaNominateRequest() override;

    static constexpr std::string_view API_NAME = "chara/nominate";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::CharaNominateRequest)
