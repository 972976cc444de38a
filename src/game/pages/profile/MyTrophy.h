#pragma once

#include <string>

namespace Page::Profile {

// One title as the title page lists it.
struct MyTrophy {
    int mstId = 0;
    bool isGet = false;
    int type = 0;
    std::string name;
    std::string condition;
    bool isMainSelected = false;
    bool isSubSelected = false;
};

}  // namespace Page::Profile
