#pragma once

#include <map>
#include <string>

class Card;

// The card texts several screens share. Answers outside the tables are the empty text or 0.
class CardStaticClass {
public:
    static const std::map<int, std::string>& attributeList();
    static const std::map<int, std::string>& rarityList();
    static const std::map<int, int>& rarityValue();
    // The rarity points of a card rarity; 0 outside 1 to 3.
    static int RarityValue(int rarity);

    static std::string GetRateString(int rate);
    static std::string SetPracticeSkillDiscriptionToInfo(Card& card);
};
