#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/widgets/UITexture.h"

#include <string>

// One picture moving in a straight line in equal fixed steps, then calling back and removing
// itself `waitTime` after it arrives.
class FlyEffect : public plat::Component {
public:
    PLAT_COMPONENT(FlyEffect)

    void Fields(plat::FieldVisitor& v) override;
    void FixedUpdate() override;

    void Create(const std::string& texture, float flyDuration, plat::Vec3 fromWorld, plat::Vec3 toWorld,
                CallBackFunctionWithObject callback, const EventParam& arg);

    plat::Ref<plat::UITexture> tex;
    float waitTime = 0.1f;
    plat::Vec3 from{};
    plat::Vec3 delta{};
    float duration = 0;
    double startTime = 0;
    CallBackFunctionWithObject cb;
    EventParam param;
    bool start = false;

private:
    plat::Vec3 to_{};
};
