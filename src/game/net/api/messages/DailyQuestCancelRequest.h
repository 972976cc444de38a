/*
 * Sends a quest cancel to the daily quest endpoint. The path alone is replaced; the post, response
 * and handling come from QuestCancelRequest.
 */
#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/QuestCancelRequest.h"

namespace API {

class DailyQuestCancelRequest final : public QuestCancelRequest {
public:
    DailyQuestCancelRequest();
    ~DailyQuestCancelRequest() override;

    static constexpr std::string_view API_NAME = "quest/daily/cancel";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API
