#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/Tween.h"

// The small decoration group panel: a back button and a button that folds the group in and out.
class JiaYuanZhuangBanGroup : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanZhuangBanGroup)

    void Fields(plat::FieldVisitor& v) override;
    void Init();
    void BtnClick(plat::GameObject* btn);
    void Hide() {}

    plat::Ref<plat::GameObject> btnBack, btnZhuangBan;
    plat::Ref<plat::Tween> ts;
    bool ifOpen = true;

protected:
    void Start() override;
};
