#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

struct StaticBiaoQingVo;

// One place of a picker row: the emoji's effect and, while it is locked, the lock mark.
class BiaoQingCell : public plat::Component {
public:
    PLAT_COMPONENT(BiaoQingCell)
    static constexpr const char* kEffectFolder = "Effects/BiaoQing/";

    void Fields(plat::FieldVisitor& v) override;
    // `vo` none hides the place; `cb` receives the row (as `const StaticBiaoQingVo*`).
    void Create(const StaticBiaoQingVo* vo, CallBackFunctionWithObject cb);
    void BtnClick(plat::GameObject* goObj);
    // A locked emoji is only unlocked by the server; its click does nothing.
    void GoGet() {}

    plat::Ref<plat::GameObject> tsBiaoQing;
    plat::Ref<plat::GameObject> imgLock;
    const StaticBiaoQingVo* staticBiaoQingVo = nullptr;
    CallBackFunctionWithObject cb;

protected:
    void Start() override;

private:
    bool Locked() const;
    void Draw();
};
