/*
 * Draws the paradise screen and turns its taps into requests. Start subscribes to the paradise
 * message and the picker's choice, draws the fixed part once and then the grid. ShowView rebuilds
 * the whole grid from LeYuanModel, so a request changes nothing in it until ShowView runs again.
 * SelectHero leaves nowUpIndex and pendingIn_ behind to carry an entry across that wait; ShowView
 * compares them with the new list, then tips, scrolls and plays the effects.
 */
#include "herocraft/paradise/LeYuanPanel.h"

#include <cstdio>
#include <memory>
#include <string>

#include "core/DataPool.h"
#include "platform/runtime/Log.h"
#include "core/GameEventTypeDefine.h"
#include "core/RoleVo.h"
#include "core/Tools.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/SpineHeroView.h"
#include "ui/panels/args/HeroShuXingInfoArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/paradise/LeYuanBar.h"
#include "herocraft/paradise/LeYuanCell.h"
#include "herocraft/paradise/LeYuanModel.h"
#include "herocraft/paradise/LeYuanPacket.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticLeYuanPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

int32_t LeYuanPanel::nowUpIndex = 0;
int32_t LeYuanPanel::pendingOut = 0;

namespace {
const StaticDataPool* Tables() { return StaticDataPool::instance; }

// %g drops trailing zeros: 30 becomes "+30" and 12.5 becomes "+12.5".
std::string AddText(float add) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "+%g", double(add));
    return buf;
}
} // namespace

void LeYuanPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtName", txtName);
    v.Field("txtAdd", txtAdd);
    v.Field("tsHero", tsHero);
    v.Field("tsEffect", tsEffect);
    v.Field("btnShuXing", btnShuXing);
    v.Field("btnAdd", btnAdd);
    v.Field("btnRule", btnRule);
    v.Field("scroller", scroller);
}

void LeYuanPanel::Start() {
    BasePanel::Start();
    listeners_.Add(LeYuanModel::kPd, RefCallback(this, &LeYuanPanel::ShowView));
    listeners_.Add(GameEventTypeDefine::NormalSelectHero, RefCallback(this, &LeYuanPanel::SelectHero));
    for (const auto* b : {&btnShuXing, &btnAdd, &btnRule})
        if (plat::GameObject* go = b->Get()) BindClick(go, "BtnClick", &LeYuanPanel::BtnClick);
    // Both are static and outlive a closed panel. They are cleared before the first ShowView, or a
    // leftover index would play the entry effects on a plain opening.
    nowUpIndex = 0;
    pendingOut = 0;
    ShowStatic();
    ShowView();
}

