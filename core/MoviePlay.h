#pragma once
#include "platform/runtime/Component.h"

// The movie scene: the intro movie, then the main scene through the loading screen.
class MoviePlay : public plat::Component {
public:
    PLAT_COMPONENT(MoviePlay)

    static constexpr const char* kMovie = "Fmv.mp4";

protected:
    void Start() override;
};
