/*
 * Runs one challenge from line-up to result. UpdateBuZhen rebuilds the teams and ShowView draws
 * the pairing chosen by zhenRongIndex; drops and picks change the teams and draw again. The start
 * button sends the teams and the challenge, and the battle data that comes back starts the first
 * replay. Each closed process result panel then removes the finished replay and starts the next,
 * until the final result opens. Handlers of shared bus events check the type or origin of the
 * argument, so foreign events pass without effect.
 */
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanPanel.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Tools.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "hero/model/HeroVo.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "pvp/planewar/model/WeiMianZhanChallengePacket.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/result/WeiMianZhanProcessResultPanel.h"
#include "pvp/planewar/result/WeiMianZhanResultPanel.h"
#include "pvp/planewar/selection/WeiMianZhanTeams.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanCellIcon.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanZhengRongChangePanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticZhuanShenPool.h"
#include "ui/panels/UIManager.h"

namespace {
// One value for each of the slots 0 to 5, used alike for both sides. ShowView tests s < 6 before
// it reads here.
constexpr int kRenderQ[6] = {11, 13, 15, 12, 14, 16};
const char* const kTitles[] = {"阵容一", "阵容二", "阵容三"};

// Accepts the two shapes an event argument can have: a bare T pointer, or an ObjRef to a game
// object from which the component is fetched. PnClose, for one, is raised by this panel with an
// ObjRef. Other arguments give null.
template <class T>
T* As(const EventParam& p) {
    if (const auto* t = std::any_cast<T*>(&p)) return *t;
    if (const auto* r = std::any_cast<plat::ObjRef>(&p))
        if (auto* go = dynamic_cast<plat::GameObject*>(r->Get())) return go->GetComponent<T>();
    return nullptr;
}

// The role id goes in front so that each role on a device keeps its own speed. Without a pool the
// key is the suffix alone.
std::string SpeedKey() {
    const DataPool* pool = DataPool::instance;
    return (pool ? pool->roleVo.roleId : std::string()) + "nowBattleSpeed";
}
} // namespace

WeiMianZhanTiaoZhanPanel::~WeiMianZhanTiaoZhanPanel() = default;

void WeiMianZhanTiaoZhanPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtTitle", txtTitle);
    v.Field("txtBattleSpeed", txtBattleSpeed);
    v.Field("btnBefore", btnBefore);
    v.Field("btnNext", btnNext);
    v.Field("btnStart", btnStart);
    v.Field("btnTiaoZhen", btnTiaoZhen);
    v.Field("btnHuanJiang", btnHuanJiang);
    v.Field("btnSkip", btnSkip);
    v.Field("btnSkipAll", btnSkipAll);
    v.Field("labInfo", labInfo);
    v.Field("herosGroup", herosGroup);
    v.Field("groupRound", groupRound);
    v.Field("battleContainer", battleContainer);
    v.Field("herosFirstLst", herosFirstLst);
    v.Field("herosEnemyLst", herosEnemyLst);
    v.Field("group1", group1);
    v.Field("group2", group2);
}

void WeiMianZhanTiaoZhanPanel::Create(std::shared_ptr<WeiMianZhanRoleVo> role) {
    weiMianZhanRoleVo = std::move(role);
    // Becomes the opponent's place in the model's role list, or -1 when the role is not in it.
    // Later it selects the score for today and is handed to the result panel.
    index = -1;
    if (const WeiMianZhanModel* m = WeiMianZhanUi::Model())
        for (size_t i = 0; i < m->data.roles.size(); ++i)
            if (m->data.roles[i] == weiMianZhanRoleVo) index = int(i);
    // Before Start the role is only stored, and Start draws it through UpdateBuZhen.
    if (started_) ShowView();
}

