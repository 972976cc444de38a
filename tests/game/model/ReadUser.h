#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "model/User.h"

namespace ModelTest {

// A User from JSON text that the test expects to read.
inline std::shared_ptr<User> Read(std::string_view text) {
    auto user = User::FromJson(text);
    EXPECT_TRUE(user.Ok()) << (user.Ok() ? "" : user.GetError().message);
    return user.Ok() ? user.Value() : std::make_shared<User>();
}

}  // namespace ModelTest
