/*
 * Shows a hero after awakening: skill, name, figure, and seven attributes each with its bonus
 * beside it. Create stores the template and the copy's index and draws through ShowResult, which
 * takes the descriptive part from the config tables and the numbers from the player's copy at
 * index. The bonus is worked out here for display by Bonus, and nothing is written back to the
 * copy. When the panel is destroyed it takes the awakening panel with it.
 */
#include "herocraft/awaken/JueXingResultPanel.h"

#include <cmath>

#include "core/DataPool.h"
#include "core/Tools.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hero/view/SpineHeroView.h"
#include "herocraft/artifact/ShenQiTables.h"
#include "herocraft/awaken/JueXingUi.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/panels/UIManager.h"

void JueXingResultPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnOk", btnOk);
    v.Field("tsHeroView", tsHeroView);
    v.Field("txtLiLiang", txtLiLiang);
    v.Field("txtZhiLi", txtZhiLi);
    v.Field("txtMinJie", txtMinJie);
    v.Field("txtRenXing", txtRenXing);
    v.Field("txtTiZhi", txtTiZhi);
    v.Field("txtKangBaoLv", txtKangBaoLv);
    v.Field("txtBaoJiLv", txtBaoJiLv);
    v.Field("txtLiLiang0", txtLiLiang0);
    v.Field("txtZhiLi0", txtZhiLi0);
    v.Field("txtMinJie0", txtMinJie0);
    v.Field("txtRenXing0", txtRenXing0);
    v.Field("txtTiZhi0", txtTiZhi0);
    v.Field("txtKangBaoLv0", txtKangBaoLv0);
    v.Field("txtBaoJiLv0", txtBaoJiLv0);
    v.Field("txtSkillName", txtSkillName);
    v.Field("skillIcon", skillIcon);
    v.Field("txtName", txtName);
    v.Field("txtSkillDesc", txtSkillDesc);
    v.Field("txtSkillType", txtSkillType);
}

void JueXingResultPanel::Start() {
    BasePanel::Start();
    if (plat::GameObject* go = btnOk.Get()) BindClick(go, "ClickCloseBg", &BasePanel::ClickCloseBg);
}

// The awakening panel is closed on destruction rather than in the button's handler, so it goes
// whichever way this panel was closed. Left open, it would open this result again on its next
// response, since the template is now awakened.
void JueXingResultPanel::OnDestroyed() {
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::JueXingPanel);
    BasePanel::OnDestroyed();
}

void JueXingResultPanel::Create(int32_t id, int32_t heroIndex) {
    templateId = id;
    index = heroIndex;
    ShowResult();
}

// The product is floored, not rounded: 15 percent of 250 is 37.5 and gives "+(37)", and 10 percent
// of a rate of 25 is 2.5 and gives "+(2%)". A negative product would move away from zero, as floor
// goes downwards.
std::string JueXingResultPanel::Bonus(int32_t addPercent, double value, bool rate) {
    const int64_t add = int64_t(std::floor(double(addPercent) / 100 * value));
    return "+(" + std::to_string(add) + (rate ? "%)" : ")");
}

void JueXingResultPanel::ShowResult() {
    const StaticDataPool* t = StaticDataPool::instance;
    staticHeroVo = ShenQiTables::Hero(templateId);
    staticJueXingVo = t && t->staticJueXingPool ? t->staticJueXingPool->GetStaticDataVo(templateId) : nullptr;
    // Without a row the widgets stay as they are. Past this point t is known not to be null, which
    // the skin lookup uses.
    if (!staticJueXingVo) return;
    if (const StaticSkillVo* skill = ShenQiTables::Skill(staticJueXingVo->skillId)) {
        ShenQiTables::SkillIcon(skillIcon, skill->icon);
        ScreenKit::Text(txtSkillName, skill->skillName);
        ScreenKit::Text(txtSkillDesc, ShenQiTables::SkillDesc(staticJueXingVo->skillId, 1));
    }
    const StaticPiFuVo* skin = t->staticPiFuPool ? t->staticPiFuPool->GetStaticDataVo(staticJueXingVo->skinId, staticJueXingVo->heroId) : nullptr;
    if (skin) {
        if (const StaticHeroVo* hero = ShenQiTables::Hero(skin->templateId)) ScreenKit::Text(txtName, hero->heroName);
        // The old figure is destroyed and the reference cleared before a new one is made, so a
        // second call does not leave two figures, and a failed creation leaves heroView empty
        // instead of pointing at the old one.
        if (SpineHeroView* v = heroView.Get()) v->Destroy();
        heroView = {};
        plat::GameObject* go = tsHeroView ? Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", tsHeroView.Get(), {0, 0, 0}, {1, 1, 1}) : nullptr;
        if (SpineHeroView* v = go ? go->GetComponent<SpineHeroView>() : nullptr) {
            v->Create(skin->templateId, -1, -1);
            v->ChangeRanderQ(2);
            heroView = plat::Ref<SpineHeroView>(v);
        }
    }
    const DataPool* p = DataPool::instance;
    // The numbers need the player's copy. If index no longer finds one, the attribute labels are
    // left alone while the skill, name and figure are still shown.
    if (const std::shared_ptr<HeroVo> copy = p && p->heroModel ? p->heroModel->GetHero(index) : nullptr) {
        const int32_t add = staticJueXingVo->addPercent;
        // Holds references to the panel's own labels, so a Line is meant to live only within this
        // call.
        struct Line {
            plat::Ref<plat::UILabel>& value;
            plat::Ref<plat::UILabel>& bonus;
            double v;
            bool rate;
        };
        // Each row pairs a value label with its bonus label, so a new attribute needs one more row
        // here. The last two are rates and get a percent sign in both labels.
        const Line lines[] = {{txtLiLiang, txtLiLiang0, double(copy->liliang), false},
                              {txtZhiLi, txtZhiLi0, double(copy->zhili), false},
                              {txtMinJie, txtMinJie0, double(copy->mingjie), false},
                              {txtRenXing, txtRenXing0, double(copy->renxing), false},
                              {txtTiZhi, txtTiZhi0, double(copy->tizi), false},
                              {txtKangBaoLv, txtKangBaoLv0, double(copy->crikang), true},
                              {txtBaoJiLv, txtBaoJiLv0, double(copy->cri), true}};
        for (const Line& l : lines) {
            // The value is floored for the text only, while Bonus works from the full number. A
            // rate of 12.5 with 40 percent shows 12% and +(5%); from the floored 12 the bonus
            // would come out as 4.
            ScreenKit::Text(l.value, std::to_string(int64_t(std::floor(l.v))) + (l.rate ? "%" : ""));
            ScreenKit::Text(l.bonus, Bonus(add, l.v, l.rate));
        }
    }
    // An unlisted type yields an empty label, and the text already in the widget is then kept.
    if (const std::string type = JueXingUi::SkillTypeLabel(staticJueXingVo->skillType); !type.empty())
        ScreenKit::Text(txtSkillType, type);
}