void LeYuanPanel::OnDestroyed() {
    // The listeners go before the base teardown, so no event reaches a panel half taken down.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

// Counts table rows, not owned heroes. Without the table the result is 0, and an empty paradise
// then shows the more-to-come mark alone.
int32_t LeYuanPanel::FemaleCount() {
    const StaticDataPool* t = Tables();
    if (!t || !t->staticHeroPool) return 0;
    int32_t n = 0;
    for (const StaticHeroVo& r : t->staticHeroPool->datapool)
        if (r.tjg == 1 && r.gender == 1 && r.color >= 6) ++n;
    return n;
}

void LeYuanPanel::OpenPicker() {
    // The context is written before the picker opens, because the picker's list and cards choose
    // their filter and marks by it.
    if (DataPool* pool = DataPool::instance; pool && pool->uiData)
        pool->uiData->nowSelectNormalHeroPanel = ToInt(PANEL_ID::LeYuanPanel);
    ScreenKit::Open(PANEL_ID::NormalSelectHeroPanel);
}

// Runs once, from Start, as each call creates another hero view under tsHero. Without a main role
// the name is still written and the figure is left out.
void LeYuanPanel::ShowStatic() {
    const DataPool* pool = DataPool::instance;
    ScreenKit::Text(txtName, pool ? pool->roleVo.roleName : std::string());
    std::shared_ptr<HeroVo> role = pool && pool->heroModel ? pool->heroModel->GetMainRole() : nullptr;
    if (!role || !tsHero) return;
    plat::GameObject* go = Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", tsHero.Get(), {0, 0, 0}, {1, 1, 1});
    if (SpineHeroView* v = go ? go->GetComponent<SpineHeroView>() : nullptr) {
        v->Create(role->templateId, -1, role->pifuId);
        v->ChangeRanderQ(2);
    }
}

void LeYuanPanel::ShowView(const EventParam&) {
    const LeYuanModel* m = LeYuanModel::Current();
    // Without a model the grid is drawn as if nobody were inside. The conditional yields a
    // temporary vector, which the reference keeps alive until the method returns.
    const auto& heros = m ? m->heros : std::vector<std::shared_ptr<HeroVo>>{};
    // The answer that settles the last request tells it in or out.
    if (pendingIn_ != 0 && m && m->HasIndex(pendingIn_)) {
        ScreenKit::Tip("进入成功");
        pendingIn_ = 0;
    }
    // An exit is confirmed by her absence from the list, so it needs a model to ask; 0 means that
    // no request is waiting.
    if (pendingOut != 0 && m && !m->HasIndex(pendingOut)) {
        ScreenKit::Tip("离开成功");
        pendingOut = 0;
    }
    femaleCount = FemaleCount();
    add = 0;
    int target = -1;
    const StaticDataPool* t = Tables();
    std::vector<LeYuanBar::Row> grid;
    const int32_t count = int32_t(heros.size());
    // Partners come first, then free places, then the mark at position femaleCount. With 2 inside
    // and 7 possible, entries 0 and 1 are partners, 2 to 6 are free and 7 is the mark, in three
    // rows; the ninth entry keeps its default. If the partners reach past position femaleCount,
    // there is no mark.
    for (int32_t i = 0; i < count || i < femaleCount + 1; ++i) {
        if (i % 3 == 0) grid.emplace_back();
        LeYuanBar::Entry& e = grid.back()[i % 3];
        if (i < count) {
            e = {heros[i], LeYuanCell::PLACE};
            const StaticLeYuanVo* bonus = t && t->staticLeYuanPool ? t->staticLeYuanPool->GetStaticDataVo(heros[i]->pinjie) : nullptr;
            // A rank without a bonus row is logged and adds nothing, but the partner keeps her
            // place.
            if (bonus) add += bonus->add;
            else plat::Log::Error("LeYuanPanel: no bonus row for rank " + std::to_string(heros[i]->pinjie));
            if (heros[i]->index == nowUpIndex) target = i / 3;
        } else {
            e = {nullptr, i == femaleCount ? LeYuanCell::QIDAI : LeYuanCell::PLACE};
        }
    }
    rows = int32_t(grid.size());
    ScreenKit::Text(txtAdd, AddText(add));
    if (EndlessScrollView* list = scroller.Get()) {
        // Remove and the refill below rebuild the rows, so the scroll offset is saved here and put
        // back afterwards.
        const plat::Vec2 kept = list->panel ? list->panel->clipOffset() : plat::Vec2{};
        list->Remove();
        for (const LeYuanBar::Row& r : grid) list->AddChild(LeYuanBar::kTemplate, std::any(r));
        list->MoveToOffset(kept);
        // The list jumps only if no bar holds the new partner's cell at the restored offset. A
        // partner at position 7 gives target row 2.
        if (target >= 0) {
            bool shown = false;
            for (int r = 0; r < rows && !shown; ++r)
                if (auto* bar = dynamic_cast<LeYuanBar*>(list->GetBar(r))) shown = bar->CellOf(nowUpIndex) != nullptr;
            if (!shown) list->MoveToIndex(target);
        }
    }
    // PlayEffects finds the cell by nowUpIndex, so the reset has to come after it; without the
    // reset the next redraw would repeat the effects.
    if (nowUpIndex > 0) PlayEffects();
    nowUpIndex = 0;
}

void LeYuanPanel::PlayEffects() {
    plat::GameObject* holder = tsEffect.Get();
    if (!holder) return;
    ScreenKit::PlayEffect(holder, "Effects/LeYuan/leyuan_aixin", 1.5f);
    EndlessScrollView* list = scroller.Get();
    for (int r = 0; list && r < rows; ++r) {
        auto* bar = dynamic_cast<LeYuanBar*>(list->GetBar(r));
        LeYuanCell* cell = bar ? bar->CellOf(nowUpIndex) : nullptr;
        // Rows without a bar, or whose bar does not hold her, are passed over; the search stops at
        // the first cell with an icon.
        if (!cell || !cell->heroIcon) continue;
        if (plat::GameObject* eft = PanelLoader::Instantiate("Effects/LeYuan/leyuan_1", holder))
            eft->SetWorldPosition(cell->heroIcon->gameObject()->WorldPosition());
        break;
    }
}

void LeYuanPanel::SelectHero(const EventParam& obj) {
    const auto* hero = std::any_cast<std::shared_ptr<HeroVo>>(&obj);
    if (!hero || !*hero) return;
    const LeYuanModel* m = LeYuanModel::Current();
    // A template may be inside only once, so a second hero of the same template is refused here.
    // The request itself and the pending marks use the hero's own index.
    if (m && m->HasTemplate((*hero)->templateId)) {
        ScreenKit::Tip("该伙伴已存在，请先使她离开");
        return;
    }
    LeYuanPacket pkt(LeYuanPacket::IN, (*hero)->index);
    // Set before Send, so ShowView finds both marks whenever the answer comes.
    nowUpIndex = (*hero)->index;
    pendingIn_ = (*hero)->index;
    ScreenKit::Send(pkt);
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::NormalSelectHeroPanel);
}

void LeYuanPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnShuXing.Get()) {
        const DataPool* pool = DataPool::instance;
        std::shared_ptr<HeroVo> role = pool && pool->heroModel ? pool->heroModel->GetMainRole() : nullptr;
        if (!role) return;
        const StaticDataPool* t = Tables();
        const StaticHeroVo* row = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(role->templateId) : nullptr;
        ScreenKit::Open(HeroShuXingInfoArgs{role, row, true, add});
    } else if (btn == btnAdd.Get()) {
        const LeYuanModel* m = LeYuanModel::Current();
        // femaleCount dates from the last ShowView. With 7 possible, 6 inside opens the picker and
        // 7 inside gives only the tip.
        if (femaleCount > int32_t(m ? m->heros.size() : 0)) OpenPicker();
        else ScreenKit::Tip("全部女性伙伴都已进入乐园");
    } else if (btn == btnRule.Get()) {
        ScreenKit::Open(PANEL_ID::LeYuanRulePanel);
    }
}