void WeiMianZhanTiaoZhanPanel::Start() {
    BasePanel::Start();
    for (plat::GameObject* b : {btnBefore.Get(), btnNext.Get(), btnStart.Get(), btnTiaoZhen.Get(), btnHuanJiang.Get(), btnSkip.Get(),
                                btnSkipAll.Get(), txtBattleSpeed ? txtBattleSpeed->gameObject() : nullptr})
        BindClick(b, "BtnClick", &WeiMianZhanTiaoZhanPanel::BtnClick);
    using G = GameEventTypeDefine;
    listeners_.Add(G::BuZhenShangZhen, RefCallback(this, &WeiMianZhanTiaoZhanPanel::BuZhenShangZhen));
    listeners_.Add(G::BuZhenMove, RefCallback(this, &WeiMianZhanTiaoZhanPanel::BuZhenMove));
    listeners_.Add(G::WeiMianZhanBuZhenCellIcon, RefCallback(this, &WeiMianZhanTiaoZhanPanel::IconClick));
    listeners_.Add(WeiMianZhanModel::kPdData, RefCallback(this, &WeiMianZhanTiaoZhanPanel::UpdateBuZhen));
    listeners_.Add(G::ShowBattleRound, RefCallback(this, &WeiMianZhanTiaoZhanPanel::ShowRound));
    listeners_.Add(WeiMianZhanModel::kPdBattle, RefCallback(this, &WeiMianZhanTiaoZhanPanel::BattleData));
    listeners_.Add(G::PnClose, RefCallback(this, &WeiMianZhanTiaoZhanPanel::AddBattlePlayIndex));
    listeners_.Add(G::ChangePanelClose, RefCallback(this, &WeiMianZhanTiaoZhanPanel::OnCloseChangePanel));
    ScreenKit::Show(btnSkip, false);
    ScreenKit::Show(btnSkipAll, false);
    ScreenKit::Show(labInfo, false);
    started_ = true;
    UpdateBuZhen();
    SetupSpeed();
    ShowOthers(false);
}

// The board and the hub stay open under the challenge, hidden.
void WeiMianZhanTiaoZhanPanel::ShowOthers(bool on) {
    if (!UIManager::instance) return;
    for (PANEL_ID id : {PANEL_ID::WeiMianZhanXuanBaPanel, PANEL_ID::WeiMianZhanBaoMingPanel})
        if (plat::GameObject* go = UIManager::instance->GetPanelById(id)) go->SetActive(on);
}

void WeiMianZhanTiaoZhanPanel::OnDestroyed() {
    ShowOthers(true);
    // Removed before PnClose goes out, so the panel does not hear its own closing.
    listeners_.RemoveAll();
    if (EventCenter* bus = EventCenter::instance) bus->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
    // every swap made here reaches the server, fought or not
    WeiMianZhanTeams::SendBuZhen();
    BasePanel::OnDestroyed();
}

// Runs at start and on each kPdData event. Rebuild has to come first, because ShowView only reads
// the teams as they stand.
void WeiMianZhanTiaoZhanPanel::UpdateBuZhen(const EventParam&) {
    WeiMianZhanTeams::Rebuild();
    ShowView();
}

// Draws one pairing slot by slot, icons and hero views on both sides. An own slot without a hero
// gives the icon null and the hero view template id 0. Entries from Enemy are read without a test,
// so they have to be real heroes.
void WeiMianZhanTiaoZhanPanel::ShowView(const EventParam&) {
    // kTitles has the entries 0 to 2, so only 1 to 3 may pass.
    if (zhenRongIndex < 1 || zhenRongIndex > 3) return;
    ScreenKit::Text(txtTitle, kTitles[zhenRongIndex - 1]);
    if (const WeiMianZhanTeams::Slots* team = WeiMianZhanTeams::Team(zhenRongIndex))
        for (size_t s = 0; s < team->value.size(); ++s) {
            HeroVo* h = team->value[s].get();
            if (s < herosFirstLst.size())
                if (auto* icon = herosFirstLst[s].Get()) icon->Create(zhenRongIndex, int(s), h);
            if (s < group1.size() && s < 6) WeiMianZhanTeams::ShowHeroView(group1[s].Get(), h ? h->templateId : 0, kRenderQ[s]);
        }
    if (!weiMianZhanRoleVo) return;
    // the old records die only after every icon shows a new one
    std::vector<std::unique_ptr<HeroVo>> enemy = WeiMianZhanTeams::Enemy(*weiMianZhanRoleVo, zhenRongIndex);
    for (size_t s = 0; s < enemy.size(); ++s) {
        if (s < herosEnemyLst.size())
            if (auto* icon = herosEnemyLst[s].Get()) icon->Create(zhenRongIndex, int(s), enemy[s].get());
        if (s < group2.size() && s < 6) WeiMianZhanTeams::ShowHeroView(group2[s].Get(), enemy[s]->templateId, kRenderQ[s]);
    }
    enemy_ = std::move(enemy);
}

void WeiMianZhanTiaoZhanPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnNext.Get() || btn == btnBefore.Get()) {
        if (isInChallenge) return;
        zhenRongIndex += btn == btnNext.Get() ? 1 : -1;
        // Paging stops at both ends without a redraw: next on 3 gives 4, which is set back to 3,
        // and before on 1 gives 0, which is set back to 1.
        if (zhenRongIndex >= 4) zhenRongIndex = 3;
        else if (zhenRongIndex <= 0) zhenRongIndex = 1;
        else ShowView();
        return;
    }
    if (btn == btnStart.Get()) {
        if (isInChallenge) return;
        // From here the line-up is locked. Nothing in this panel turns the touch areas on again or
        // clears isInChallenge.
        TouchBoxEnable();
        ScreenKit::Show(btnStart, false);
        ScreenKit::Show(labInfo, true);
        // The replays count up from pairing 1, whichever pairing was on view when the button was
        // pressed.
        zhenRongIndex = 1;
        // Sent ahead of the challenge, so that the swaps made here go out before the request to
        // fight.
        WeiMianZhanTeams::SendBuZhen();
        const WeiMianZhanModel* m = WeiMianZhanUi::Model();
        // Taken before the fight is sent, because the result panel is to get the score as it stood
        // until then. An index of -1 or one past the list gives 0.
        scoreHighestToday = m && index >= 0 && size_t(index) < m->data.jifens.size() ? m->data.jifens[size_t(index)] : 0;
        WeiMianZhanChallengePacket fight;
        fight.operate = WeiMianZhanChallengePacket::CHALLENGE;
        fight.enemyId = weiMianZhanRoleVo ? weiMianZhanRoleVo->roleId : std::string();
        ScreenKit::Send(fight);
        isInChallenge = true;
        ScreenKit::Show(btnTiaoZhen, false);
        ScreenKit::Show(btnHuanJiang, false);
        return;
    }
    if (btn == btnHuanJiang.Get()) {
        if (isInChallenge || changePanelIsOpen) return;
        // The list replaces the hero the player tapped last (its detail shows which one).
        if (!currentCellIcon) {
            ScreenKit::Tip(kPickFirst);
            return;
        }
        ScreenKit::Open(PANEL_ID::WeiMianZhanTiaoZhanHeroSelectPanel);
        return;
    }
    if (btn == btnTiaoZhen.Get()) {
        // Set before the panel opens. Both panels listen to BuZhenMove and BuZhenShangZhen, and
        // while this flag is up the challenge panel leaves them to the other one; otherwise one
        // drop or pick could be handled twice.
        changePanelIsOpen = true;
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::WeiMianZhanTiaoZhanZhengRongChangePanel);
        if (auto* change = go ? go->GetComponent<WeiMianZhanTiaoZhanZhengRongChangePanel>() : nullptr)
            change->Create(weiMianZhanRoleVo);
        return;
    }
    BattlePanel* view = battlePanel.Get();
    if (btn == btnSkip.Get()) {
        if (view) view->TiaoGuo();
        return;
    }
    if (btn == btnSkipAll.Get()) {
        if (view) view->TiaoGuo();
        // With 3 the close handler takes the battle for the last one and opens the final result,
        // where 1 or 2 would start another replay. It has to be in place before the process result
        // panel closes, since that closing is what moves the challenge on.
        battleIndex = 3;
        ScreenKit::Close(PANEL_ID::WeiMianZhanProcessResultPanel);
        return;
    }
    if (txtBattleSpeed && btn == txtBattleSpeed->gameObject()) {
        DataPool* pool = DataPool::instance;
        UIDataModel* ui = pool ? pool->uiData.get() : nullptr;
        if (!ui) return;
        // Steps up by one and wraps round to 1: with maxSpeed 3, taps from speed 1 give 2, 3 and
        // 1. A speed already above the limit also goes to 1 on the next tap.
        ui->nowBattleSpeed = ui->nowBattleSpeed < maxSpeed ? ui->nowBattleSpeed + 1 : 1;
        ScreenKit::Text(txtBattleSpeed, std::to_string(ui->nowBattleSpeed));
        BattlePanel::SetTimeScale(ui->nowBattleSpeed);
        localStorage::setItem(SpeedKey(), std::to_string(ui->nowBattleSpeed));
    }
}

