#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
}

// A short-lived label showing an amount of gold; it removes its object half a second after it
// starts. Templates and script patches create it.
class GetGold : public plat::Component {
public:
    PLAT_COMPONENT(GetGold)
    static constexpr float kLife = 0.5f;

    void Fields(plat::FieldVisitor& v) override;
    void Create(int gold);
    void DestroyMe(const EventParam& = {});

    plat::Ref<plat::UILabel> txtGold;

protected:
    void Start() override;
    void OnDestroyed() override;
};
