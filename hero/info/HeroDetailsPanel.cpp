// Reads the enemy table's rows: its skill record shares a name with the hero record's, so this
// file sees no hero record.
#include "hero/info/HeroDetailsPanel.h"

#include "core/Tools.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/attr/HeroShuXing.h"
#include "hero/attr/HeroTables.h"
#include "hero/info/HeroZhongZu.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticEnemyPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/HeroJuQingArgs.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// Fills one skill block. A reference that is not set is skipped, and when the icon does not
// resolve to a texture asset the widget gets the plain path under PicRes/skillIcon instead. The
// level affects nothing but the description.
void FillSkill(const StaticSkillVo& skill, int level, plat::Ref<plat::UILabel>& name, plat::Ref<plat::UITexture>& icon,
               plat::Ref<plat::UILabel>& desc) {
    if (plat::UILabel* l = name.Get()) l->SetText(skill.skillName);
    if (plat::UITexture* t = icon.Get()) {
        const AssetPtr a = ResourceManager::GetSkillIcon(skill.icon);
        t->SetTexture(a && a->kind == plat::AssetKind::Texture ? a->name : "PicRes/skillIcon/" + skill.icon);
    }
    if (plat::UILabel* l = desc.Get()) l->SetText(HeroAttrHooks::SkillDesc(skill, level, 0));
}

} // namespace

// Only the widget references are offered by name; the rows, showShuXing, ifJueXing and figureSkin
// are runtime state that Create and ShowView set.
void HeroDetailsPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("heroShuXing", heroShuXing);
    v.Field("shuxingContainer", shuxingContainer);
    v.Field("skillContainer", skillContainer);
    v.Field("skillShenQiContainer", skillShenQiContainer);
    v.Field("skillJueXingContainer", skillJueXingContainer);
    v.Field("skillIcon", skillIcon);
    v.Field("skillShenQiIcon", skillShenQiIcon);
    v.Field("skillJueXingIcon", skillJueXingIcon);
    v.Field("txtSkillName", txtSkillName);
    v.Field("txtSkillShenQiName", txtSkillShenQiName);
    v.Field("txtSkillJueXingName", txtSkillJueXingName);
    v.Field("txtDesc", txtDesc);
    v.Field("txtDescShenQi", txtDescShenQi);
    v.Field("txtDescJueXing", txtDescJueXing);
    v.Field("btnZhuanJi", btnZhuanJi);
    v.Field("heroViewParent", heroViewParent);
    v.Field("heroEftParent", heroEftParent);
    v.Field("xx", xx);
    v.Field("txtJie", txtJie);
    v.Field("txtLevel", txtLevel);
    v.Field("txtName", txtName);
    v.Field("imgColor", imgColor);
    v.Field("imgType", imgType);
}

void HeroDetailsPanel::Start() {
    BasePanel::Start();
    if (plat::GameObject* b = btnZhuanJi.Get()) BindClick(b, "BtnClick", &HeroDetailsPanel::BtnClick);
}

void HeroDetailsPanel::BtnClick(plat::GameObject* btn) {
    // The book is opened on this enemy's hero: left to itself it would show the hero screen's.
    if (!btn || btn != btnZhuanJi.Get()) return;
    if (staticHeroVo) ScreenKit::Open(HeroJuQingArgs{staticHeroVo});
    else ScreenKit::Open(PANEL_ID::HERO_JUQING_PANEL);
}

void HeroDetailsPanel::OnRecord(const HeroDetailsArgs& record) {
    Create(record.hero, record.showShuXing);
}

// Keeps pointers to the table rows without owning them, so the rows must outlive their use here. A
// null hero clears both pointers, and ShowView then returns at once, leaving the widgets as they
// were.
void HeroDetailsPanel::Create(const StaticEnemyVo* hero, bool show) {
    staticEnemyVo = hero;
    showShuXing = show;
    staticHeroVo = hero ? HeroTables::Hero(hero->heroId) : nullptr;
    ShowView();
}