// Sets the highest speed the player may choose. With zhuanshen below 1 the stage decides: under 10
// the limit is 1 and the speed label, which is also the button, is hidden; 10 to 700 gives 2, and
// 701 upwards gives 3. From zhuanshen 1 on the static row decides, or 1 if there is no row.
void WeiMianZhanTiaoZhanPanel::SetupSpeed() {
    DataPool* pool = DataPool::instance;
    UIDataModel* ui = pool ? pool->uiData.get() : nullptr;
    const int zhuanshen = pool && pool->hooks.zhuanshen ? pool->hooks.zhuanshen() : 0;
    if (zhuanshen < 1) {
        const int stage = WeiMianZhanUi::GuajiLevel();
        maxSpeed = stage < 10 ? 1 : stage <= 700 ? 2 : 3;
        if (stage < 10) return ScreenKit::Show(txtBattleSpeed, false);
    } else {
        const StaticDataPool* t = StaticDataPool::instance;
        const StaticZhuanShenVo* row = t && t->staticZhuanShenPool ? t->staticZhuanShenPool->GetStaticDataVo(zhuanshen) : nullptr;
        maxSpeed = row ? row->speed : 1;
    }
    ScreenKit::Show(txtBattleSpeed, true);
    if (ui && pool) ScreenKit::Text(txtBattleSpeed, std::to_string(ui->GetNowBattleSpeed(pool->roleVo.roleId)));
}

void WeiMianZhanTiaoZhanPanel::TouchBoxEnable() {
    for (auto* list : {&herosFirstLst, &herosEnemyLst})
        for (const auto& ref : *list)
            if (auto* icon = ref.Get()) icon->SetTouch(false);
}

// Exchanges the dropped hero with the first other own slot that lies nearer to the drop than
// kHeroReach. Both points are local positions, so the icons have to share one parent for the
// distance to mean anything. One drop makes at most one swap; with no slot in reach nothing
// changes, as the icon has already gone home.
void WeiMianZhanTiaoZhanPanel::BuZhenMove(const EventParam& arg) {
    WeiMianZhanTiaoZhanCellIcon* dropped = As<WeiMianZhanTiaoZhanCellIcon>(arg);
    if (changePanelIsOpen || !dropped) return;
    // only a drop from this screen's own line
    bool mine = false;
    for (const auto& ref : herosFirstLst) mine = mine || ref.Get() == dropped;
    if (!mine) return;
    for (const auto& ref : herosFirstLst) {
        WeiMianZhanTiaoZhanCellIcon* c = ref.Get();
        if (!c || c == dropped) continue;
        const plat::Vec3 a = c->gameObject()->localPosition(), b = dropped->targetPoint;
        if (std::hypot(a.x - b.x, a.y - b.y) >= WeiMianZhanTeams::kHeroReach) continue;
        WeiMianZhanTeams::Swap(zhenRongIndex, dropped->index, zhenRongIndex, c->index);
        ShowView();
        return;
    }
}

// Remembers the own icon tapped last. BtnClick will not open the hero list without it, and
// BuZhenShangZhen puts the picked hero into its slot.
void WeiMianZhanTiaoZhanPanel::IconClick(const EventParam& arg) {
    if (auto* icon = As<WeiMianZhanTiaoZhanCellIcon>(arg)) currentCellIcon = icon;
}

void WeiMianZhanTiaoZhanPanel::BuZhenShangZhen(const EventParam& arg) {
    HeroVo* picked = As<HeroVo>(arg);
    WeiMianZhanTiaoZhanCellIcon* icon = currentCellIcon.Get();
    if (changePanelIsOpen || !picked || !icon) return;
    currentHeroVo = picked;
    // The slot comes from the icon but the team from zhenRongIndex, because the same icons serve
    // all three pairings. If Pick refuses, the hero list stays open for another choice.
    if (!WeiMianZhanTeams::Pick(picked, zhenRongIndex, icon->index)) return;
    ShowView();
    ScreenKit::Close(PANEL_ID::WeiMianZhanTiaoZhanHeroSelectPanel);
}

