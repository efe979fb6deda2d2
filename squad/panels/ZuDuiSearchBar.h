#pragma once
#include "platform/widgets/UILabel.h"
#include "squad/model/ZuDuiModel.h"
#include "ui/lists/EndlessScrollerBar.h"

// One squad of the search list: apply to it, or withdraw a pending application.
class ZuDuiSearchBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ZuDuiSearchBar)
    static constexpr const char* kTemplate = "UI/ZuDuiZhanPanel/ZuDuiSearchBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const std::any& data) override;
    void Click(plat::GameObject* btn);

    ZuDuiListVo listVo;
    plat::Ref<plat::UILabel> txtName, txtLeader, txtNum, txtDamage, txtLastDamage;
    plat::Ref<plat::GameObject> btnJoin, btnShenQingZhong;

private:
    void Applied(bool on);
};
