#pragma once
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

// The forge page (page 5 of the bottom bar): the smelting list and the appraisal screen of its
// template, and the hint that an appraised piece is waiting.
class EquipRongLianPanel : public BasePanel {
public:
    PLAT_COMPONENT(EquipRongLianPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void UpdateTip(const EventParam& obj);

    plat::Ref<plat::GameObject> imgTip;
    plat::Ref<plat::GameObject> ShowRongLianGroup;
    plat::Ref<plat::GameObject> topPoint;
    plat::Ref<plat::GameObject> btmPoint;

protected:
    void OnDestroyed() override;

private:
    bool listening_ = false;
};
