/*
 * Passes a ticket id to the page, zero until set.
 */
#pragma once

#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class TicketExchangeParam : public ChangeSceneBaseParam {
public:
    int ticketId = 0;
};

}  // namespace SceneChangeParam
