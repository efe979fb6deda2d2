/*
 * Runs the hub of a run: shows the opponent, lets the player arrange six heroes, and opens the
 * screen that the run's state calls for. The model holds the server's line-up, while T::Slots()
 * holds the one being edited; InitBuZhen copies the first into the second, and the pick and drag
 * handlers change only the second. UpdateBuZhen redraws from the slots after each edit. The start
 * button passes the slots to battleComponent, which reports back when the replay begins. Update
 * watches the server clock and ends the run's screens when the day turns.
 */
#include "pvp/battlefield/panels/ZhanChangBattlePanel.h"

#include <algorithm>
#include <cmath>

#include "account/login/LoginManager.h"
#include "account/login/StaticServerListPool.h"
#include "battle/lineup/BuZhenGuide.h"
#include "core/GameMain.h"
#include "core/MyDateTime.h"
#include "core/Tools.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/SimpleHeroInfo.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/Random.h"
#include "platform/widgets/UIPanel.h"
#include "pvp/battlefield/panels/ZhanChangBattleStartPanel.h"
#include "pvp/battlefield/panels/ZhanChangNextBattlePanel.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticZhanChangJiFenPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"

namespace {
constexpr const char* kViewTemplate = "UI/BattlePanel/SpineActiveView";
// Used only for the plate of a picked hero, which shows this level for whichever hero it is.
constexpr int kHeroLevel = 150;

// Hour and day number of the server clock in UTC+8.
std::pair<int, int64_t> HourAndDay() {
    // The server clock is divided down to seconds, and the day is counted from midnight in UTC+8.
    // For s = 57599 the hour is 23 and the day 86399 / 86400 = 0; one second later the hour is 0
    // and the day 1.
    const int64_t s = DataPool::ServerNow() / 1000;
    return {MyDateTime(s, 8).Hour(), (s + 8 * 3600) / 86400};
}
using ZhanChangUi::Of;
} // namespace

template <class T>
void ZhanChangBattlePanelT<T>::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("map", map);
    v.Field("btnLeave", btnLeave);
    v.Field("btnStart", btnStart);
    v.Field("btnStage", btnStage);
    v.Field("txtNowBattle", txtNowBattle);
    v.Field("txtBattleTime", txtBattleTime);
    v.Field("txtName", txtName);
    v.Field("txtServer", txtServer);
    v.Field("groupWaitZhanDou", groupWaitZhanDou);
    v.Field("groupBuZhen", groupBuZhen);
    v.Field("buzhenGuide", buzhenGuide);
    v.Field("buzhenCells", buzhenCells);
    v.Field("nowHeroInfo", nowHeroInfo);
    v.Field("groupShangZhen", groupShangZhen);
    v.Field("groupScroll", groupScroll);
    v.Field("scrollView", scrollView);
    v.Field("tsEnemys", tsEnemys);
    v.Field("imgProgress", imgProgress);
    v.Field("imgProgressFail", imgProgressFail);
    v.Field("battleComponent", battleComponent);
    v.Field("buffComponent", buffComponent);
}

template <class T>
void ZhanChangBattlePanelT<T>::Start() {
    BasePanel::Start();
    // The callback is stored in another component, so it holds a Ref and checks it, rather than a
    // bare this that could dangle.
    plat::Ref<ZhanChangBattlePanelT> self(this);
    if (auto* battle = battleComponent.Get())
        battle->onBattleStart = [self] {
            if (auto* hub = self.Get()) hub->OnBattleStart();
        };
    for (plat::GameObject* b : {btnStage.Get(), btnStart.Get(), btnLeave.Get()})
        if (b) BindClick(b, "BtnClick", &ZhanChangBattlePanelT::BtnClick);
    using P = ZhanChangBattlePanelT;
    listeners_.Add(T::kEvtClick, RefCallback(this, &P::OnBuZhenClick));
    listeners_.Add(T::kEvtShangZhen, RefCallback(this, &P::OnBuZhenShangZhen));
    listeners_.Add(T::kEvtMove, RefCallback(this, &P::OnBuZhenMove));
    listeners_.Add(GameEventTypeDefine::BuZhenStart, RefCallback(this, &P::OnBuZhenStart));
    listeners_.Add(GameEventTypeDefine::PnClose, RefCallback(this, &P::OnBattleEnd));
    listeners_.Add(T::kPd, RefCallback(this, &P::OnState));
    // The slots must be filled before UpdateBuZhen draws from them. OnState is called directly
    // because the model may already hold a state whose message came before this panel began to
    // listen.
    InitBuZhen();
    ShowView();
    OnState();
    UpdateBuZhen();
    if (plat::UITexture* bg = map.Get())
        bg->SetTexture("gamelevelMap/wujinMAP/wujinFB" + std::to_string(plat::Random::Shared().Range(0, 11)));
    // Seeds the clock values, so the first Update compares with the present day instead of taking
    // the start for a day change.
    const auto [hour, day] = HourAndDay();
    lastHour = hour;
    lastDay = int(day);
}

