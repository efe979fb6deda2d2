/*
 * Lets the player put together the maze roster and save it. The selection is not kept in the panel
 * but in UIDataModel::shengjiSelectHeros, as raw pointers to records the hero list owns. Start
 * fills it from the current roster, YiJian replaces it with an automatic choice, and Save sends
 * it. A ShengJiSelectHero event redraws the top cells, while a hero removal first prunes the
 * selection and then redraws everything. Closing empties it again.
 */
#include "expedition/maze/YuanZhengHeroChoosePanel.h"

#include <algorithm>
#include <memory>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengBuZhenPacket.h"
#include "expedition/maze/YuanZhengModel.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/growth/ShengJiSelectHeroNew.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollView.h"

namespace {
constexpr int32_t kExpHero = 81000043;

UIDataModel* Ui() { return DataPool::instance ? DataPool::instance->uiData.get() : nullptr; }
HeroModel* Heroes() { return DataPool::instance ? DataPool::instance->heroModel.get() : nullptr; }

bool InHall(const HeroVo& h) {
    const HeroTuJianGuanModel* halls = DataPool::instance ? DataPool::instance->heroTuJianGuanModel.get() : nullptr;
    return halls && halls->HadHero(h.index);
}

bool SameTemplate(const std::vector<HeroVo*>& sel, const HeroVo& h) {
    // Null entries are skipped, so a gap in the selection never matches a template.
    for (const HeroVo* s : sel)
        if (s && s->templateId == h.templateId) return true;
    return false;
}

// Tells listeners that the selection changed; this panel's own ShowTop is one of them.
void Raise() {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShengJiSelectHero, {});
}
} // namespace

void YuanZhengHeroChoosePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("btnShengJi", btnShengJi);
    v.Field("btnXuanZe", btnXuanZe);
    v.Field("cells", cells);
}

void YuanZhengHeroChoosePanel::Start() {
    BasePanel::Start();
    BindClick(btnShengJi.Get(), "BtnClick", &YuanZhengHeroChoosePanel::BtnClick);
    BindClick(btnXuanZe.Get(), "BtnClick", &YuanZhengHeroChoosePanel::BtnClick);
    listeners_.Add(GameEventTypeDefine::ShengJiSelectHero, RefCallback(this, &YuanZhengHeroChoosePanel::ShowTop));
    listeners_.Add(Opcodes::RESPONSE_HERO_REMOVE, RefCallback(this, &YuanZhengHeroChoosePanel::OnHeroesRemoved));
    UIDataModel* ui = Ui();
    if (!ui) return;
    // The list is shared, so whatever an earlier user left in it is cleared before the roster goes
    // in, and the size limit is set to this panel's own.
    ui->shengjiSelectHeros.clear();
    ui->shengjiSelectMaxNum = kMax;
    const YuanZhengModel* m = MazeUi::Model();
    HeroModel* heroes = Heroes();
    // A roster hero the hero list no longer holds drops out of the next save.
    if (m && heroes)
        for (int32_t index : m->heroIndexs)
            if (std::shared_ptr<HeroVo> h = heroes->GetHero(index)) ui->shengjiSelectHeros.push_back(h.get());
    ShowGrid();
}

// Builds the heroes offered in the grid, leaving out the kExpHero template and heroes held by a
// hall. The result borrows pointers from the hero list and is good only while those records live.
std::vector<HeroVo*> YuanZhengHeroChoosePanel::Offered() {
    std::vector<HeroVo*> list;
    HeroModel* heroes = Heroes();
    if (!heroes) return list;
    // The line-up order (rarity, stars, template, all high first), each row read once.
    std::vector<std::pair<HeroVo*, int>> withColor;
    for (const auto& h : heroes->cells)
        if (h && h->templateId != kExpHero && !InHall(*h)) {
            const StaticHeroVo* row = MazeUi::HeroRow(h->templateId);
            // A hero without a static row counts as colour 0 and so sorts behind the coloured
            // ones.
            withColor.emplace_back(h.get(), row ? row->color : 0);
        }
    std::sort(withColor.begin(), withColor.end(), [](const auto& a, const auto& b) {
        // Colour outranks stars: a hero of colour 5 with 1 star comes before one of colour 4 with
        // 6 stars. Template decides only when both are equal.
        if (a.second != b.second) return a.second > b.second;
        if (a.first->star != b.first->star) return a.first->star > b.first->star;
        return a.first->templateId > b.first->templateId;
    });
    for (const auto& [h, color] : withColor) list.push_back(h);
    return list;
}

void YuanZhengHeroChoosePanel::ShowGrid() {
    ShowTop();
    EndlessScrollView* list = scroller.Get();
    if (!list) return;
    // A redraw (a hero taken away) keeps the player where they had scrolled to.
    const plat::UIPanel* clip = list->panel.Get();
    // Read before Remove, since emptying and refilling the list can move the clip; it is put back
    // after Init, when the rows exist again.
    const plat::Vec2 offset = clip ? clip->clipOffset() : plat::Vec2{};
    list->Remove();
    // Offered heroes go in rows of five, so twelve heroes make rows of five, five and two.
    for (const HeroRow& row : GrowthHeroes::Rows(Offered(), 5)) list->AddChild(kBar, row);
    list->Init();
    list->MoveToOffset(offset);
}

