#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/HeroEquipInfoArgs.h"

namespace plat {
class UILabel;
} // namespace plat
class EndlessScrollView;
class EquipVo;
class HeroVo;
class SelectGroup;
class SelfCheckBox;

// A hero's equipment overview (panel 352): the eight slots with their pieces and the worn sets
// on one page, the hero's fighting values on the other.
class HeroEquipInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroEquipInfoPanel)

    static constexpr const char* kPageKey = "HeroEquipInfo";
    // The per-account switch that stops the overview from opening by itself.
    static std::string AutoOpenKey();

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<HeroVo> heroVo);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const HeroEquipInfoArgs& record);
    void ChangePage(int i);
    void OnCheck(int id);
    void ShowView(const EventParam& = {});
    void ShowEquipView();
    void ShowSuitEquipView();
    void ShowQuicklyHeros();

    std::shared_ptr<HeroVo> nowHero;
    std::vector<std::shared_ptr<EquipVo>> equips;
    std::vector<std::shared_ptr<EquipVo>> useEquips;
    plat::Ref<EndlessScrollView> equipScrollView;
    plat::Ref<plat::GameObject> suitScrollView, btnLeave, objWuTaoZhuang, QuicklyGroup, EquScrollGroup;
    plat::Ref<SelfCheckBox> checkBox;
    plat::Ref<SelectGroup> radioGroup;
    plat::Ref<plat::UILabel> LabShiFaLv, LabKangBaoLv, LabBaoJiLv, LabLife, LabSpeed, LabPhysicAttack, LabMagicAttack,
        LabPhysicDefense, LabMagicDefense;
    std::vector<plat::Ref<plat::GameObject>> suitRows;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void Leave(plat::GameObject*);
    bool listening_ = false;
};
