/*
 * Draws the super museum screen and turns taps on it into a feed request. Start fills the model's
 * copy list, draws the level part with ShowView and the grid with UpdateDataGroup, and hooks both
 * to the kFuBenPd message. Grid rows carry a callback to ShowViewHope, which works out from the
 * model's itemSelectVos what the chosen copies would bring and leaves its verdict in ifCouldUp and
 * ifOffLeve. ClickBtn reads those flags before it sends, so the preview has to run after the
 * selection changes. tempAddlevel carries the previewed levels over to YiJianXuanQu.
 */
#include "herocraft/waxmuseum/LaXiangPerfectPanel.h"

#include <algorithm>
#include <map>

#include "core/RoleVo.h"
#include "core/Tools.h"
#include "hero/view/SpineHeroView.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/waxmuseum/LaXiangGuanPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangPacket.h"
#include "herocraft/waxmuseum/LaXiangPerfectBar.h"
#include "herocraft/waxmuseum/LaXiangTables.h"
#include "herocraft/waxmuseum/LaXiangUi.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticLaXiangExpUpPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"

using namespace LaXiangUi;

namespace {
constexpr int32_t kMainRole = 80000001;
const plat::Color kRed{1, 0.2f, 0.2f, 1};
const plat::Color kYellow{1, 0.88f, 0.4f, 1};

// Zero stands for a missing row as well as for a row that asks nothing; callers treat both as the
// end of the level table and must not divide by it.
int32_t NeedExpAt(int32_t level) {
    const StaticLaXiangExpUpVo* row = LaXiangTables::ExpRow(level);
    return row ? row->needExp : 0;
}
} // namespace

void LaXiangPerfectPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("HeroSkill", HeroSkill);
    v.Field("bg", bg);
    v.Field("di01", di01);
    v.Field("di02", di02);
    v.Field("bntCloseLaXiang", bntCloseLaXiang);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("progressPre", progressPre);
    v.Field("progress", progress);
    v.Field("txtProgress", txtProgress);
    v.Field("txtAddLevel", txtAddLevel);
    v.Field("txtExp", txtExp);
    v.Field("txtHp", txtHp);
    v.Field("txtSpeed", txtSpeed);
    v.Field("txtAttack", txtAttack);
    v.Field("txtSkillLevel", txtSkillLevel);
    v.Field("txtDefence", txtDefence);
    v.Field("txtSkillDefence", txtSkillDefence);
    v.Field("txtNeedJiBan", txtNeedJiBan);
    v.Field("btnXianJi", btnXianJi);
    v.Field("btnYiJian", btnYiJian);
    v.Field("btnYiJianQuXiao", btnYiJianQuXiao);
    v.Field("btnInfo", btnInfo);
    v.Field("itemScroller", itemScroller);
    v.Field("topPoint", topPoint);
    v.Field("btmPoint", btmPoint);
}

void LaXiangPerfectPanel::Start() {
    BasePanel::Start();
    // The buttons share one handler, which tells them apart by game object name, so renaming an
    // object in the template silences its button.
    for (auto* b : {&btnXianJi, &btnYiJian, &btnYiJianQuXiao, &bntCloseLaXiang, &btnInfo})
        if (plat::GameObject* go = b->Get()) BindClick(go, "ClickBtn", &LaXiangPerfectPanel::ClickBtn);
    Layout();
    listeners_.Add(LaXiangModel::kFuBenPd, RefCallback(this, &LaXiangPerfectPanel::ShowView));
    listeners_.Add(LaXiangModel::kFuBenPd, CallBackFunctionWithObject::Keyed(this, 1, [ref = plat::Ref<LaXiangPerfectPanel>(this)](const EventParam& e) {
        if (LaXiangPerfectPanel* p = ref.Get()) p->UpdateDataGroup(e);
    }));
    if (LaXiangModel* m = LaXiangTables::Model()) {
        // The grid is drawn from allItemVos, so the list has to be filled before UpdateDataGroup
        // below. Both flags start as true because no preview has judged a selection yet.
        m->GetAllItemLaXiangItem();
        m->ifOffLeve = m->ifCouldUp = true;
    }
    ScreenKit::Show(btnYiJianQuXiao, false);
    ScreenKit::Show(progress, false);
    ShowView();
    UpdateDataGroup();
    if (plat::GameObject* holder = HeroSkill.Get()) {
        plat::GameObject* go = Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", holder, {0, 0, 0}, {1, 1, 1});
        if (SpineHeroView* view = go ? go->GetComponent<SpineHeroView>() : nullptr) {
            view->Create(kMainRole, -1, -1);
            const plat::UIPanel* own = gameObject()->GetComponent<plat::UIPanel>();
            // Two above the panel's own depth, so a panel at depth 10 puts the figure at 12;
            // without a UIPanel the count starts from 0.
            view->ChangeRanderQ((own ? own->depth() : 0) + 2);
            heroView_ = plat::Ref<SpineHeroView>(view);
        }
    }
}

