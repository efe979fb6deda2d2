/*
 * Fills a two-sided panel from a battle record and runs its two drawers. Create and Start may come
 * in either order, and ShowView draws only once both have happened. A tap goes from OnClick to
 * Slide, which plays that side's tween, and the tween's end goes through Finish to swap which of
 * the side's two buttons takes taps. ChangeHero and ChangeDepth alter the panel afterwards without
 * redrawing it.
 */
#include "battle/replay/TiBuPanel.h"

#include "battle/record/BattleTypeDefine.h"
#include "hero/view/HeroStarComponent.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/widgets/BindTap.h"

namespace {

void Enable(plat::BoxCollider* box, bool on) {
    if (box) box->SetEnabled(on);
}

std::string AssetName(const AssetPtr& asset) { return asset ? asset->name : std::string(); }

// Fills by position: heroes beyond the last icon are not drawn, and icons beyond the last hero get
// the empty picture.
void FillRow(const std::vector<plat::Ref<plat::UITexture>>& icons, const std::vector<BattleHero>& heros) {
    StaticDataPool* tables = StaticDataPool::instance;
    for (size_t i = 0; i < icons.size(); ++i) {
        plat::UITexture* icon = icons[i].Get();
        if (!icon) continue;
        // Back to white first, because ChangeHero may have left the icon black.
        icon->SetColor({1, 1, 1, 1});
        if (i < heros.size()) {
            const StaticHeroVo* row =
                tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(heros[i].templeteId) : nullptr;
            icon->SetTexture(row ? AssetName(ResourceManager::GetHeroIcon(row->icon)) : std::string());
        } else {
            icon->SetTexture(AssetName(ResourceManager::GetPicRes(TiBuPanel::kEmptyIcon)));
        }
    }
}

void SetLabel(plat::UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace

void TiBuPanel::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("camp1qs", camp1qs);
    v.Field("camp1hs", camp1hs);
    v.Field("camp2qs", camp2qs);
    v.Field("camp2hs", camp2hs);
    v.Field("tw0", tw0);
    v.Field("tw1", tw1);
    v.Field("heroStar0", heroStar0);
    v.Field("heroStar1", heroStar1);
    v.Field("txtBuff1", txtBuff1);
    v.Field("txtBuff2", txtBuff2);
    v.Field("groupBuff0", groupBuff0);
    v.Field("groupBuff1", groupBuff1);
    v.Field("btnOpen0", btnOpen0);
    v.Field("btnClose0", btnClose0);
    v.Field("btnOpen1", btnOpen1);
    v.Field("btnClose1", btnClose1);
    v.Field("txtName0", txtName0);
    v.Field("txtName1", txtName1);
    v.Field("txtLevel1", txtLevel1);
    v.Field("txtLevel2", txtLevel2);
    v.Field("pn1", pn1);
    v.Field("pn2", pn2);
}

void TiBuPanel::Start() {
    // Must be set before ShowView, which returns at once while it is false.
    created = true;
    for (plat::GameObject* btn : {btnOpen0.Get(), btnClose0.Get(), btnOpen1.Get(), btnClose1.Get()}) {
        if (!btn) continue;
        BindTap(this, btn, "OnClick", &TiBuPanel::OnClick);
    }
    auto box = [](plat::GameObject* go) { return go ? go->GetComponent<plat::BoxCollider>() : nullptr; };
    // Kept so that sliding can switch a button's taps off while the button itself stays visible.
    boxOpen0 = box(btnOpen0.Get());
    boxOpen1 = box(btnOpen1.Get());
    boxClose0 = box(btnClose0.Get());
    boxClose1 = box(btnClose1.Get());
    ShowView();
    // Both drawers start closed, so only the open buttons take taps.
    Enable(boxOpen0.Get(), true);
    Enable(boxOpen1.Get(), true);
    Enable(boxClose0.Get(), false);
    Enable(boxClose1.Get(), false);
    for (plat::TweenPosition* tw : {tw0.Get(), tw1.Get()})
        if (tw) tw->ResetToBeginning();
}

void TiBuPanel::Create(std::shared_ptr<BattleModel> model) {
    PATCH_HOOK("TiBuPanel.Create", this);
    battleModel = std::move(model);
    // Does nothing if Start has not run yet; Start then draws the stored record.
    ShowView();
    // This battle type has no way into the drawers: the open buttons are hidden here, and OnClick
    // refuses them as well.
    if (battleModel && battleModel->battleType == BattleTypeDefine::ZHENYINGZHAN)
        for (plat::GameObject* btn : {btnOpen0.Get(), btnOpen1.Get()})
            if (btn) btn->SetActive(false);
}

void TiBuPanel::ShowView() {
    // Either half may be absent on the first call; the later of Start and Create gets past this.
    if (!created || !battleModel) return;
    const BattleRole& a = battleModel->attacker;
    const BattleRole& d = battleModel->defencer;
    SetLabel(txtName0.Get(), a.roleName);
    SetLabel(txtName1.Get(), d.roleName);
    // A buff of 15 reads "-15%"; below 1 the whole group is hidden and its label left alone.
    auto buff = [](const BattleRole& side, plat::GameObject* group, plat::UILabel* label) {
        const bool on = side.buff >= 1;
        if (group) group->SetActive(on);
        if (on) SetLabel(label, "-" + std::to_string(side.buff) + "%");
    };
    // The numbering differs by field: the attacker uses groupBuff0 and heroStar0 but txtBuff1 and
    // txtLevel1, the defender groupBuff1 and heroStar1 but txtBuff2 and txtLevel2.
    buff(a, groupBuff0.Get(), txtBuff1.Get());
    buff(d, groupBuff1.Get(), txtBuff2.Get());
    FillRow(camp1qs, a.qianpais);
    FillRow(camp1hs, a.houpais);
    FillRow(camp2qs, d.qianpais);
    FillRow(camp2hs, d.houpais);
    if (HeroStarComponent* star = heroStar0.Get()) star->Create(a.zhuanshen);
    SetLabel(txtLevel1.Get(), "lv." + std::to_string(a.level));
    if (HeroStarComponent* star = heroStar1.Get()) star->Create(d.zhuanshen);
    SetLabel(txtLevel2.Get(), "lv." + std::to_string(d.level));
    for (plat::TweenPosition* tw : {tw0.Get(), tw1.Get()})
        if (tw) {
            // Puts the drawer at its starting place and leaves the tween disabled, so nothing
            // slides until a tap.
            tw->ResetToBeginning();
            tw->Sample(0, false);
            tw->SetEnabled(false);
        }
}

void TiBuPanel::OnClick(plat::GameObject* go) {
    if (!go) return;
    // Buttons are told apart by object name, so renaming one in the scene breaks its tap.
    const std::string& name = go->name();
    const bool campWar = battleModel && battleModel->battleType == BattleTypeDefine::ZHENYINGZHAN;
    if (name == "btnOpen0" || name == "btnOpen1") {
        if (campWar) return;
        Slide(name == "btnOpen0" ? 0 : 1, true);
    } else if (name == "btnClose0" || name == "btnClose1") {
        Slide(name == "btnClose0" ? 0 : 1, false);
    }
}

void TiBuPanel::Slide(int side, bool open) {
    plat::TweenPosition* tw = (side == 0 ? tw0 : tw1).Get();
    // The tapped button stops taking taps while the drawer moves; Finish enables its opposite at
    // the end.
    Enable((side == 0 ? (open ? boxOpen0 : boxClose0) : (open ? boxOpen1 : boxClose1)).Get(), false);
    if (!tw) return;
    plat::Ref<TiBuPanel> self(this);
    // One tween serves both directions, so the handler is set anew for each slide with its own
    // side and direction. The Ref covers a panel gone before the tween ends.
    tw->SetOnFinished([self, side, open] {
        if (TiBuPanel* p = self.Get()) p->Finish(side, open);
    });
    if (open) {
        tw->PlayForward();
    } else {
        tw->Finish();
        tw->PlayReverse();
    }
}

void TiBuPanel::Finish(int side, bool opened) {
    if (side == 0) opened ? Open0() : Close0();
    else opened ? Open1() : Close1();
}

// Each of these four leaves exactly one of its side's two buttons taking taps: close after
// opening, open after closing.
void TiBuPanel::Open0() {
    Enable(boxClose0.Get(), true);
    Enable(boxOpen0.Get(), false);
}
void TiBuPanel::Open1() {
    Enable(boxClose1.Get(), true);
    Enable(boxOpen1.Get(), false);
}
void TiBuPanel::Close0() {
    Enable(boxClose0.Get(), false);
    Enable(boxOpen0.Get(), true);
}
void TiBuPanel::Close1() {
    Enable(boxClose1.Get(), false);
    Enable(boxOpen1.Get(), true);
}

void TiBuPanel::ChangeHero(const ChangeHeroLog& log) {
    if (!battleModel) return;
    // Camp 1 is the attacker and 2 the defender; other values are ignored.
    const BattleRole* side = log.camp == 1 ? &battleModel->attacker : log.camp == 2 ? &battleModel->defencer : nullptr;
    if (!side) return;
    const auto& front = log.camp == 1 ? camp1qs : camp2qs;
    const auto& back = log.camp == 1 ? camp1hs : camp2hs;
    auto tint = [&](const std::vector<BattleHero>& row, const std::vector<plat::Ref<plat::UITexture>>& icons) {
        for (size_t i = 0; i < row.size(); ++i)
            if (row[i].templeteId == log.templeteId) {
                // A hero found in the row counts as found even without an icon to tint, so the
                // back row is not searched then. Only the first hero with that id is tinted.
                if (i < icons.size())
                    if (plat::UITexture* t = icons[i].Get()) t->SetColor({0, 0, 0, 1});
                return true;
            }
        return false;
    };
    // The back row is tried only when the front row lacks the hero.
    if (!tint(side->qianpais, front)) tint(side->houpais, back);
}

void TiBuPanel::ChangeDepth(int depth) {
    plat::UIPanel* a = pn1.Get();
    // The first panel's depth decides for both: raising 5 by 10 gives 15, and further calls then
    // change nothing. Without pn1, pn2 is not moved either.
    if (!a || a->depth() > 9) return;
    a->SetDepth(a->depth() + depth);
    if (plat::UIPanel* b = pn2.Get()) b->SetDepth(b->depth() + depth);
}
