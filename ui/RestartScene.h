#pragma once
#include "ui/BaseScene.h"

// The scene a logout passes through: it holds nothing of the old session and goes straight
// back to the start scene for a new sign-in.
class RestartScene : public BaseScene {
public:
    PLAT_COMPONENT(RestartScene)

protected:
    void Start() override;
};