template <class T>
void ZhanChangBattlePanelT<T>::OnDestroyed() {
    // Listeners go first, so no event reaches the panel while the base class tears it down.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

template <class T>
void ZhanChangBattlePanelT<T>::ClosePanel() {
    ScreenKit::Close(panelId);
    ScreenKit::Open(T::kEntry);
}

template <class T>
void ZhanChangBattlePanelT<T>::ShowView() {
    const typename T::Model* m = T::GetModel();
    if (!m) return;
    const StaticHeroPool* heroes = T::HeroPool();
    const std::vector<int32_t> enemyLine = m->enemy ? m->enemy->buzhen : std::vector<int32_t>{};
    // All places are cleared, not just those the new line-up fills, so a shorter line-up leaves no
    // figure of the previous opponent behind.
    for (size_t i = 0; i < tsEnemys.size(); ++i)
        if (plat::GameObject* at = tsEnemys[i].Get()) Tools::ClearTransFormChild(at);
    for (size_t i = 0; i < enemyLine.size() && i < tsEnemys.size(); ++i) {
        // An id of 0 is an empty place. m->enemy needs no test here, because enemyLine is empty
        // without an enemy and the loop does not run.
        const auto* hero = enemyLine[i] != 0 ? m->enemy->GetHero(enemyLine[i]) : nullptr;
        plat::GameObject* at = tsEnemys[i].Get();
        if (!hero || !at || !heroes || !heroes->GetStaticDataVo(hero->templateId)) continue;
        plat::GameObject* go = Tools::CreateSceneObject(kViewTemplate, at, {0, 0, 0}, {1, 1, 1});
        if (auto* view = go ? go->GetComponent<SpineHeroView>() : nullptr) {
            view->Create(hero->templateId, -1, hero->juexing ? ZhanChangUi::JueXingSkin(hero->templateId) : 0);
            // Places 0 to 5 get 2, 3, 4, 2, 3, 4.
            view->ChangeRanderQ(2 + int(i % 3));
            view->ChangeScale();
        }
    }
    // The opponent's server in the player's group; the list's first row when it has none.
    std::string server;
    if (const auto& list = LoginManager::staticServerListPool) {
        const GameMain* game = GameMain::instance;
        const StaticServerListVo* row =
            m->enemy && game ? list->GetStaticDataVo(game->serverType, m->enemy->serverId) : nullptr;
        if (!row && !list->datapool.empty()) row = &list->datapool.front();
        if (row) server = row->serverName;
    }
    ScreenKit::Text(txtServer, "(" + server + ")");
    ScreenKit::Text(txtName, m->enemy ? m->enemy->roleName : std::string());
    if (plat::UILabel* name = txtName.Get())
        if (plat::UILabel* srv = txtServer.Get()) {
            plat::Vec3 p = name->gameObject()->localPosition();
            // The name sits to the left of the server text with a gap of 2: a server label at x
            // 100 and 80 wide puts the name at 18. The width is read after both texts are set.
            p.x = srv->gameObject()->localPosition().x - float(srv->width()) - 2;
            name->gameObject()->SetLocalPosition(p);
        }
    const int losses = ZhanChangUi::ShowGems(m->progressList, m->winLoseList, imgProgress, imgProgressFail).losses;
    // The text counts down from 2, so one loss shows 1 and two show 0.
    ScreenKit::Text(txtBattleTime, "[8cc9e8]剩余战败次数:[2dff90]" + std::to_string(2 - losses));
    ScreenKit::Text(txtNowBattle, "第" + ZhanChangBattleStartPanelT<T>::BattleNum(*m) + "战");
}

// Maps the model's nowState to a screen; states not listed do nothing. While a replay is on, the
// draft for QUANXUAN_3 and the result panels for SHIJIAN are held back, so they do not cover the
// battle.
template <class T>
void ZhanChangBattlePanelT<T>::OnState(const EventParam&) {
    const typename T::Model* m = T::GetModel();
    if (!m) return;
    const int32_t state = m->nowState;
    const bool battle = battleComponent && battleComponent->ifBattle;
    using S = ZhanChangState;
    auto next = [&](PANEL_ID id) {
        plat::GameObject* go = ScreenKit::Open(id);
        if (auto* panel = go ? go->GetComponent<ZhanChangNextBattlePanelT<T>>() : nullptr) panel->CreateByBol(m->GetLastResult());
    };
    // The result panels are closed before the event's own panel opens, so that it does not share
    // the screen with them.
    auto event = [&](PANEL_ID id) {
        ScreenKit::Close(T::kNext);
        if (T::kEventCopy) ScreenKit::Close(T::kNext4);
        ScreenKit::Open(id);
    };
    if (state == S::START_BATTLE) {
        // The slots are reloaded from the model here, which replaces edits in the slots that the
        // model's line-up does not contain.
        InitBuZhen();
        UpdateBuZhen();
        ShowView();
    } else if (S::IsChuShi(state) || (T::kEventCopy && (state == S::QUANXUAN_1 || state == S::QUANXUAN_2))) {
        ScreenKit::Open(T::kChuShi);
    } else if (T::kEventCopy && state == S::QUANXUAN_3) {
        if (!battle) ScreenKit::Open(T::kChuShi);
    } else if (state == S::SHIJIAN) {
        // nowWinNum is not among the keys both modes share, so if constexpr is needed: it discards
        // this branch for a mode without kEventCopy.
        if constexpr (T::kEventCopy) {
            // Four wins alone do not choose kNext4; the last battle must be a win too. At four
            // wins followed by a loss, kNext opens.
            if (!battle) next(m->nowWinNum == 4 && m->GetLastResult() ? T::kNext4 : T::kNext);
            ScreenKit::Close(T::kChuShi);
        } else if (!battle) {
            next(T::kNext);
        }
    } else if (state == S::ZHAOMU) {
        event(T::kZhaoMu);
    } else if (state == S::JUEXING) {
        event(T::kJueXing);
    } else if (state == S::BUFF) {
        event(T::kBuff);
    }
}

// Needs at least six entries in m->buzhen, as the model's default of six zeros provides; 0 empties
// the slot. The cells are drawn only after all six slots are set.
template <class T>
void ZhanChangBattlePanelT<T>::InitBuZhen() {
    const typename T::Model* m = T::GetModel();
    auto* slots = T::Slots();
    if (!m || !slots) return;
    for (int i = 0; i < 6; ++i) {
        const int32_t id = m->buzhen[size_t(i)];
        (*slots)[i] = id == 0 ? nullptr : m->GetHeroShared(id);
    }
    for (size_t i = 0; i < buzhenCells.size(); ++i)
        if (Cell* c = buzhenCells[i].Get()) c->Create(int(i), (*slots)[int(i)]);
}

// Returns a negative number when a goes first. The saved line-up leads, then heroes with juexing
// set, then the lower templateId. With 5 saved, 7 having juexing and 3 having neither, the order
// is 5, 7, 3.
template <class T>
int ZhanChangBattlePanelT<T>::Sort(const Hero& a, const Hero& b, const std::vector<int32_t>& saved) {
    auto in = [&](const Hero& h) { return std::find(saved.begin(), saved.end(), h.templateId) != saved.end(); };
    if (in(a) != in(b)) return in(a) ? -1 : 1;
    if (a.juexing != b.juexing) return a.juexing ? -1 : 1;
    return a.templateId < b.templateId ? -1 : a.templateId > b.templateId ? 1 : 0;
}

template <class T>
std::vector<std::vector<std::shared_ptr<typename T::HeroVo>>> ZhanChangBattlePanelT<T>::Rows(
    std::vector<std::shared_ptr<Hero>> heros, const std::vector<int32_t>& saved) {
    // Null entries must go before the sort, since its comparison dereferences both sides.
    heros.erase(std::remove(heros.begin(), heros.end(), nullptr), heros.end());
    std::stable_sort(heros.begin(), heros.end(),
                     [&](const auto& a, const auto& b) { return Sort(*a, *b, saved) < 0; });
    // Six heroes to a row, rounded up, with at least three rows: 13 heroes give 3 rows and 19 give
    // 4. Hero 8 lands in row 1, column 2, and cells past the last hero stay null.
    const size_t rows = std::max<size_t>(3, (heros.size() + 5) / 6);
    std::vector<std::vector<std::shared_ptr<Hero>>> out(rows, std::vector<std::shared_ptr<Hero>>(6));
    for (size_t j = 0; j < heros.size(); ++j) out[j / 6][j % 6] = heros[j];
    return out;
}

template <class T>
void ZhanChangBattlePanelT<T>::UpdateBuZhen() {
    const typename T::Model* m = T::GetModel();
    auto* slots = T::Slots();
    if (!m || !slots) return;
    for (size_t i = 0; i < buzhenCells.size(); ++i)
        if (Cell* c = buzhenCells[i].Get()) c->Create(int(i), (*slots)[int(i)]);
    // The list is ordered by the model's saved line-up, not by the slots, so edits do not
    // reshuffle it.
    auto rows = Rows(m->heros, m->buzhen);
    ZhanChangUi::Refill(scrollView.Get(), T::kHeroBar, std::vector<std::any>(rows.begin(), rows.end()));
    // This clears nowHeroVo, so a handler must store the pick in its slot before it calls
    // UpdateBuZhen.
    CancelPick();
}

// Returns from placing a hero to browsing the list, and forgets the picked hero.
template <class T>
void ZhanChangBattlePanelT<T>::CancelPick() {
    ScreenKit::Show(groupScroll, true);
    ScreenKit::Show(btnStage, false);
    ScreenKit::Show(nowHeroInfo, false);
    ScreenKit::Show(groupShangZhen, false);
    nowHeroVo = nullptr;
}

template <class T>
void ZhanChangBattlePanelT<T>::OnBuZhenShangZhen(const EventParam& arg) {
    const auto* hero = std::any_cast<std::shared_ptr<Hero>>(&arg);
    auto* slots = T::Slots();
    // Covers a payload of another type as well as a null hero.
    if (!hero || !*hero || !slots) return;
    for (const auto& [slot, placed] : *slots)
        if (placed == *hero) {
            ScreenKit::Tip("该伙伴已上阵");
            return;
        }
    nowHeroVo = *hero;
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroVo* mainRow = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(nowHeroVo->templateId) : nullptr;
    if (SimpleHeroInfo* plate = nowHeroInfo.Get()) {
        auto simple = std::make_shared<SimpleHeroVo>();
        simple->templateId = nowHeroVo->templateId;
        simple->level = kHeroLevel;
        plate->Create(simple, mainRow);
    }
    ScreenKit::Show(nowHeroInfo, true);
    ScreenKit::Show(groupShangZhen, true);
    ScreenKit::Show(btnStage, true);
    ScreenKit::Show(groupScroll, false);
    if (BuZhenGuide* guide = buzhenGuide.Get()) {
        // The guide gets one entry per cell, null for a cell without a hero, so positions in the
        // list match the cells. Without a row in the main hero pool the guide is hidden.
        std::vector<const StaticHeroVo*> up;
        for (auto& c : buzhenCells) up.push_back(c ? c->staticHeroVo : nullptr);
        if (mainRow) guide->Create(mainRow, up);
        guide->gameObject()->SetActive(mainRow != nullptr);
    }
}

template <class T>
void ZhanChangBattlePanelT<T>::OnBuZhenClick(const EventParam& arg) {
    Cell* cell = Of<Cell>(arg);
    auto* slots = T::Slots();
    // Past this check a null nowHeroVo is valid: clicking a cell with no hero picked empties its
    // slot.
    if (!cell || !slots || cell->pos < 0 || cell->pos > 5) return;
    (*slots)[cell->pos] = nowHeroVo;
    UpdateBuZhen();
}

template <class T>
void ZhanChangBattlePanelT<T>::OnBuZhenStart(const EventParam&) {
    ScreenKit::Show(buzhenGuide, false);
    ScreenKit::Show(groupShangZhen, true);
}

template <class T>
void ZhanChangBattlePanelT<T>::OnBuZhenMove(const EventParam& arg) {
    Cell* dragged = Of<Cell>(arg);
    auto* slots = T::Slots();
    if (!dragged || !slots) return;
    // The one nearest slot closer than the drop distance, so a drop between two slots never
    // moves the hero twice.
    Cell* target = nullptr;
    // Starting from the limit makes one test serve both purposes. Cells at 40 and then 25, both
    // within the limit, leave the second as target; one exactly at the limit is not taken. The
    // distances use local positions, so the cells need a common parent.
    float best = kDropDistance;
    const plat::Vec3 at = dragged->gameObject()->localPosition();
    for (auto& ref : buzhenCells) {
        Cell* c = ref.Get();
        if (!c || c == dragged) continue;
        const plat::Vec3 p = c->gameObject()->localPosition();
        const float d = std::sqrt((p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y) + (p.z - at.z) * (p.z - at.z));
        if (d < best) {
            best = d;
            target = c;
        }
    }
    // Swapping also covers an empty target, whose null moves to the dragged hero's old slot.
    // Without a target the slots stay as they are and the redraw below still runs.
    if (target && dragged->pos >= 0 && dragged->pos <= 5 && target->pos >= 0 && target->pos <= 5)
        std::swap((*slots)[dragged->pos], (*slots)[target->pos]);
    ScreenKit::Show(groupShangZhen, false);
    UpdateBuZhen();
}

template <class T>
void ZhanChangBattlePanelT<T>::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnLeave.Get()) {
        ScreenKit::Open(T::kLeave);
    } else if (btn == btnStage.Get()) {
        CancelPick();
    } else if (btn == btnStart.Get()) {
        auto* slots = T::Slots();
        if (!slots) return;
        std::vector<int32_t> line;
        // The ids are collected in slot order, and the first empty slot ends the attempt before
        // anything is sent or hidden.
        for (int i = 0; i < 6; ++i) {
            const auto& h = (*slots)[i];
            if (!h) {
                ScreenKit::Tip("必须上满六人才能开始战斗");
                return;
            }
            line.push_back(h->templateId);
        }
        if (auto* battle = battleComponent.Get()) battle->BattleStart(line);
        ScreenKit::Show(groupWaitZhanDou, false);
    }
}

