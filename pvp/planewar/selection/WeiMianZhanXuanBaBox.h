#pragma once
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

// One daily box of the selection board: claimable after n challenges of the day.
class WeiMianZhanXuanBaBox : public plat::Component {
public:
    PLAT_COMPONENT(WeiMianZhanXuanBaBox)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(int n);
    void BtnClick(plat::GameObject* btn);

    int time = 0;
    std::string drops;
    plat::Ref<plat::GameObject> lingQu, kelingqu, yilingQu;

private:
    enum class State { Locked, Claimable, Claimed };
    State Now() const;
    void Show();
};
