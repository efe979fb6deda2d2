#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class YuanZhengHeroSimpleCell;

// The damage report (285): the roster's health after this attempt and the one before, and which
// of the two the run keeps.
class YuanZhengDamageInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(YuanZhengDamageInfoPanel)
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    using BasePanel::Show;
    void Show(const EventParam&);
    void BtnClick(plat::GameObject* go);

    std::vector<plat::Ref<YuanZhengHeroSimpleCell>> herosNow, herosLast;
    plat::Ref<plat::GameObject> groupNow, groupLast, group1, imgChoose, imgChoosed, imgChoose0, imgChoosed0;

private:
    BusListeners listeners_;
};
