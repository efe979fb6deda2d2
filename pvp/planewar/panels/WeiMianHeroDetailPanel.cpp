/*
 * Previews a catalogue hero at a chosen star and grade, with its model, attributes and up to three
 * skill blocks. Create stores the hero and the starting values, BtnClick moves them one step
 * within their limits, and both end in Show, which redraws the whole panel from static data.
 * Nothing here changes a hero the player owns. Show switches the optional skill blocks on or off
 * first and lays out the visible ones last.
 */
#include "pvp/planewar/panels/WeiMianHeroDetailPanel.h"

#include "battle/skilltext/SkillDefine.h"
#include "core/Tools.h"
#include "hero/attr/HeroShuXing.h"
#include "hero/view/SpineHeroView.h"
#include "ui/panels/args/HeroJuQingArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/UIPanel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/text/AITool.h"
#include "ui/widgets/UITool.h"

namespace {

// Gives null both when the static data is not loaded and when the id has no row.
const StaticSkillVo* Skill(int32_t id) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticSkillPool ? t->staticSkillPool->GetStaticDataVo(id) : nullptr;
}

// A missing skill row leaves the block as it was.
void ShowSkill(int32_t id, int level, const plat::Ref<plat::UITexture>& icon, const plat::Ref<plat::UILabel>& name,
               const plat::Ref<plat::UILabel>& desc) {
    const StaticSkillVo* s = Skill(id);
    if (!s) return;
    ScreenKit::Text(name, s->skillName);
    if (plat::UITexture* t = icon.Get()) t->SetTexture(ScreenKit::TextureName(ResourceManager::GetSkillIcon(s->icon)));
    // `level` only affects the description; name and icon are the same at every level.
    ScreenKit::Text(desc, SkillDefine::GetSkillDesc(*s, level, 0));
}

} // namespace

void WeiMianHeroDetailPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnMinusStar", btnMinusStar);
    v.Field("btnAddStar", btnAddStar);
    v.Field("btnMinusJie", btnMinusJie);
    v.Field("btnAddJie", btnAddJie);
    v.Field("btnZhuanJi", btnZhuanJi);
    v.Field("container", container);
    v.Field("shuxingContainer", shuxingContainer);
    v.Field("skillContainer", skillContainer);
    v.Field("skillShenQiContainer", skillShenQiContainer);
    v.Field("skillJueXingContainer", skillJueXingContainer);
    v.Field("shuxing", shuxing);
    v.Field("skillIcon", skillIcon);
    v.Field("txtSkillName", txtSkillName);
    v.Field("txtDesc", txtDesc);
    v.Field("skillShenQiIcon", skillShenQiIcon);
    v.Field("txtSkillShenQiName", txtSkillShenQiName);
    v.Field("txtDescShenQi", txtDescShenQi);
    v.Field("skillJueXingIcon", skillJueXingIcon);
    v.Field("txtSkillJueXingName", txtSkillJueXingName);
    v.Field("txtDescJueXing", txtDescJueXing);
    v.Field("heroViewParent", heroViewParent);
    v.Field("heroEftParent", heroEftParent);
    v.Field("widgetStar", widgetStar);
    v.Field("xx", xx);
    v.Field("txtJie", txtJie);
    v.Field("txtName", txtName);
    v.Field("imgColor", imgColor);
    v.Field("imgType", imgType);
}

void WeiMianHeroDetailPanel::Start() {
    BasePanel::Start();
    // All five buttons share one handler, which tells them apart by comparing object pointers.
    for (plat::GameObject* b : {btnMinusStar.Get(), btnAddStar.Get(), btnMinusJie.Get(), btnAddJie.Get(), btnZhuanJi.Get()})
        BindClick(b, "BtnClick", &WeiMianHeroDetailPanel::BtnClick);
}

void WeiMianHeroDetailPanel::Create(const StaticHeroVo* hero, int star, int jie) {
    staticHeroVo = hero;
    // A star of -1 stands for the hero's own base star, as the list cell passes it; other values
    // are taken as given, without a range check. With a null hero, Show returns at once and the
    // panel keeps what it last drew.
    nowStar = hero && star == -1 ? hero->star : star;
    nowJie = jie;
    Show(nowStar, nowJie);
}

void WeiMianHeroDetailPanel::BtnClick(plat::GameObject* btn) {
    const StaticHeroVo* h = staticHeroVo;
    if (!btn || !h) return;
    if (btn == btnZhuanJi.Get()) {
        ScreenKit::Open(HeroJuQingArgs{h});
        return;
    }
    // Star stays between the hero's base star and kMaxStar, grade between 0 and kMaxJie. A button
    // at its limit fails its own test, matches no other button and ends in the return, so nothing
    // is redrawn. For a hero with base star 5, minus at 5 does nothing, while at 6 it goes back to
    // 5.
    if (btn == btnMinusStar.Get() && nowStar > h->star) --nowStar;
    else if (btn == btnAddStar.Get() && nowStar <= kMaxStar - 1) ++nowStar;
    else if (btn == btnMinusJie.Get() && nowJie >= 1) --nowJie;
    else if (btn == btnAddJie.Get() && nowJie <= kMaxJie - 1) ++nowJie;
    else return;
    Show(nowStar, nowJie);
}

