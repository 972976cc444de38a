/*
 * Gives the header fixed or test-set player values through its read interface. Getters read the
 * public fields on each call, but assigning a field raises no event, so a test that wants
 * listeners told must fire the update event itself.
 */
#pragma once

#include <string>

#include "UI/Event.h"
#include "ui/header/HeaderPlayer.h"

namespace UiTest {

// A player record the header can read, with values a test sets.
class FakeHeaderPlayer : public Components::IHeaderPlayer {
public:
    int Level() const override { return level; }
    int experience() const override { return exp; }
    int TotalExp() const override { return 100; }
    int NextLevelExp() const override { return 200; }
    int TotalDiamond() const override { return diamond; }
    int story() const override { return tickets; }
    const std::string& actionRecoveryAt() const override { return apAt; }
    int actionStock() const override { return 0; }
    int MaxAction() const override { return 40; }
    const std::string& battleRecoveryAt() const override { return bpAt; }
    int battleStock() const override { return 0; }
    int MaxBattle() const override { return 5; }
    Engine::Event<>& UpdateDelegate() override { return updated; }

    int level = 12;
    // Lies midway between the fixed totals of 100 and 200 returned above.
    int exp = 150;
    int diamond = 300;
    int tickets = 4;
    std::string apAt = "2030-05-01 12:07:05";
    std::string bpAt = "2030-05-01 12:20:00";
    Engine::Event<> updated;
};

}  // namespace UiTest
