#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Tools {

// A stored record's whole-number member; 0 when it is missing or holds anything else.
inline int IntOf(const nlohmann::ordered_json& record, const char* member) {
    auto it = record.find(member);
    return it != record.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// A stored record's text member; empty when it is missing or holds anything else.
inline std::string TextOf(const nlohmann::ordered_json& record, const char* member) {
    auto it = record.find(member);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace Tools
