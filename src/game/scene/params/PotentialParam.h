/*
 * Shares one card with the page; the pointer is null until set.
 */
#pragma once

#include <memory>

#include "scene/ChangeSceneBaseParam.h"

class Card;

namespace SceneChangeParam {

class PotentialParam : public ChangeSceneBaseParam {
public:
    std::shared_ptr<Card> card;
};

}  // namespace SceneChangeParam
