/*
 * Shows an opponent as a page of a scrolling list, with scores, the leading hero of up to three
 * teams and stage effects that depend on his position in the model's list. Create stores the role
 * and calls ShowView, which clears old effects and works out index; ShowLight reads that index, so
 * it has to come after. The owner of the list drives the animation through PlayAnim, FinishAnim
 * and ResetAnim. A tap on btnZuiJia opens the panel with the best score.
 */
#include "pvp/planewar/selection/WeiMianZhanXuanBaBar.h"

#include <cstdio>

#include "core/Tools.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/finals/WeiMianZhanZuiJiaPanel.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/selection/WeiMianZhanTeams.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/widgets/TweenController.h"

namespace {
constexpr int kHeroRenderQ = 10;
}

void WeiMianZhanXuanBaBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtName", txtName);
    v.Field("txtSelfJiFen", txtSelfJiFen);
    v.Field("txtZhenYingJiFen", txtZhenYingJiFen);
    v.Field("txtZhenYing", txtZhenYing);
    v.Field("imgLevel", imgLevel);
    v.Field("texHead", texHead);
    v.Field("heroTrans1", heroTrans1);
    v.Field("heroTrans2", heroTrans2);
    v.Field("heroTrans3", heroTrans3);
    v.Field("eftTrans", eftTrans);
    v.Field("eftTrans1", eftTrans1);
    v.Field("btnZuiJia", btnZuiJia);
    v.Field("tc", tc);
}

void WeiMianZhanXuanBaBar::Start() {
    EndlessScrollerBar::Start();
    if (plat::GameObject* b = btnZuiJia.Get())
        BindTap(this, b, "BtnClick", &WeiMianZhanXuanBaBar::BtnClick);
}

void WeiMianZhanXuanBaBar::Create(const std::any& data) {
    // The pointer form of any_cast gives null on another type instead of throwing; the data must
    // hold exactly this shared_ptr type.
    const auto* role = std::any_cast<std::shared_ptr<WeiMianZhanRoleVo>>(&data);
    roleVo = role ? *role : nullptr;
    ShowView();
}

std::string WeiMianZhanXuanBaBar::LevelSprite(int position) {
    char buf[24];
    // Positions count from 0 and sprites from 1, padded to two digits: 0 gives 01, 9 gives 10.
    std::snprintf(buf, sizeof buf, "img_%02d_leitai", position + 1);
    return buf;
}

std::string WeiMianZhanXuanBaBar::LightOf(int position) {
    static const char* const kLights[] = {"Light_01_02", "Light_01_02", "Light_03_04", "Light_03_04", "Light_05_06",
                                          "Light_05_06", "Light_07_08", "Light_07_08", "Light_09",    "Light_10"};
    // The range check keeps index -1, a role not found in the list, away from the table; the empty
    // result tells ShowLight to add no light.
    return position >= 0 && position <= 9 ? std::string(kEffects) + kLights[position] : std::string();
}

void WeiMianZhanXuanBaBar::ShowView() {
    // Clearing comes before the null check, so a bar that is given no role does not keep the
    // models of the last one.
    for (const auto* holder : {&eftTrans, &eftTrans1, &heroTrans1, &heroTrans2, &heroTrans3})
        if (plat::GameObject* h = holder->Get()) Tools::ClearTransFormChild(h);
    if (!roleVo) return;
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    ScreenKit::Text(txtName, roleVo->roleName);
    index = -1;
    int own = 0;
    // This compares pointers, not contents: the role must be the very object the model holds, or
    // index stays -1.
    if (m)
        for (size_t i = 0; i < m->data.roles.size(); ++i)
            if (m->data.roles[i] == roleVo) index = int(i);
    // Scores run parallel to the opponents by position. Where the score list is shorter, the stage
    // sprite is left alone and the score shows 0.
    if (m && index >= 0 && size_t(index) < m->data.jifens.size()) {
        if (plat::UISprite* s = imgLevel.Get()) s->SetSpriteName(LevelSprite(index));
        own = m->data.jifens[size_t(index)];
    }
    ScreenKit::Text(txtSelfJiFen, std::to_string(own));
    ScreenKit::Text(txtZhenYingJiFen, std::to_string(roleVo->jifenZuiJia));
    ScreenKit::Text(txtZhenYing, m && m->data.zhenying == 1 ? "天启最佳得分" : "费伦最佳得分");
    const std::vector<int32_t>* teams[] = {&roleVo->dw1, &roleVo->dw2, &roleVo->dw3};
    const plat::Ref<plat::GameObject>* holders[] = {&heroTrans1, &heroTrans2, &heroTrans3};
    // Just the first hero of a team is rendered; an empty team leaves its holder cleared.
    for (int k = 0; k < 3; ++k)
        if (!teams[k]->empty()) WeiMianZhanTeams::ShowHeroView(holders[k]->Get(), teams[k]->front(), kHeroRenderQ);
    if (const StaticHeroVo* h = WeiMianZhanUi::Hero(roleVo->tempelateId)) ScreenKit::HeroIcon(texHead, h->icon);
}

void WeiMianZhanXuanBaBar::ShowLight() {
    plat::GameObject* holder = eftTrans1.Get();
    if (!holder) return;
    // Emptying the holder first lets this be called again for the same page without stacking
    // effects.
    Tools::ClearTransFormChild(holder);
    Tools::CreateSceneObject("Effects/WeiMianZhan/Gem/" + std::to_string(index + 1), holder, {0, 89, 0}, {1, 1, 1});
    const std::string light = LightOf(index);
    if (!light.empty()) Tools::CreateSceneObject(light, holder, {0, 0, 0}, {1, 1, 1});
}

void WeiMianZhanXuanBaBar::PlayAnim() {
    if (TweenController* t = tc.Get()) t->PlayForward();
    if (plat::GameObject* holder = eftTrans.Get())
        Tools::CreateSceneObject(std::string(kEffects) + "01_WeiMianZhanXuanBa", holder, {0, 0, 0}, {1, 1, 1});
}

// Starts the same tween as PlayAnim but finishes it at once and leaves out the eftTrans effect, so
// a page rebuilt by a data refresh does not play its entrance again.
void WeiMianZhanXuanBaBar::FinishAnim() {
    if (TweenController* t = tc.Get()) {
        t->PlayForward();
        t->Finish();
    }
    ShowLight();
}

void WeiMianZhanXuanBaBar::ResetAnim() {
    if (TweenController* t = tc.Get()) t->ResetToBeginning();
}

void WeiMianZhanXuanBaBar::BtnClick(plat::GameObject* goObj) {
    EndlessScrollerBar::BtnClick(goObj);
    if (!goObj || goObj != btnZuiJia.Get() || !roleVo) return;
    // An empty name means nobody has set a best score yet, so a tip replaces the panel.
    if (roleVo->roleNameZuiJia.empty()) return ScreenKit::Tip("暂无最佳得分");
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::WeiMianZhanZuiJiaPanel);
    if (auto* best = go ? go->GetComponent<WeiMianZhanZuiJiaPanel>() : nullptr) best->Create(roleVo);
}
