/*
 * Shows one warrior and the challenger with the best score against him, with three teams of heroes
 * for both. SuperAwake collects the hero icons below six holders into rows_; Create then writes
 * names, servers, heads and side marks and passes matching id, star and grade lists to FillRow.
 * SuperAwake has to run before Create, since an empty row draws no heroes.
 */
#include "pvp/planewar/selection/WeiMianZhanXuanBaVSInfoPanel.h"

#include "hero/model/HeroVo.h"
#include "hero/view/HeroIcon.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/model/WeiMianZhanRoleVo.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/selection/WeiMianZhanVSBar.h"
#include "startup/config/StaticHeroPool.h"

namespace {
// Reads past the end give 0, so lists of unequal or short length are allowed: a missing id means
// an empty slot, a missing star or grade counts as 0.
int32_t At(const std::vector<int32_t>& list, size_t s) { return s < list.size() ? list[s] : 0; }

// Slot s takes entry s of the three parallel lists. With ids {7, 0} and stars {3}, slot 0 gets
// hero 7 with 3 stars and the later slots are emptied.
void FillRow(const WeiMianZhanXuanBaVSInfoPanel::Row& row, const std::vector<int32_t>& ids, const std::vector<int32_t>& stars,
             const std::vector<int32_t>& grades) {
    for (size_t s = 0; s < row.size() && s < 6; ++s) {
        HeroIcon* icon = row[s].Get();
        if (!icon) continue;
        const int32_t id = At(ids, s);
        if (id == 0) {
            // Passing null for an unused slot, rather than skipping it, keeps the hero of an
            // earlier Create from being left in place.
            icon->CreateHeroVo(nullptr);
            continue;
        }
        auto h = std::make_shared<HeroVo>();
        h->templateId = id;
        h->star = At(stars, s);
        h->pinjie = At(grades, s);
        // The lists carry id, star and grade but no level, so the heroes shown here get one fixed
        // level.
        h->level = 150;
        icon->CreateHeroVo(h);
    }
}
} // namespace

void WeiMianZhanXuanBaVSInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtJiFen", txtJiFen);
    v.Field("txtName1", txtName1);
    v.Field("txtName2", txtName2);
    v.Field("txtServer1", txtServer1);
    v.Field("txtServer2", txtServer2);
    v.Field("headIcon1", headIcon1);
    v.Field("headIcon2", headIcon2);
    v.Field("objTianQi1", objTianQi1);
    v.Field("objFeiLun1", objFeiLun1);
    v.Field("objTianQi2", objTianQi2);
    v.Field("objFeiLun2", objFeiLun2);
    v.Field("heros11", heros11);
    v.Field("heros12", heros12);
    v.Field("heros13", heros13);
    v.Field("heros21", heros21);
    v.Field("heros22", heros22);
    v.Field("heros23", heros23);
}

void WeiMianZhanXuanBaVSInfoPanel::SuperAwake() {
    BasePanel::SuperAwake();
    // The position in this array is the index into rows_ that Create relies on: 0 to 2 are the
    // warrior's teams, 3 to 5 the challenger's. Reordering it would swap teams on screen.
    const plat::Ref<plat::GameObject>* holders[] = {&heros11, &heros12, &heros13, &heros21, &heros22, &heros23};
    for (size_t r = 0; r < 6; ++r) {
        // Clearing first keeps a second run from appending the same icons twice.
        rows_[r].clear();
        plat::GameObject* holder = holders[r]->Get();
        if (!holder) continue;
        // Children without a HeroIcon are skipped, so slots count icons rather than children: if
        // child 0 is a plain picture, child 1 becomes slot 0.
        for (size_t c = 0; c < holder->childCount(); ++c)
            if (HeroIcon* icon = holder->GetChild(c)->GetComponent<HeroIcon>()) rows_[r].emplace_back(icon);
    }
}

void WeiMianZhanXuanBaVSInfoPanel::Create(std::shared_ptr<WeiMianZhanRoleVo> role) {
    roleVo = std::move(role);
    if (!roleVo) return;
    const WeiMianZhanRoleVo& r = *roleVo;
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    const bool tianQi = m && m->data.zhenying == 1;
    ScreenKit::Text(txtJiFen, "最佳积分：" + std::to_string(r.jifenZuiJia));
    ScreenKit::Show(objTianQi1, tianQi);
    // The marks are crosswise because the two players belong to opposite sides: for side 1 the
    // left gets TianQi and the right FeiLun, otherwise the reverse.
    ScreenKit::Show(objFeiLun2, tianQi);
    ScreenKit::Show(objFeiLun1, !tianQi);
    ScreenKit::Show(objTianQi2, !tianQi);
    ScreenKit::Text(txtName1, r.roleName);
    if (const StaticHeroVo* h = WeiMianZhanUi::Hero(r.tempelateId)) ScreenKit::HeroIcon(headIcon1, h->icon);
    ScreenKit::Text(txtServer1, "(" + WeiMianZhanVSBar::GetServerName(r.serverId) + ")");
    // An empty challenger name stands for no challenger yet; the head is hidden and placeholder
    // texts fill the name and server.
    if (r.roleNameZuiJia.empty()) {
        ScreenKit::Show(headIcon2, false);
        ScreenKit::Text(txtName2, "暂无数据");
        ScreenKit::Text(txtServer2, "(未知)");
    } else {
        // Undoes the hiding by an earlier Create whose role had no challenger.
        ScreenKit::Show(headIcon2, true);
        ScreenKit::Text(txtName2, r.roleNameZuiJia);
        if (const StaticHeroVo* h = WeiMianZhanUi::Hero(r.tempelateIdZuiJia)) ScreenKit::HeroIcon(headIcon2, h->icon);
        ScreenKit::Text(txtServer2, "(" + WeiMianZhanVSBar::GetServerName(r.serverIdZuiJia) + ")");
    }
    FillRow(rows_[0], r.dw1, r.dwx1, r.dwj1);
    FillRow(rows_[1], r.dw2, r.dwx2, r.dwj2);
    FillRow(rows_[2], r.dw3, r.dwx3, r.dwj3);
    // These rows are filled without a challenger too; empty lists then clear the icons.
    FillRow(rows_[3], r.dw1ZuiJia, r.dwx1ZuiJia, r.dwj1ZuiJia);
    FillRow(rows_[4], r.dw2ZuiJia, r.dwx2ZuiJia, r.dwj2ZuiJia);
    FillRow(rows_[5], r.dw3ZuiJia, r.dwx3ZuiJia, r.dwj3ZuiJia);
}
