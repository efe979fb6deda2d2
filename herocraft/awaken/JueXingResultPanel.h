#pragma once
#include <cstdint>
#include <string>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class SpineHeroView;
struct StaticHeroVo;
struct StaticJueXingVo;

// The awakened hero (308): its awakening skill, figure and the attribute bonus the awakening
// adds to the copy's attributes. Closing it closes the awakening panel below.
class JueXingResultPanel : public BasePanel {
public:
    PLAT_COMPONENT(JueXingResultPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;

    void Create(int32_t templateId, int32_t index);
    void ShowResult();
    // "+(" floor(addPercent / 100 x value) ")", "%)" for a rate.
    static std::string Bonus(int32_t addPercent, double value, bool rate);

    plat::Ref<plat::GameObject> btnOk, tsHeroView;
    plat::Ref<plat::UILabel> txtLiLiang, txtZhiLi, txtMinJie, txtRenXing, txtTiZhi, txtKangBaoLv, txtBaoJiLv;
    plat::Ref<plat::UILabel> txtLiLiang0, txtZhiLi0, txtMinJie0, txtRenXing0, txtTiZhi0, txtKangBaoLv0, txtBaoJiLv0;
    plat::Ref<plat::UILabel> txtSkillName, txtName, txtSkillDesc, txtSkillType;
    plat::Ref<plat::UITexture> skillIcon;
    int32_t templateId = 0;
    int32_t index = 0;
    const StaticJueXingVo* staticJueXingVo = nullptr;
    const StaticHeroVo* staticHeroVo = nullptr;
    plat::Ref<SpineHeroView> heroView;
};