void WeiMianHeroDetailPanel::Show(int star, int jie) {
    const StaticHeroVo* h = staticHeroVo;
    if (!h) return;
    // Each button is greyed at exactly the value where BtnClick stops accepting it, so the two
    // sets of limits have to be changed together.
    AITool::SetImgGrey(btnMinusStar.Get(), star == h->star);
    AITool::SetImgGrey(btnAddStar.Get(), star == kMaxStar);
    AITool::SetImgGrey(btnMinusJie.Get(), jie == 0);
    AITool::SetImgGrey(btnAddJie.Get(), jie == kMaxJie);
    const StaticDataPool* t = StaticDataPool::instance;
    // This row feeds two places: the skin of the model just below and the third skill block
    // further down. Without it the model gets a null skin and that block is hidden.
    const StaticJueXingVo* jx = t && t->staticJueXingPool ? t->staticJueXingPool->GetStaticDataVo(h->templeteId) : nullptr;
    if (plat::GameObject* parent = heroViewParent.Get()) {
        // Show runs again on every accepted tap, so the former model is removed first; otherwise
        // the views would pile up under the parent.
        Tools::ClearTransFormChild(parent);
        const StaticPiFuVo* skin = jx && t->staticPiFuPool ? t->staticPiFuPool->GetStaticDataVo(jx->skinId, h->templeteId) : nullptr;
        plat::GameObject* go = Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", parent, {0, 0, 0}, {1, 1, 1});
        if (auto* view = go ? go->GetComponent<SpineHeroView>() : nullptr) {
            view->Create(*h, skin);
            view->ChangeRanderQ(30);
        }
    }
    std::vector<plat::Widget*> stars;
    for (size_t i = 0; i < xx.size(); ++i)
        if (plat::Widget* w = xx[i].Get()) {
            // With `star` at 3, icons 0 to 2 are on and the others off. A star above the number of
            // icons simply lights them all.
            w->gameObject()->SetActive(int(i) < star);
            if (int(i) < star) stars.push_back(w);
        }
    // Only the lit icons are passed on, so the row is centred on what is visible and not on the
    // full set.
    UITool::SetWidgetCenter(widgetStar.Get(), stars, true, 0);
    ScreenKit::Text(txtJie, "+" + std::to_string(jie));
    ScreenKit::ColorLetter(imgColor, h->color);
    ScreenKit::Show(imgColor, true);
    ScreenKit::Text(txtName, h->heroName);
    if (plat::GameObject* eft = heroEftParent.Get()) Tools::ClearTransFormChild(eft);
    static const char* kTypes[] = {"quan", "gongji", "fuzhu", "fangyu"};
    // `type` indexes kTypes, so the range test guards the array; a type outside 0 to 3 leaves the
    // sprite unchanged.
    if (plat::UISprite* s = imgType.Get(); s && h->type >= 0 && h->type <= 3) s->SetSpriteName(kTypes[h->type]);
    if (HeroShuXing* attrs = shuxing.Get()) attrs->CreateWeiMianZhan(*h, star, jie, kLevel);
    // Only the first skill is shown, and a hero without skills leaves this block as it was, since
    // it is not hidden like the two below.
    if (!h->skills.empty()) ShowSkill(h->skills.front(), kLevel, skillIcon, txtSkillName, txtDesc);
    const StaticShenQiVo* sq = t && t->staticShenQiPool ? t->staticShenQiPool->GetStaticDataVo(h->templeteId) : nullptr;
    ScreenKit::Show(skillShenQiContainer, sq != nullptr);
    // This block takes its text at kShenQiLevel, unlike the other two, which use kLevel.
    if (sq) ShowSkill(sq->skillId, kShenQiLevel, skillShenQiIcon, txtSkillShenQiName, txtDescShenQi);
    ScreenKit::Show(skillJueXingContainer, jx != nullptr);
    if (jx) ShowSkill(jx->skillId, kLevel, skillJueXingIcon, txtSkillJueXingName, txtDescJueXing);
    std::vector<plat::Widget*> blocks;
    // Has to come after the Show calls above, because it picks the blocks by their active flag. A
    // hidden block is left out and so leaves no gap: without a ShenQi row, the JueXing block
    // follows the first skill directly.
    for (plat::Widget* w : {shuxingContainer.Get(), skillContainer.Get(), skillShenQiContainer.Get(), skillJueXingContainer.Get()})
        if (w && w->gameObject()->activeSelf()) blocks.push_back(w);
    UITool::SetWidgetTop(container.Get(), blocks, 0);
}
