/*
 * Edits the three teams and sends them to the server. Team gives access to the slot maps, which
 * live in the shared UI data; UpdateBuZhen fills them from the season data and ShowView copies
 * them into the cells. Cells and selector answer with events that set or swap map entries, after
 * which ShowView runs again. The flags isFinal and ifModify decide which buttons show, whether
 * slots are locked and which packet ConfirmBaoMing sends. Create may come before or after Start.
 */
#include "pvp/planewar/panels/WeiMianZhanBuZhenPanel.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Log.h"
#include "pvp/planewar/model/WeiMianZhanBuZhenPacket.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanBaoMingPanel.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenCellIcon.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "ui/panels/UIManager.h"

// Static because the slot cells read it without a panel at hand. It outlives the panel, so Start
// has to reset it.
bool WeiMianZhanBuZhenPanel::ifModify = false;

namespace {

constexpr float kDropReach = 60;

// A list that is too short reads as 0, which stands for an empty slot.
int Slot(const std::vector<int32_t>& list, int k) { return size_t(k) < list.size() ? list[size_t(k)] : 0; }

// The owned hero a proposed slot maps to: the last eligible one of the template that has at
// least the slot's stars and grade.
std::shared_ptr<HeroVo> Matching(int32_t templateId, int32_t star, int32_t pinjie) {
    const DataPool* pool = DataPool::instance;
    std::shared_ptr<HeroVo> found;
    if (pool && pool->heroModel)
        for (const auto& h : pool->heroModel->cells)
            if (h && h->templateId == templateId && WeiMianZhanUi::Eligible(*h) && h->pinjie >= pinjie && h->star >= star)
                found = h;
    return found;
}

// The shared record of a picked hero: the selector hands out the hero model's records.
std::shared_ptr<HeroVo> Owned(const HeroVo* hero) {
    // Looks the raw pointer up to share ownership with the hero model; wrapping it in a new
    // shared_ptr would delete the record twice. A hero that is not in the model yields null, which
    // empties the slot.
    const DataPool* pool = DataPool::instance;
    if (hero && pool && pool->heroModel)
        for (const auto& h : pool->heroModel->cells)
            if (h.get() == hero) return h;
    return nullptr;
}

} // namespace

void WeiMianZhanBuZhenPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("herosFirstLst", herosFirstLst);
    v.Field("herosSecondLst", herosSecondLst);
    v.Field("herosThirdLst", herosThirdLst);
    v.Field("redpoint", redpoint);
    v.Field("BtnBaoMing", BtnBaoMing);
    v.Field("btnChongXinBuZhen", btnChongXinBuZhen);
    v.Field("btnTiaoZhengWanBi", btnTiaoZhengWanBi);
    v.Field("btnGengHuanHuoBan", btnGengHuanHuoBan);
}

void WeiMianZhanBuZhenPanel::Start() {
    BasePanel::Start();
    ifModify = false;
    for (plat::GameObject* b : {BtnBaoMing.Get(), btnChongXinBuZhen.Get(), btnTiaoZhengWanBi.Get(), btnGengHuanHuoBan.Get()})
        BindClick(b, "BtnClick", &WeiMianZhanBuZhenPanel::BtnClick);
    listeners_.Add(GameEventTypeDefine::BuZhenShangZhen, RefCallback(this, &WeiMianZhanBuZhenPanel::BuZhenShangZhen));
    listeners_.Add(GameEventTypeDefine::BuZhenMove, RefCallback(this, &WeiMianZhanBuZhenPanel::BuZhenMove));
    listeners_.Add(WeiMianZhanModel::kPdData, RefCallback(this, &WeiMianZhanBuZhenPanel::BaoMing));
    listeners_.Add(GameEventTypeDefine::WeiMianZhanBuZhenCellIcon, RefCallback(this, &WeiMianZhanBuZhenPanel::IconClick));
    started_ = true;
    UpdateBuZhen();
}

void WeiMianZhanBuZhenPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

