/*
 * Compile-time values only, held as static members, so reading them needs no instance.
 */
#pragma once

#include <array>
#include <string_view>

// Constants shared by pages.
struct PageConstList {
    static constexpr std::array<std::string_view, 3> FriendGiftLevel1Text{
        "はじめまして", "よろしくお願いします", "お元気ですか？"};
    static constexpr int LIMIT_CARD = 3;
    static constexpr int SPECIAL_IMG = 2;
};