// Called by battleComponent once the replay is in place, not when the start button is tapped;
// until then only groupWaitZhanDou is hidden.
template <class T>
void ZhanChangBattlePanelT<T>::OnBattleStart() {
    ScreenKit::Show(groupBuZhen, false);
    if (auto* buffs = buffComponent.Get()) buffs->BattleStart();
}

template <class T>
void ZhanChangBattlePanelT<T>::OnBattleEnd(const EventParam& arg) {
    const BasePanel* panel = Of<BasePanel>(arg);
    if (!panel) return;
    const PANEL_ID id = panel->panelId;
    // The event copy's mid-run result leads to the free pick: the editor waits for what follows.
    if (id != T::kNext && id != T::kNext4 && id != T::kResult) return;
    ScreenKit::Show(groupBuZhen, true);
    ScreenKit::Show(groupWaitZhanDou, true);
}

template <class T>
void ZhanChangBattlePanelT<T>::Update() {
    const auto [hour, day] = HourAndDay();
    // Also a day that changed between two frames: a paused client may never see 23 turn to 0.
    const bool turned = (lastHour == 23 && hour == 0) || day != lastDay;
    // Both values are stored before Refresh, so one midnight, which meets both conditions at once,
    // refreshes a single time.
    lastHour = hour;
    lastDay = int(day);
    if (turned) Refresh();
}