// Teams are numbered from 1. The result is null for other numbers or without UI data, so callers
// test it.
MyDictionary<int, std::shared_ptr<HeroVo>>* WeiMianZhanBuZhenPanel::Team(int pos) {
    DataPool* pool = DataPool::instance;
    UIDataModel* ui = pool ? pool->uiData.get() : nullptr;
    if (!ui) return nullptr;
    switch (pos) {
    case 1: return &ui->weiMianZhanRank1Data;
    case 2: return &ui->weiMianZhanRank2Data;
    case 3: return &ui->weiMianZhanRank3Data;
    default: return nullptr;
    }
}

bool WeiMianZhanBuZhenPanel::HasTemplate(int32_t templateId) {
    for (int t = 1; t <= 3; ++t)
        if (const auto* map = Team(t))
            for (const auto& h : map->value)
                if (h && h->templateId == templateId) return true;
    return false;
}

// Compares records, not templates: a second hero of the same template does not match. A null
// argument matches a stored empty slot.
bool WeiMianZhanBuZhenPanel::HasHero(const HeroVo* hero) {
    for (int t = 1; t <= 3; ++t)
        if (const auto* map = Team(t))
            for (const auto& h : map->value)
                if (h.get() == hero) return true;
    return false;
}

// Unlike Team, this treats every number other than 1 and 2 as the third team.
const std::vector<plat::Ref<WeiMianZhanBuZhenCellIcon>>& WeiMianZhanBuZhenPanel::Cells(int pos) const {
    return pos == 1 ? herosFirstLst : pos == 2 ? herosSecondLst : herosThirdLst;
}

// The value 1 selects the finals line-up. The first such opening shows the red dot and stores the
// key. The key must be written before RefreshHubDot, because the hub reads it to decide about its
// own dot.
void WeiMianZhanBuZhenPanel::Create(int value) {
    isFinal = value == 1;
    if (isFinal) {
        const std::string key = WeiMianZhanUi::ZhenRongKey();
        const bool first = localStorage::getItem(key).empty();
        ScreenKit::Show(redpoint, first);
        if (first) {
            localStorage::setItem(key, "1");
            RefreshHubDot();
        }
    }
    if (started_) UpdateBuZhen();
}

// The hub's re-line-up dot goes out once the finals line-up has been looked at.
void WeiMianZhanBuZhenPanel::RefreshHubDot() {
    plat::GameObject* go = UIManager::instance ? UIManager::instance->GetPanelById(PANEL_ID::WeiMianZhanBaoMingPanel) : nullptr;
    if (auto* hub = go ? go->GetComponent<WeiMianZhanBaoMingPanel>() : nullptr) hub->UpdateRedPoint();
}

// Rebuilds every slot from the season data. A zero template gives an empty slot. When signed up or
// in the finals, the slot gets a display record made from the stored template, star and grade, or
// stays empty during a rebuild. Before sign-up the stored template is a proposal and is matched to
// an owned hero.
void WeiMianZhanBuZhenPanel::UpdateBuZhen() {
    WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (!m) return;
    m->displayHeros.clear();
    const WeiMianZhanData& d = m->data;
    const std::vector<int32_t>* ids[] = {&d.dw1, &d.dw2, &d.dw3};
    const std::vector<int32_t>* stars[] = {&d.dwx1, &d.dwx2, &d.dwx3};
    const std::vector<int32_t>* grades[] = {&d.dwj1, &d.dwj2, &d.dwj3};
    for (int t = 1; t <= 3; ++t) {
        MyDictionary<int, std::shared_ptr<HeroVo>>* map = Team(t);
        if (!map) return;
        const auto& id = *ids[t - 1];
        // A wrong size is logged but does not stop the fill: missing slots read as empty and extra
        // ones are ignored.
        if (id.size() != size_t(kSlots))
            plat::Log::Error("位面战 team " + std::to_string(t) + " has " + std::to_string(id.size()) + " slots, read as 6");
        for (int k = 0; k < kSlots; ++k) {
            const int32_t templateId = Slot(id, k);
            std::shared_ptr<HeroVo> hero;
            if (templateId != 0 && (isFinal || d.baoming)) {
                // A rebuild leaves hero null, so all teams start empty and the player picks them
                // anew.
                if (!ifModify) {
                    auto shown = std::make_shared<HeroVo>();
                    shown->templateId = templateId;
                    shown->star = Slot(*stars[t - 1], k);
                    shown->pinjie = Slot(*grades[t - 1], k);
                    hero = shown;
                    m->displayHeros.push_back(std::move(shown));
                }
            } else if (templateId != 0) {
                hero = Matching(templateId, Slot(*stars[t - 1], k), Slot(*grades[t - 1], k));
            }
            // Replacing an entry may free the old display record, whose address the cells still
            // hold. ShowView must therefore follow to hand them the new ones.
            map->Set(k, hero);
        }
    }
    ShowView();
}

