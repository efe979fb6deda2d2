#pragma once
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

// One of the entry screen's three run boxes: locked until that many runs are done, then
// claimable until the server lists it as claimed.
class KuangYeZhanChangBox : public plat::Component {
public:
    PLAT_COMPONENT(KuangYeZhanChangBox)

    enum class State { Locked, Claimable, Claimed };

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(int number);
    void ShowView();
    void BtnClick(plat::GameObject* = nullptr);
    State GetState() const;

    plat::Ref<plat::GameObject> lingQu, kelingqu, yilingQu;
    int time = 0;
    std::string drops;
};
