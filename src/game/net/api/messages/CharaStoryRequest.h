/*
 * Describes a story/love/read call that posts a story id together with a character id and gets an
 * answer with no fields beyond ResponseBase.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct CharaStoryPost {
    int storyId = 0;
    int charaId = 0;
};
ENGINE_JSON_RECORD_DECLARE(CharaStoryPost)

class CharaStoryResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(CharaStoryResponse, ResponseBase)

// "story/love/read": the same endpoint as LoveStoryRead with its own records; no screen sends it.
class CharaStoryRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<CharaStoryPost, CharaStoryResponse> {
public:
    CharaStoryRequest();
    ~CharaStoryRequest() override;

    // A change of this path has to be made in LoveStoryRead too, as both name one endpoint.
    static constexpr std::string_view API_NAME = "story/love/read";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::CharaStoryRequest)