void YuanZhengHeroChoosePanel::ShowTop(const EventParam&) {
    const UIDataModel* ui = Ui();
    // Runs over all cells, not just the selected heroes: those past the end of the selection get
    // null, which covers a selection that has shrunk.
    for (size_t i = 0; i < cells.size(); ++i)
        if (ShengJiSelectHeroNew* c = cells[i].Get())
            c->Create(ui && i < ui->shengjiSelectHeros.size() ? ui->shengjiSelectHeros[i] : nullptr, false);
}

void YuanZhengHeroChoosePanel::BtnClick(plat::GameObject* go) {
    if (!go) return;
    // The buttons are told apart by object name, so renaming them in the layout would disconnect
    // them.
    if (go->name() == "btnXuanZe") YiJian();
    else if (go->name() == "btnShengJi") Save();
}

// Fills the selection automatically: the main role first, then the strongest heroes by zhanli
// until kMax is reached, at most one per template.
void YuanZhengHeroChoosePanel::YiJian() {
    UIDataModel* ui = Ui();
    HeroModel* heroes = Heroes();
    if (!ui || !heroes) return;
    std::vector<HeroVo*>& sel = ui->shengjiSelectHeros;
    sel.clear();
    std::vector<HeroVo*> byPower;
    for (const auto& h : heroes->cells)
        if (h) byPower.push_back(h.get());
    std::sort(byPower.begin(), byPower.end(), [](const HeroVo* a, const HeroVo* b) { return a->zhanli > b->zhanli; });
    // Added ahead of the sorted list, whatever its zhanli, because Save refuses a selection
    // without it.
    if (std::shared_ptr<HeroVo> main = heroes->GetMainRole()) sel.push_back(main.get());
    for (HeroVo* h : byPower) {
        if (sel.size() >= size_t(kMax)) break;
        // This also skips the main role when the loop meets it again, as its template is already
        // in. Of two heroes sharing a template, the one with the higher zhanli wins because it
        // comes first.
        if (SameTemplate(sel, *h) || InHall(*h)) continue;
        sel.push_back(h);
    }
    // The list was changed directly, so the top cells learn of it only through this event.
    Raise();
}

void YuanZhengHeroChoosePanel::Save() {
    const UIDataModel* ui = Ui();
    HeroModel* heroes = Heroes();
    std::shared_ptr<HeroVo> main = heroes ? heroes->GetMainRole() : nullptr;
    // The main role is matched by pointer, which works because the selection and the hero list
    // refer to the same records. A missing model ends with the same tip.
    if (!ui || !main || std::find(ui->shengjiSelectHeros.begin(), ui->shengjiSelectHeros.end(), main.get()) == ui->shengjiSelectHeros.end())
        return ScreenKit::Tip("主角必须上阵");
    YuanZhengBuZhenPacket pkt;
    pkt.operate = YuanZhengBuZhenPacket::OPERATE_HEROS;
    // The order of the selection is the order sent, and a null entry is sent as 0.
    for (const HeroVo* h : ui->shengjiSelectHeros) pkt.heroIndexs.push_back(h ? h->index : 0);
    ScreenKit::Send(pkt);
    ScreenKit::Tip("配置已保存");
    // A short roster is still sent and saved; this is only a notice on top of the confirmation.
    if (ui->shengjiSelectHeros.size() != size_t(kMax)) ScreenKit::Tip("当前保存的阵容未满18人");
    ScreenKit::Close(PANEL_ID::YuanZhengHeroChoosePanel);
}

// Heroes the server took away leave the selection before anything reads their records again;
// the entries are only compared, never read.
void YuanZhengHeroChoosePanel::OnHeroesRemoved(const EventParam&) {
    UIDataModel* ui = Ui();
    HeroModel* heroes = Heroes();
    if (!ui) return;
    std::vector<HeroVo*>& sel = ui->shengjiSelectHeros;
    sel.erase(std::remove_if(sel.begin(), sel.end(),
                             [heroes](const HeroVo* h) {
                                 // With no hero list left, nothing can vouch for an entry, so all
                                 // of them go.
                                 if (!heroes) return true;
                                 for (const auto& c : heroes->cells)
                                     if (c.get() == h) return false;
                                 return true;
                             }),
              sel.end());
    // Redrawn only after the pruning, because ShowTop passes the selected records on to the cells.
    ShowGrid();
}

// Listeners go first, so no event reaches a panel being torn down. The selection is then emptied,
// since its raw pointers would otherwise remain in shared data after the panel stops pruning them.
void YuanZhengHeroChoosePanel::OnDestroyed() {
    listeners_.RemoveAll();
    if (UIDataModel* ui = Ui()) ui->shengjiSelectHeros.clear();
    BasePanel::OnDestroyed();
}