// At most one of the four buttons shows. Before sign-up it is the sign-up button. After it, a
// rebuild shows the finish button; otherwise the normal mode offers the rebuild, and the finals
// offer the partner change while tiaozhengcishu is 0 and the finish button afterwards.
void WeiMianZhanBuZhenPanel::ShowView() {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    const bool baoming = m && m->data.baoming;
    const bool used = m && m->data.tiaozhengcishu != 0;
    ScreenKit::Show(BtnBaoMing, !baoming);
    ScreenKit::Show(btnChongXinBuZhen, baoming && !ifModify && !isFinal);
    ScreenKit::Show(btnTiaoZhengWanBi, baoming && (ifModify || (isFinal && used)));
    ScreenKit::Show(btnGengHuanHuoBan, baoming && !ifModify && isFinal && !used);
    // In the finals slots are locked until a rebuild begins, so a click does not open the
    // selector.
    const bool locked = isFinal && !ifModify;
    for (int t = 1; t <= 3; ++t) {
        const MyDictionary<int, std::shared_ptr<HeroVo>>* map = Team(t);
        const auto& cells = Cells(t);
        // Cells receive a raw pointer; the team map keeps the hero alive for them.
        for (size_t k = 0; k < cells.size() && k < size_t(kSlots); ++k)
            if (WeiMianZhanBuZhenCellIcon* c = cells[k].Get()) c->Create(t, int(k), map ? map->Get(int(k)).get() : nullptr, locked);
    }
}

void WeiMianZhanBuZhenPanel::BaoMing(const EventParam& msg) {
    // Only a real season state closes the screen.
    const auto* p = std::any_cast<const nlohmann::json*>(&msg);
    if (!p || !*p) return;
    ScreenKit::Close(PANEL_ID::WeiMianZhanBuZhenPanel);
}

void WeiMianZhanBuZhenPanel::IconClick(const EventParam& cell) {
    // The event id is shared with the set tip; only a slot cell counts.
    if (const auto* c = std::any_cast<WeiMianZhanBuZhenCellIcon*>(&cell); c && *c) currentCellIcon = *c;
}

void WeiMianZhanBuZhenPanel::BuZhenShangZhen(const EventParam& hero) {
    const auto* h = std::any_cast<HeroVo*>(&hero);
    WeiMianZhanBuZhenCellIcon* cell = currentCellIcon.Get();
    // The hero goes to the slot clicked last. If either is missing the teams stay unchanged, yet
    // the selector still closes.
    if (h && cell)
        if (MyDictionary<int, std::shared_ptr<HeroVo>>* map = Team(cell->pos)) map->Set(cell->index, Owned(*h));
    ShowView();
    ScreenKit::Close(PANEL_ID::WeiMianZhanHeroSelectPanel);
}

// The dropped slot swaps with the one nearest cell within reach, of any team.
void WeiMianZhanBuZhenPanel::BuZhenMove(const EventParam& arg) {
    const auto* p = std::any_cast<WeiMianZhanBuZhenCellIcon*>(&arg);
    WeiMianZhanBuZhenCellIcon* dropped = p ? *p : nullptr;
    if (!dropped) return;
    WeiMianZhanBuZhenCellIcon* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (int t = 1; t <= 3; ++t)
        for (const auto& ref : Cells(t)) {
            WeiMianZhanBuZhenCellIcon* c = ref.Get();
            if (!c || c == dropped) continue;
            // The dropped cell is already back home, so its saved drop point is compared. Both
            // values are local positions, which are comparable only while the cells share one
            // coordinate space.
            const plat::Vec3 a = c->gameObject()->localPosition(), b = dropped->targetPoint;
            const float dist = std::hypot(a.x - b.x, a.y - b.y);
            // For a drop at (100, 40), cells at (130, 40) and (100, 85) are 30 and 45 away. Both
            // are below 60 and the nearer one wins; a cell exactly 60 away is out of reach.
            if (dist < kDropReach && dist < best) best = dist, target = c;
        }
    MyDictionary<int, std::shared_ptr<HeroVo>>* from = Team(dropped->pos);
    MyDictionary<int, std::shared_ptr<HeroVo>>* to = target ? Team(target->pos) : nullptr;
    if (!from || !to) return;
    // Both heroes are read before either slot is written, otherwise the first write would lose one
    // of them. This also holds within one team, and swapping with an empty slot simply moves the
    // hero.
    std::shared_ptr<HeroVo> moved = from->Get(dropped->index);
    std::shared_ptr<HeroVo> former = to->Get(target->index);
    to->Set(target->index, moved);
    from->Set(dropped->index, former);
    ShowView();
}

