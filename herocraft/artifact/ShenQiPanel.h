#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "herocraft/artifact/ShenQiScreen.h"

struct StaticShenQiCostExpVo;
struct StaticSkillVo;

// One hero's activated artifact (1029): name, level, experience, skill, the four components,
// the bonus icons; the information and role-type popups, and for players who have
// reincarnated the one-click level-up. Redrawn on every pd 1095.
class ShenQiPanel : public ShenQiScreen {
public:
    PLAT_COMPONENT(ShenQiPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ClosePanel() override;

    void Create(int32_t id);
    using BasePanel::Show;
    void Show(const EventParam&);
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnInfo, btnType;
    plat::Ref<plat::UILabel> txtShenQiName;
    int32_t templateId = 0;

protected:
    const ShenQiVo* Shown() const override;

private:
    BusListeners listeners_;
};
