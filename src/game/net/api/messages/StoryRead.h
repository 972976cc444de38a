#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct StoryReadPost {
    int storyId = 0;
};
ENGINE_JSON_RECORD_DECLARE(StoryReadPost)

class StoryReadResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(StoryReadResponse, ResponseBase)

// "story/main/read": marks a main story as read.
class StoryRead final : public Zelvin::Networking::API::JsonAPIRequest<StoryReadPost, StoryReadResponse> {
public:
    StoryRead();
    ~StoryRead() override;

    static constexpr std::string_view API_NAME = "story/main/read";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::StoryRead)