void WeiMianZhanBuZhenPanel::BtnClick(plat::GameObject* btn) {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (!btn || !m) return;
    const plat::ObjRef self(gameObject());
    // The confirmation is answered later, when the panel may be gone, so the callbacks hold a Ref
    // and test it instead of capturing this.
    plat::Ref<WeiMianZhanBuZhenPanel> me(this);
    auto rebuild = [me] {
        if (WeiMianZhanBuZhenPanel* p = me.Get()) {
            // Must be set before UpdateBuZhen, which reads it to empty the slots.
            ifModify = true;
            p->UpdateBuZhen();
        }
    };
    if (btn == BtnBaoMing.Get() || btn == btnTiaoZhengWanBi.Get()) {
        // Starts out true and falls at the first empty slot of any team, so a partly filled
        // line-up never reaches the confirmation.
        isEnough = true;
        for (int t = 1; t <= 3; ++t) {
            const MyDictionary<int, std::shared_ptr<HeroVo>>* map = Team(t);
            for (int k = 0; k < kSlots; ++k)
                if (!map || !map->Get(k)) isEnough = false;
        }
        if (!isEnough) return ScreenKit::Tip("报名时伙伴阵容必须满员");
        return ScreenKit::Confirm(m->data.baoming ? "是否确认修改阵容？" : "是否确认报名？", self, [me] {
            if (WeiMianZhanBuZhenPanel* p = me.Get()) p->ConfirmBaoMing();
        });
    }
    if (btn == btnChongXinBuZhen.Get()) return ScreenKit::Confirm("重新布阵将重置已报名阵容，是否确认重置", self, rebuild);
    if (btn == btnGengHuanHuoBan.Get()) return ScreenKit::Confirm("最终决战期间只能进行一次重新调整，是否立即调整?", self, rebuild);
}

// Sends the teams in one of three packets. Finals without a rebuild send a plain reorder, finals
// after a rebuild send the new line-up, and everything else, first sign-up or later change, goes
// out as a sign-up.
void WeiMianZhanBuZhenPanel::ConfirmBaoMing() {
    // In this state the slots hold display records that were given a template, star and grade but
    // no owned hero's index, so the template is what identifies them.
    const bool byTemplate = isFinal && !ifModify;
    std::array<std::vector<int>, 3> duiwu;
    for (int t = 1; t <= 3; ++t) {
        const MyDictionary<int, std::shared_ptr<HeroVo>>* map = Team(t);
        for (int k = 0; k < kSlots; ++k) {
            const std::shared_ptr<HeroVo> h = map ? map->Get(k) : nullptr;
            // Slot order is kept and an empty slot is sent as 0, so positions in the list stay
            // aligned with the team.
            duiwu[size_t(t - 1)].push_back(!h ? 0 : byTemplate ? h->templateId : h->index);
        }
    }
    const int serverId = GameMain::instance ? GameMain::instance->serverVo.serverId : 0;
    if (byTemplate) {
        WeiMianZhanBuZhenPacket order;
        order.duiwu = duiwu;
        return ScreenKit::Send(order);
    }
    if (isFinal) {
        WeiMianZhanChongXinBuZhenPacket again;
        again.duiwu = duiwu;
        again.serverId = serverId;
        return ScreenKit::Send(again);
    }
    WeiMianZhanBaoMingPacket signUp;
    signUp.duiwu = duiwu;
    signUp.serverId = serverId;
    ScreenKit::Send(signUp);
}
