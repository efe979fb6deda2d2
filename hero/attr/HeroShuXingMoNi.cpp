// The simulated-war fill lives apart: the enemy table's skill record and the hero record's skill
// entry share a name, so one file cannot see both.
#include "hero/attr/HeroShuXing.h"

#include <string>

#include "platform/widgets/UILabel.h"
#include "startup/config/StaticEnemyPool.h"

namespace {
void Set(plat::Ref<plat::UILabel>& label, const std::string& text) {
    if (plat::UILabel* l = label.Get()) l->SetText(text);
}
void Set(plat::Ref<plat::UILabel>& label, int64_t value) { Set(label, std::to_string(value)); }
void SetPercent(plat::Ref<plat::UILabel>& label, int64_t value) { Set(label, std::to_string(value) + "%"); }
} // namespace

void HeroShuXing::CreateMoNiStatic(const StaticEnemyVo& e) {
    Set(txtLiLiang, e.liliang);
    Set(txtMingJie, e.minjie);
    Set(txtZhiLi, e.zhili);
    Set(txtTiZi, e.tizhi);
    Set(txtRenXing, e.renxing);
    SetPercent(txtKangBao, e.kangbao);
    Set(txtShiFa, "100%");
    Set(txtShiFa2, "100%");
    SetPercent(txtCri, e.baoji);
    Set(txtHp, e.shengming);
    Set(txtAttack, e.wugong);
    Set(txtDefence, e.wufang);
    Set(txtSkillLevel, e.fagong);
    Set(txtSpeed, e.sudu);
    Set(txtSkillDefence, e.fafang);
}

