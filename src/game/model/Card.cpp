#include "model/Card.h"

Card& Card::Load(bool isUpdate) {
    if (isInit && !isUpdate) return *this;
    cardLockList = GetLockInfo();
    isInit = true;
    return *this;
}

std::vector<Zelvin::Game::EnumList::LockType> Card::GetLockInfo() const {
    using LockType = Zelvin::Game::EnumList::LockType;
    std::vector<LockType> reasons;
    for (LockType type : {LockType::SELF, LockType::DECK, LockType::QUEST})
        if (flagProtection & (1 << (static_cast<int>(type) - 1))) reasons.push_back(type);
    return reasons;
}