// Without a UIManager or an open museum panel there is no tab to restore, and the call does
// nothing.
void LaXiangPerfectPanel::RemovePanel() {
    UIManager* ui = UIManager::instance;
    plat::GameObject* go = ui ? ui->GetPanelById(PANEL_ID::LaXiangGuanPanel) : nullptr;
    if (LaXiangGuanPanel* museum = go ? go->GetComponent<LaXiangGuanPanel>() : nullptr) museum->ShowPage(1);
}

// The model outlives this panel, so its temporary copy list is emptied here. The listeners go
// before the base teardown, so later messages no longer call into the panel.
void LaXiangPerfectPanel::OnDestroyed() {
    if (EndlessScrollView* list = itemScroller.Get()) list->Remove();
    if (LaXiangModel* m = LaXiangTables::Model()) m->ClearTempLaXiangItemPool();
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void LaXiangPerfectPanel::Layout() {
    const float h = LaXiangUi::LayoutBetween(topPoint.Get(), btmPoint.Get(), itemScroller.Get());
    // A negative height means a marker or the list is missing; the backgrounds then keep the size
    // they have.
    if (h < 0) return;
    // The backgrounds are taller than the list by fixed margins: a list height of 600.4 is cut to
    // 600 and gives 737 here and 765 for di02.
    if (plat::Widget* w = di01.Get()) w->SetHeight(int(h) + 137);
    if (plat::Widget* w = di02.Get()) w->SetHeight(int(h) + 137 + 28);
}

void LaXiangPerfectPanel::Fill(const plat::Ref<plat::UISprite>& bar, float amount) {
    if (plat::UISprite* s = bar.Get()) {
        // The fill amount takes effect on a sprite of the Filled type, so the type is set first.
        // The clamp keeps experience beyond the need from passing a full bar.
        s->SetType(plat::SpriteType::Filled);
        s->SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
    }
}

// Redraws everything that depends on the stored level and resets the preview, so it suits a fresh
// answer and not a change of selection. It also turns the feed button back on after ClickBtn has
// switched it off.
void LaXiangPerfectPanel::ShowView(const EventParam&) {
    ScreenKit::Clickable(btnXianJi, true);
    const RoleVo* role = LaXiangTables::Role();
    ScreenKit::Text(txtName, role ? role->roleName : std::string());
    const LaXiangModel* m = LaXiangTables::Model();
    const int32_t level = m ? m->eightLevel : 0;
    const int32_t exp = m ? m->eightExp : 0;
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(level));
    const StaticLaXiangExpUpVo* row = LaXiangTables::ExpRow(level);
    if (!row) plat::Log::Error("LaXiangEXup: no row for super museum level " + std::to_string(level));
    const int32_t need = row ? row->needExp : 0;
    // A level without a need shows a full bar, which also avoids a division by zero. With 30 of
    // 120 experience the bar stands at 0.25.
    Fill(progressPre, need > 0 ? float(exp) / float(need) : 1.0f);
    ScreenKit::Text(txtProgress, std::to_string(exp) + " /" + std::to_string(need));
    // "type|value#type|value..." in the label order below.
    const plat::Ref<plat::UILabel>* labels[] = {&txtHp, &txtAttack, &txtSkillLevel, &txtDefence, &txtSkillDefence, &txtSpeed};
    size_t k = 0;
    const std::string atts = row ? row->AttributeUp : std::string();
    // For "1|100#2|50" the first pass takes "1|100" and writes "+100" to txtHp, the second takes
    // "2|50" and writes "+50" to txtAttack; the position then lies past the end and the loop
    // stops. The type before the bar is not read, so the order of the entries decides the label.
    // An empty entry uses up no label.
    for (size_t at = 0; at <= atts.size() && k < std::size(labels);) {
        const size_t end = std::min(atts.find('#', at), atts.size());
        const std::string entry = atts.substr(at, end - at);
        at = end + 1;
        if (entry.empty()) continue;
        const size_t bar = entry.find('|');
        ScreenKit::Text(*labels[k++], "+" + (bar == std::string::npos ? std::string("0") : entry.substr(bar + 1)));
    }
    // Labels the row has no entry for are written too, so numbers from an earlier level don't stay
    // on screen.
    for (; k < std::size(labels); ++k) ScreenKit::Text(*labels[k], "+0");
    Fill(progress, 0);
    ScreenKit::Text(txtAddLevel, "");
    tempAddlevel = 0;
    ScreenKit::Text(txtNeedJiBan, "0");
}

