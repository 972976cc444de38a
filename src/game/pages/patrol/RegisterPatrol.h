#pragma once

namespace Page {

void RegisterPatrol();

}  // namespace Page
