/*
 * Sends a quest progress report to the daily quest endpoint. The path alone is replaced; the post,
 * response and handling come from QuestProgressRequest.
 */
#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/QuestProgressRequest.h"

namespace API {

class DailyQuestProgressRequest final : public QuestProgressRequest {
public:
    DailyQuestProgressRequest();
    ~DailyQuestProgressRequest() override;

    static constexpr std::string_view API_NAME = "quest/daily/progress";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API