void LaXiangPerfectPanel::UpdateDataGroup(const EventParam&) {
    EndlessScrollView* list = itemScroller.Get();
    const LaXiangModel* m = LaXiangTables::Model();
    if (!list || !m) return;
    const auto& copies = m->allItemVos;
    // Rounds up to whole rows and pads to kMinRows: 23 copies give 5 rows, while 0 to 20 copies
    // give 4.
    const size_t rows = std::max<size_t>(kMinRows, (copies.size() + kPerRow - 1) / kPerRow);
    plat::Ref<LaXiangPerfectPanel> self(this);
    // The bars keep this callback, so it goes through a Ref and does nothing once the panel can't
    // be reached.
    auto preview = [self] {
        if (LaXiangPerfectPanel* p = self.Get()) p->ShowViewHope();
    };
    // Old rows are removed before new ones are added, as this runs again on each answer and on
    // one-click choice or cancel. Init follows when the last row is in.
    list->Remove();
    for (size_t r = 0; r < rows; ++r) {
        LaXiangPerfectBar::Row row;
        for (size_t k = 0; k < size_t(kPerRow); ++k)
            if (const size_t j = r * kPerRow + k; j < copies.size()) row.copies[k] = copies[j];
        row.callback = preview;
        list->AddChild(kBarTemplate, std::any(row));
    }
    list->Init();
}

// Called by the grid rows and after the one-click choice or its cancel. It first puts the labels
// and bar back to the stored level, then adds the selection on top, so repeated calls don't pile
// up.
void LaXiangPerfectPanel::ShowViewHope() {
    LaXiangModel* m = LaXiangTables::Model();
    if (!m) return;
    ScreenKit::Show(btnYiJianQuXiao, !m->itemSelectVos.empty());
    int64_t exp = 0, cost = 0;
    // Sums per copy, not per item kind: one copy of colour 3 and one of colour 5 give 1015
    // experience for 10150 bond points.
    for (const LaXiangItemVo& c : m->itemSelectVos) {
        exp += LaXiangTables::ExpOf(c.recordId);
        cost += LaXiangTables::JiBanOf(c.recordId);
    }
    const int32_t need0 = NeedExpAt(m->eightLevel);
    Fill(progressPre, need0 > 0 ? float(m->eightExp) / float(need0) : 1.0f);
    ScreenKit::Text(txtAddLevel, "");
    tempAddlevel = 0;
    ScreenKit::Text(txtNeedJiBan, std::to_string(cost));
    // Nothing to add leaves the bar at the stored experience, as set above.
    if (exp == 0) return;
    const RoleVo* role = LaXiangTables::Role();
    m->ifCouldUp = role && role->jiban >= cost;
    Tint(txtNeedJiBan, m->ifCouldUp ? kYellow : kRed);
    // A level without a row, or with nothing to gain, ends the climb.
    int64_t total = exp + m->eightExp;
    int32_t i = 0;
    // Take level 10 with 40 experience, needs of 100, 150 and 200 for levels 10 to 12, and copies
    // worth 250. The total of 290 pays 100, then 150, and the remaining 40 falls short of 200, so
    // i ends at 2 and the bar shows 0.2. Testing need > 0 matters: a zero need would never use up
    // the total.
    for (int32_t need = NeedExpAt(m->eightLevel); need > 0 && total >= need; need = NeedExpAt(m->eightLevel + i)) {
        total -= need;
        ++i;
    }
    const int32_t needNext = NeedExpAt(m->eightLevel + i);
    Fill(progressPre, needNext > 0 ? float(total) / float(needNext) : 1.0f);
    if (i > 0) {
        ScreenKit::Text(txtAddLevel, "+" + std::to_string(i));
        tempAddlevel = i;
    }
    // Reaching the role's own level is still allowed: with a role at 60, level 58 plus 2 passes
    // and plus 3 does not.
    m->ifOffLeve = role && m->eightLevel + i <= role->level;
}

