/*
 * Sends a quest progress report to the birthday event endpoint. The class replaces the path alone;
 * the post, the response and their handling come from QuestProgressRequest.
 */
#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/QuestProgressRequest.h"

namespace API {

class BirthdayEventQuestProgressRequest final : public QuestProgressRequest {
public:
    BirthdayEventQuestProgressRequest();
    ~BirthdayEventQuestProgressRequest() override;

    static constexpr std::string_view API_NAME = "quest/eventbirthday/progress";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API