void WeiMianZhanTiaoZhanPanel::StartBattle(int number) {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (!m || !m->weiMianBattle) return;
    const std::shared_ptr<BattleModel> records[] = {m->weiMianBattle->battle1, m->weiMianBattle->battle2, m->weiMianBattle->battle3};
    // The caller has to keep number within 1 to 3, as it is used here as an index without a test.
    std::shared_ptr<BattleModel> record = records[number - 1];
    if (!record) {
        // a record without this battle goes straight to the result
        plat::Log::Error("位面战 challenge record lacks battle " + std::to_string(number) + "; showing the result");
        battleIndex = 1;
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::WeiMianZhanResultPanel);
        if (auto* result = go ? go->GetComponent<WeiMianZhanResultPanel>() : nullptr) result->Create(scoreHighestToday, index);
        return;
    }
    plat::GameObject* holder = battleContainer.Get();
    plat::GameObject* go = holder ? Tools::CreateSceneObject(kBattleView, holder, {0, 0, 0}, {1, 1, 1}) : nullptr;
    auto* view = go ? go->GetComponent<BattlePanel>() : nullptr;
    if (!view) {
        plat::Log::Error("位面战 challenge: the battle view did not load");
        return;
    }
    view->SetRanderQ(holder);
    view->zhenYingZhanRound = number;
    view->SetBattleModel(record);
    battlePanel = view;
    // Hidden only once the view has loaded, so a failed load leaves the line-up on screen.
    ScreenKit::Show(herosGroup, false);
    ScreenKit::Show(btnCloseBg, false);
}

void WeiMianZhanTiaoZhanPanel::BattleData(const EventParam&) {
    battleIndex = 1;
    StartBattle(1);
}

// Moves the challenge on when the process result panel closes; other closings fail the cast.
// battleIndex names the battle just finished: 1 starts battle 2, 2 starts battle 3, and 3 resets
// the count to 1 and opens the final result.
void WeiMianZhanTiaoZhanPanel::AddBattlePlayIndex(const EventParam& closed) {
    if (!As<WeiMianZhanProcessResultPanel>(closed)) return;
    // The pairing on view follows the battles but stops at 3, the last one ShowView accepts.
    if (zhenRongIndex < 3) {
        ++zhenRongIndex;
        ShowView();
    }
    // The finished view goes before StartBattle puts the next one into the same container, so that
    // two replays do not lie on top of each other.
    if (BattlePanel* view = battlePanel.Get())
        if (plat::Runtime* rt = plat::Runtime::Current()) rt->Destroy(view->gameObject());
    battlePanel = nullptr;
    ScreenKit::Show(btnSkip, false);
    ScreenKit::Show(btnSkipAll, false);
    const int was = battleIndex++;
    if (was == 1 || was == 2) return StartBattle(was + 1);
    battleIndex = 1;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::WeiMianZhanResultPanel);
    if (auto* result = go ? go->GetComponent<WeiMianZhanResultPanel>() : nullptr) result->Create(scoreHighestToday, index);
}

// Takes text of the form "18|5", where the part after the bar is the turn, and ignores other
// prefixes. Here turn 5 puts up a round mark, shows both skip buttons and hides labInfo. Turns 0
// and 1 show labInfo and hide the buttons.
void WeiMianZhanTiaoZhanPanel::ShowRound(const EventParam& arg) {
    const std::string* text = std::any_cast<std::string>(&arg);
    if (!text || *text == "-1") return;
    const size_t bar = text->find('|');
    if (bar == std::string::npos || text->substr(0, bar) != "18") return;
    const std::string turn = text->substr(bar + 1);
    plat::GameObject* mark = groupRound ? Tools::CreateSceneObject("Effects/Round/Round", groupRound.Get(), {0, 0, 0}, {1, 1, 1}) : nullptr;
    if (auto* label = mark ? mark->GetComponentInChildren<plat::UILabel>(true) : nullptr) label->SetText(turn);
    const bool later = turn != "1" && turn != "0";
    ScreenKit::Show(btnSkip, later);
    ScreenKit::Show(btnSkipAll, later);
    ScreenKit::Show(labInfo, !later);
}

void WeiMianZhanTiaoZhanPanel::OnCloseChangePanel(const EventParam& closed) {
    // only the change panel's own close ends the change mode
    if (!As<WeiMianZhanTiaoZhanZhengRongChangePanel>(closed)) return;
    // The change panel edits the same WeiMianZhanTeams data that this panel draws, so the pairing
    // on view may be out of date by now.
    ShowView();
    changePanelIsOpen = false;
}
