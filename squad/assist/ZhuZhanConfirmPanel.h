/*
 * Declares the panel that holds one pending placement, from the moment Create fills it until the
 * button is pressed.
 */
#pragma once
#include "platform/widgets/UILabel.h"
#include "squad/assist/ZhuZhanVo.h"
#include "ui/panels/BasePanel.h"

class HeroIcon;
struct StaticZhuZhanVo;

// Previews one hero's share in one slot and places it (333).
class ZhuZhanConfirmPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhuZhanConfirmPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(std::shared_ptr<HeroVo> heroVo, int32_t pos, const ZhuZhanVo& zhuzhanVo, const StaticZhuZhanVo* row);
    void BtnClick(plat::GameObject* btn);

    // Null until Create has been given a hero; BtnClick does nothing while it is null.
    std::shared_ptr<HeroVo> nowHero;
    int32_t pos = 1;
    ZhuZhanVo zhuzhanVo;
    // Borrowed from the config, not owned. It may be null.
    const StaticZhuZhanVo* staticZhuZhanVo = nullptr;
    plat::Ref<HeroIcon> heroIcon;
    plat::Ref<plat::UILabel> txtName, txtName1, txtAdd;
    plat::Ref<plat::GameObject> zhuanshu, feizhuanshu, btnOK;
};