void LaXiangPerfectPanel::ClickBtn(plat::GameObject* btn) {
    LaXiangModel* m = LaXiangTables::Model();
    if (!btn || !m) return;
    const std::string& name = btn->name();
    if (name == "btnXianJi") {
        if (!m->ifCouldUp) return ScreenKit::Tip("羁绊不足");
        if (!m->ifOffLeve) return ScreenKit::Tip("强化等级不能超过主角等级");
        if (m->itemSelectVos.empty()) return;
        LaXiangPacket pkt(LaXiangPacket::OPERATE_XIANJI, 0);
        // The packet wants parallel lists of kinds and counts. Chosen copies 501, 502, 501 become
        // items {501, 502} and nums {2, 1}, the map remembering that 501 sits at place 0.
        std::map<int32_t, size_t> at; // item id -> place in the lists, first appearance first
        for (const LaXiangItemVo& c : m->itemSelectVos) {
            const auto [it, fresh] = at.emplace(c.recordId, pkt.items.size());
            if (fresh) {
                pkt.items.push_back(c.recordId);
                pkt.nums.push_back(0);
            }
            ++pkt.nums[it->second];
        }
        ScreenKit::Send(pkt);
        // Cleared after the packet is built, since the loop above reads it. The feed button then
        // stays off until ShowView runs again.
        m->itemSelectVos.clear();
        ScreenKit::Clickable(btnXianJi, false);
        ScreenKit::Show(btnYiJianQuXiao, false);
    } else if (name == "btnYiJian") {
        YiJianXuanQu();
    } else if (name == "btnYiJianQuXiao") {
        if (m->itemSelectVos.empty()) return;
        // The selection must be empty before the preview runs, or the old levels and cost would be
        // drawn again.
        m->itemSelectVos.clear();
        ShowViewHope();
        UpdateDataGroup();
        ScreenKit::Show(btnYiJianQuXiao, false);
    } else if (name == "btnCloseLaXiangGuan") {
        if (UIManager* ui = UIManager::instance) {
            ui->Destroy(PANEL_ID::LaXiangPerfectPanel);
            ui->Destroy(PANEL_ID::LaXiangGuanPanel);
        }
    } else if (name == "btnInfo") {
        ScreenKit::Open(PANEL_ID::LaXiangPerfectInfoPanel);
    }
}

// Lets the model pick copies, then refreshes preview and grid from that pick. Nothing is picked
// once the museum has reached the role's level, or once the current preview would take it there:
// with a role at 60, a stored 57 plus 3 previewed stops here.
void LaXiangPerfectPanel::YiJianXuanQu() {
    LaXiangModel* m = LaXiangTables::Model();
    const RoleVo* role = LaXiangTables::Role();
    if (!m || !role) return;
    if (m->eightLevel > role->level - 1) return;
    if (m->eightLevel + tempAddlevel > role->level - 1) return;
    // The copy list is rebuilt first so the model chooses from current copies, and the preview
    // follows because it reads the finished selection.
    m->GetAllItemLaXiangItem();
    m->UpdateSelectLaXiangItem();
    ShowViewHope();
    UpdateDataGroup();
    m->ifCouldUp = m->ifOffLeve = true;
}
