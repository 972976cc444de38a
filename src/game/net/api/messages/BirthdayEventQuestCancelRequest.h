/*
 * Sends a quest cancel to the birthday event endpoint. The class replaces the path alone; the
 * post, the response and their handling come from QuestCancelRequest.
 */
#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/QuestCancelRequest.h"

namespace API {

class BirthdayEventQuestCancelRequest final : public QuestCancelRequest {
public:
    BirthdayEventQuestCancelRequest();
    ~BirthdayEventQuestCancelRequest() override;

    static constexpr std::string_view API_NAME = "quest/eventbirthday/cancel";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API
