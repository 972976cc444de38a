#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API::Memory {

struct StoryPost {
    int masterId = 0;
    int storyTypeId = 0;
};
ENGINE_JSON_RECORD_DECLARE(StoryPost)

class StoryResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(StoryResponse, ResponseBase)

// "memory/story/view": marks a story as viewed (story type 5 event, 2 love, 3 card).
class StoryView final : public Zelvin::Networking::API::JsonAPIRequest<StoryPost, StoryResponse> {
public:
    StoryView();
    ~StoryView() override;

    static constexpr std::string_view API_NAME = "memory/story/view";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API::Memory

CLIENT_ENDPOINT_EXTERN(::API::Memory::StoryView)