void HeroDetailsPanel::ShowView() {
    if (!staticEnemyVo) return;
    const StaticEnemyVo& e = *staticEnemyVo;
    plat::GameObject* parent = heroViewParent.Get();
    // The old figure goes first, otherwise a second Create would put two figures under the same
    // parent.
    if (parent) Tools::ClearTransFormChild(parent);
    plat::GameObject* figure =
        parent ? Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", parent, {0, 0, 0}, {1, 1, 1}) : nullptr;

    // The row's flag counts only when the hero has an awakening row. A nonzero ifJueXing therefore
    // proves that jx is not null, which the skin here and the awakening skill further down rely on
    // when they dereference it.
    const StaticJueXingVo* jx = HeroTables::JueXing(e.heroId);
    ifJueXing = jx ? e.ifJueXing : 0;
    figureSkin = ifJueXing != 0 ? jx->skinId : 0;
    if (auto* view = figure ? figure->GetComponent<SpineHeroView>() : nullptr) {
        view->Create(e.heroId, -1, figureSkin);
        view->ChangeRanderQ(30);
    }

    // All stars are hidden first, so a repeated call leaves no extra ones on. With five star
    // objects, star 3 shows the first three and star 7 stops at five.
    for (auto& s : xx) ScreenKit::Show(s, false);
    for (int i = 0; i < e.star && i < int(xx.size()); ++i) ScreenKit::Show(xx[size_t(i)], true);
    if (plat::UILabel* l = txtLevel.Get()) l->SetText("Lv." + std::to_string(e.level));
    if (plat::UILabel* l = txtJie.Get()) l->SetText("+" + std::to_string(e.jie));

    if (staticHeroVo) ScreenKit::ColorLetter(imgColor, staticHeroVo->color);
    if (plat::UILabel* l = txtName.Get()) l->SetText(e.heroName);
    if (plat::GameObject* eft = heroEftParent.Get()) Tools::ClearTransFormChild(eft);
    ScreenKit::Show(imgColor, true);
    // An empty sprite name means there is no role picture to set, so the icon is left alone.
    // MakePixelPerfect follows SetSpriteName because it sizes the widget from the current sprite.
    if (staticHeroVo)
        if (plat::UISprite* s = imgType.Get(); s && !HeroZhongZu::RoleSprite(staticHeroVo->type).empty()) {
            s->SetSpriteName(HeroZhongZu::RoleSprite(staticHeroVo->type));
            s->MakePixelPerfect();
        }

    if (HeroShuXing* sheet = heroShuXing.Get()) sheet->CreateMoNiStatic(e);
    ScreenKit::Show(shuxingContainer, showShuXing);
    ScreenKit::Show(skillJueXingContainer, false);

    if (staticHeroVo && !staticHeroVo->skills.empty())
        if (const StaticSkillVo* skill = HeroTables::Skill(staticHeroVo->skills[0]))
            FillSkill(*skill, e.level, txtSkillName, skillIcon, txtDesc);
    // The artifact skill is described at a fixed level 10, while the signature and awakening
    // skills use the enemy's level.
    if (const StaticShenQiVo* sq = HeroTables::ShenQi(e.heroId)) {
        if (const StaticSkillVo* skill = HeroTables::Skill(sq->skillId))
            FillSkill(*skill, 10, txtSkillShenQiName, skillShenQiIcon, txtDescShenQi);
    } else {
        ScreenKit::Show(skillShenQiContainer, false);
    }
    // Any nonzero flag picks the awakened skin, but only the value 1 brings the awakening skill
    // and its container.
    if (ifJueXing == 1)
        if (const StaticSkillVo* skill = HeroTables::Skill(jx->skillId))
            FillSkill(*skill, e.level, txtSkillJueXingName, skillJueXingIcon, txtDescJueXing);
    ScreenKit::Show(skillJueXingContainer, ifJueXing == 1);

    // Stacks the visible blocks downwards from the attribute block's y, which is the start even
    // when that block is hidden. This has to come after the Show calls above, since hidden blocks
    // are passed over and take no room. Starting at y 100 with heights 200 and 150, the first
    // three visible blocks land at 100, -100 and -250. A block without a Widget is placed but adds
    // no height.
    plat::GameObject* first = shuxingContainer.Get();
    float y = first ? first->localPosition().y : 0;
    for (auto* c : {&shuxingContainer, &skillContainer, &skillShenQiContainer, &skillJueXingContainer}) {
        plat::GameObject* go = c->Get();
        if (!go || !go->activeSelf()) continue;
        go->SetLocalPosition({go->localPosition().x, y, 0});
        const auto* w = go->GetComponent<plat::Widget>();
        y -= w ? float(w->height()) : 0;
    }
}
