#pragma once

namespace Page::UserRegist {

// The registration page and its form body; called by the feature's registration only.
void RegisterUserRegistTemplates();

}  // namespace Page::UserRegist