template <class T>
void ZhanChangBattlePanelT<T>::Refresh() {
    const typename T::Model* m = T::GetModel();
    // The wins are copied before the panels are destroyed, and count as 0 without a model.
    const int32_t wins = m ? m->nowProgress : 0;
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    for (int id : T::kMidnight) {
        // The run this refresh ends asks for no battle.
        if (id == ToInt(T::kStart))
            if (plat::GameObject* go = ui->GetPanelByIntId(id))
                if (auto* start = go->GetComponent<ZhanChangBattleStartPanelT<T>>()) start->onFinish = nullptr;
        ui->DestroyInt(id);
    }
    ScreenKit::Open(T::kEntry);
    std::string text = "传奇战场已刷新，本次战斗强制结束";
    if (!T::kEventCopy) {
        const StaticDataPool* t = StaticDataPool::instance;
        // The win count is the key of the score table; a count without a row is reported as 0.
        const StaticZhanChangJiFenVo* row =
            t && t->staticZhanChangJiFenPool ? t->staticZhanChangJiFenPool->GetStaticDataVo(wins) : nullptr;
        text += "，你获得了" + std::to_string(wins) + "次胜利，获得" + std::to_string(row ? row->jifen : 0) + "传奇币。";
    }
    ui->CreateConfirmPanel(text, {});
}

// Both modes compile these bodies in full, so names such as kNext4 and kResult2 must exist in each
// traits type, even where kEventCopy is false.
template class ZhanChangBattlePanelT<ZhanChangTraits>;
template class ZhanChangBattlePanelT<KuangYeZhanChangTraits>;
