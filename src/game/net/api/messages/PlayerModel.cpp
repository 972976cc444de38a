#include "net/api/messages/PlayerModel.h"

#include <initializer_list>

#include "net/api/messages/ResponseBase.h"

namespace API::Model {

std::optional<Model::User> LocalData::User;
std::vector<::API::Gift> LocalData::Gift;
bool LocalData::showReviewPopup = false;
std::optional<Model::Url> LocalData::Url;
int LocalData::saveCount = 0;

void LocalData::Reset() {
    User.reset();
    Gift.clear();
    showReviewPopup = false;
    Url.reset();
    saveCount = 0;
}

void UpdateValue(Model::User& held, const Model::User& changes) {
    if (!held.is_object()) held = Engine::Json::object();
    if (!changes.is_object()) return;
    for (const auto& [key, value] : changes.items())
        held[key] = value;
}

namespace {

void StampRows(Model::User& user, const char* block, std::initializer_list<const char*> lists, int eventId) {
    if (!user.is_object()) return;
    auto found = user.find(block);
    if (found == user.end() || !found->is_object()) return;
    auto event = found->find("Event");
    if (event == found->end() || !event->is_object()) return;
    for (const char* list : lists) {
        auto rows = event->find(list);
        if (rows == event->end() || !rows->is_array()) continue;
        for (auto& row : *rows)
            if (row.is_object()) row["eventId"] = eventId;
    }
}

}  // namespace

void SetEventIdToEventQuest(Model::User& user, int eventId) {
    StampRows(user, "Quest", {"Stage", "Talk"}, eventId);
}

void SetEventIdToEventBattleData(Model::User& user, int eventId) {
    StampRows(user, "Battle", {"Raid", "Stage", "Reward"}, eventId);
}

}  // namespace API::Model
