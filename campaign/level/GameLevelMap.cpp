/*
 * Runs the walk between campaign fights: the line-up stands in group1 while a drawn enemy wave in
 * group2 slides left towards it. WaveRows feeds UpdateVo, which rebuilds the scrolling layers when
 * the icon changes and has UpdateEnemy draw a wave. Walk then moves that wave each frame and, on
 * arrival, sends either a boss request or the idle fight. mv says the walk is running, bl that the
 * wave has arrived, and the pool's lianXuTiaoZhanTime, shared with GameLevelPanel, picks the kind
 * of fight. After an arrival nothing moves until StartMove sets mv again.
 */
#include "campaign/level/GameLevelMap.h"

#include <algorithm>
#include <cmath>

#include "battle/lineup/BuZhenVo.h"
#include "battle/replay/BattlePanel.h"
#include "campaign/level/FuBenPacket.h"
#include "campaign/level/FubenModel.h"
#include "campaign/level/MapHeroCell.h"
#include "campaign/level/MapMoveComponent.h"
#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/FrameCenterManager.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/script/PatchHooks.h"
#include "startup/config/StaticDataPool.h"

namespace {

StaticGameLevelPool* Levels() {
    StaticDataPool* t = StaticDataPool::instance;
    return t ? t->staticGameLevelPool.get() : nullptr;
}
FubenModel* Fuben() { return DataPool::instance ? DataPool::instance->fubenModel.get() : nullptr; }

// Copies the rows of the current idle level, so the map holds no pointers into the table. A
// missing model or table gives an empty list, which UpdateVo and Walk both treat as nothing to do.
std::vector<StaticGameLevelVo> WaveRows() {
    std::vector<StaticGameLevelVo> rows;
    const FubenModel* f = Fuben();
    StaticGameLevelPool* pool = Levels();
    if (!f || !pool) return rows;
    for (const StaticGameLevelVo* r : pool->GetStaticDataVoRate(f->guajiLevel))
        if (r) rows.push_back(*r);
    return rows;
}

struct Listener {
    int id;
    void (GameLevelMap::*fn)(const EventParam&);
};
// Listen adds and removes handlers from this one table, so a new event needs just one entry here
// to be both registered and released.
const Listener kListeners[] = {
    {Opcodes::RESPONSE_STARTPACKET_END, &GameLevelMap::OnStartPacketEnd},
    {GameEventTypeDefine::ShowNextLevelTitle, &GameLevelMap::ShowView},
    {GameEventTypeDefine::GameLevelMap_Start, &GameLevelMap::StartMove},
    {GameEventTypeDefine::GameLevelMap_Stop, &GameLevelMap::StopMove},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &GameLevelMap::UpdateMeView},
    {Opcodes::RESPONSE_BUZHEN, &GameLevelMap::UpdateMeView},
    {GameEventTypeDefine::ResetGameLevelMap, &GameLevelMap::ResetMap},
    {GameEventTypeDefine::BattleSpeedChange, &GameLevelMap::ChangeMapSpeed},
};
} // namespace

GameLevelMap::GameLevelMap() = default;
GameLevelMap::~GameLevelMap() = default;

void GameLevelMap::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("map0", map0);
    v.Field("map1", map1);
    v.Field("map2", map2);
    v.Field("group1", group1);
    v.Field("group2", group2);
    v.Field("pos1Rects", pos1Rects);
    v.Field("pos2Rects", pos2Rects);
    v.Field("wid", wid);
}

// The two rows of three interleave: in rising queue order the slots run 0, 3, 1, 4, 2, 5. With
// renderQ 50, slot 4 is drawn at 68. A slot outside the range adds 0.
int GameLevelMap::SlotRenderQ(int slot) {
    static constexpr int kQ[kSlots] = {3, 13, 23, 8, 18, 28};
    return slot >= 0 && slot < kSlots ? kQ[slot] : 0;
}

// For camp 2 the answer is built from the arrival point, not from where group2 is now, so it holds
// even while the wave is still walking. With group1 at x -200 and wid 436 the wave's origin is
// 236; an anchor at x 50 under a group scale of 0.5 then lands at 261, before the map's own
// transform.
std::optional<plat::Vec3> GameLevelMap::FightPoint(int camp, int slot) const {
    const auto& anchors = camp == 1 ? pos1Rects : pos2Rects;
    const plat::GameObject* group = (camp == 1 ? group1 : group2).Get();
    const plat::GameObject* line = group1.Get();
    const plat::GameObject* anchor = slot >= 0 && size_t(slot) < anchors.size() ? anchors[size_t(slot)].Get() : nullptr;
    if ((camp != 1 && camp != 2) || !group || !line || !anchor) return std::nullopt;
    const plat::Vec3 a = anchor->localPosition(), s = group->localScale();
    const plat::Vec3 at = camp == 1 ? group->localPosition() : plat::Vec3{line->localPosition().x + float(wid), 0, 0};
    return gameObject()->TransformPoint({at.x + a.x * s.x, at.y + a.y * s.y, at.z});
}

void GameLevelMap::OnCreated() {
    Listen(true);
    if (FrameCenterManager* f = FrameCenterManager::instance)
        f->AddListener(gameObject(), CallFunction(this, &GameLevelMap::UpdateFrame));
    // The wave waits at the far right from the start, so the first walk covers the full distance.
    if (plat::GameObject* g = group2.Get()) g->SetLocalPosition({kGroup2StartX, 0, 0});
    ChangeMapSpeed();
}

void GameLevelMap::OnDestroyed() {
    Listen(false);
    if (FrameCenterManager* f = FrameCenterManager::instance)
        f->RemoveListener(gameObject(), CallFunction(this, &GameLevelMap::UpdateFrame));
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(gameObject());
}

// Repeated calls with the same value do nothing, which lets DestroyActive and OnDestroyed both
// switch listening off. Without an EventCenter the flag stays unchanged, so a later call can still
// register.
void GameLevelMap::Listen(bool on) {
    EventCenter* ec = EventCenter::instance;
    if (!ec || listening_ == on) return;
    listening_ = on;
    for (const Listener& l : kListeners) {
        if (on) ec->AddListener(l.id, CallBackFunctionWithObject(this, l.fn));
        else ec->RemoveListener(l.id, CallBackFunctionWithObject(this, l.fn));
    }
}

// renderQ has to be stored first: ShowView and UpdateMeView create figures whose draw order is
// added to it.
void GameLevelMap::StartMap(int rQ) {
    PATCH_HOOK("GameLevelMap.StartMap", this, double(rQ));
    renderQ = rQ;
    ShowView();
    StartMove();
    UpdateMeView();
}

void GameLevelMap::OnStartPacketEnd(const EventParam&) { StartMap(renderQ); }

void GameLevelMap::ShowView(const EventParam&) {
    bool force = false;
    // The reconnect flag is used up here, so one reconnect forces one rebuild of the layers, even
    // with the same icon, and lets a halted walk go on.
    if (GameMain* gm = GameMain::instance; gm && gm->reOnline) {
        gm->reOnline = false;
        mv = true;
        force = true;
    }
    UpdateVo(WaveRows(), force);
}

void GameLevelMap::Reset() { UpdateVo(WaveRows(), true); }

// The layers are rebuilt on a new icon or by force, but a new wave is drawn on each call with
// rows. An empty list is stored and the old picture stays, while Walk stands still for want of
// rows.
void GameLevelMap::UpdateVo(std::vector<StaticGameLevelVo> rows, bool forceUpdate) {
    staticGameLevelVos = std::move(rows);
    if (staticGameLevelVos.empty()) return;
    const std::string& icon = staticGameLevelVos.front().icon;
    if (icon != nowMapName || forceUpdate) {
        nowMapName = icon;
        if (MapMoveComponent* m = map0.Get()) m->Create(icon, "shang");
        if (MapMoveComponent* m = map1.Get()) m->Create(icon, "");
        if (MapMoveComponent* m = map2.Get()) m->Create(icon, "xia");
        gameObject()->SetLocalPosition({0, 0, 0});
    }
    UpdateEnemy();
}

void GameLevelMap::MoveLayers(bool on) {
    for (auto* m : {map0.Get(), map1.Get(), map2.Get()})
        if (m) m->Move(on);
}

void GameLevelMap::StartMove(const EventParam&) {
    mv = true;
    MoveLayers(true);
    // The round text "-1" means no round; GameLevelPanel::ShowRound returns on it without a
    // banner.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShowBattleRound, std::string("-1"));
    if (plat::GameObject* g = group1.Get()) g->SetActive(true);
    if (plat::GameObject* g = group2.Get()) g->SetActive(true);
}

void GameLevelMap::StopMove(const EventParam&) {
    if (plat::GameObject* g = group1.Get()) g->SetActive(false);
    if (plat::GameObject* g = group2.Get()) g->SetActive(false);
    mv = false;
    MoveLayers(false);
}

void GameLevelMap::ChangeMapSpeed(const EventParam&) {
    speed = int(std::trunc((BattlePanel::timeScale - 1) * 200));
}

void GameLevelMap::UpdateFrame() {
    plat::Runtime* rt = plat::Runtime::Current();
    if (rt) Walk(rt->clock().deltaTime);
}

// Nothing moves until the role's name is known, rows are loaded and a wave is drawn, since the
// arrival step below reads the first row and nowEnemy without further checks.
void GameLevelMap::Walk(double dt) {
    DataPool* pool = DataPool::instance;
    if (!mv || !pool || pool->roleVo.roleName.empty() || staticGameLevelVos.empty() || !nowEnemy) return;
    plat::GameObject* g1 = group1.Get();
    plat::GameObject* g2 = group2.Get();
    if (!g1 || !g2) return;
    // The whole units of this frame; the rest is carried so the speed holds at any frame rate.
    carry_ += dt * speed;
    // At speed 200 a frame of 0.016 s adds 3.2 units: 3 are moved now and 0.2 waits for the next
    // frame.
    const double step = std::trunc(carry_);
    carry_ -= step;
    plat::Vec3 p = g2->localPosition();
    p.x -= float(step);
    g2->SetLocalPosition(p);
    // Still on the way. Clearing bl here is what lets the coming arrival count as a new one.
    if (p.x - g1->localPosition().x > float(wid)) {
        bl = false;
        return;
    }
    // Stopping the walk before the request goes out makes later frames return at the top, so one
    // arrival sends one request.
    mv = false;
    carry_ = 0;
    MoveLayers(false);
    // The counter drops once per approach. If the walk is restarted with the wave already at the
    // line, it arrives again at once with bl still set, so a request is sent but no repeat is used
    // up.
    if (!bl) {
        --pool->lianXuTiaoZhanTime;
        bl = true;
    }
    // The last step can overshoot, so the wave is put exactly on the arrival point that FightPoint
    // reports to the replay.
    g2->SetLocalPosition({g1->localPosition().x + float(wid), 0, 0});
    EventCenter* ec = EventCenter::instance;
    // Tested after the decrement: a counter of 2 becomes 1 and sends the boss request, a counter
    // of 1 becomes 0 and falls through to the idle fight.
    if (pool->lianXuTiaoZhanTime >= 1) {
        FuBenPacket pkt(nowEnemy->id, FuBenPacket::Operate_Boss, 4);
        if (GameMain::instance) GameMain::instance->Send(pkt);
        // GameLevelPanel answers this event by marking a boss fight as running, so a click on its
        // button does not send a second request.
        if (ec) ec->CallEvent(GameEventTypeDefine::LianXuTiaoZhan, plat::ObjRef(gameObject()));
        const std::string& name = staticGameLevelVos.front().name;
        if (pool->uiData) pool->uiData->lastBattleLogString = "主线" + name;
        if (TalkingDataManager::instance) TalkingDataManager::instance->BeginQuest("主线" + name);
        if (RedovEdaSDKHelper::Instance) RedovEdaSDKHelper::Instance->ReportQuest("主线", name, "", "A", "", "");
        return;
    }
    if (ec) ec->CallEvent(GameEventTypeDefine::UpDateDangCi, nowEnemy->danci);
    if (FubenModel* f = Fuben()) f->SendGuaJi(*nowEnemy);
}

// Draws a wave by weight. With rates 50, 30 and 20 and a draw of 60, the first row takes off 50
// and the remaining 10 falls under 30, so the second row wins. When no row is drawn, the previous
// enemy and its position stay.
void GameLevelMap::UpdateEnemy() {
    PATCH_HOOK("GameLevelMap.UpdateEnemy", this);
    if (staticGameLevelVos.empty() || !group2) return;
    const FubenModel* f = Fuben();
    const int openLevel = f ? f->openLevel : 1;
    int sum = 0;
    for (const StaticGameLevelVo& r : staticGameLevelVos)
        if (r.danci != 4 || r.id < openLevel) sum += r.outRate;
    int r = sum > 0 ? plat::Random::Shared().Below(sum) : 0;
    const StaticGameLevelVo* drawn = nullptr;
    for (const StaticGameLevelVo& row : staticGameLevelVos) {
        if (r < row.outRate) {
            drawn = &row;
            break;
        }
        r -= row.outRate;
    }
    if (!drawn) return;
    // Kept as a copy, so the wave outlives a replacement of the row list.
    nowEnemy = *drawn;
    UpdateEnemyView();
    if (plat::GameObject* g = group2.Get()) g->SetLocalPosition({kGroup2StartX, 0, 0});
}

void GameLevelMap::ClearEnemies() {
    for (auto& c : pos2cells)
        if (c) c->Destroy();
    pos2cells.clear();
}

// Rebuilds the wave's figures from nothing, reading the enemy in nowEnemy and the counter, so both
// must be set before the call.
void GameLevelMap::UpdateEnemyView() {
    plat::GameObject* g2 = group2.Get();
    if (!g2 || !nowEnemy) return;
    ClearEnemies();
    const StaticGameLevelVo* shown = &*nowEnemy;
    DataPool* pool = DataPool::instance;
    // Above 1 the next arrival still sends a boss request, so the boss's line-up is shown instead
    // of the drawn wave. At 1 that arrival drops to the idle fight and the drawn wave is right.
    if (pool && pool->lianXuTiaoZhanTime > 1)
        if (StaticGameLevelPool* levels = Levels())
            if (const StaticGameLevelVo* boss = levels->GetStaticDataVo(nowEnemy->id)) shown = boss;
    for (size_t slot = 0; slot < shown->enemys.size() && slot < size_t(kSlots); ++slot) {
        const auto& e = shown->enemys[slot];
        // An empty slot is skipped but keeps its number, so gaps in the formation stay where they
        // are.
        if (!e) continue;
        auto cell = std::make_unique<MapHeroCell>();
        cell->pos = int(slot);
        cell->CreateEnemy(e->enemyHeroId, 2, g2, renderQ + SlotRenderQ(int(slot)));
        if (slot < pos2Rects.size() && pos2Rects[slot]) cell->ChangePos(pos2Rects[slot]->localPosition());
        pos2cells.push_back(std::move(cell));
    }
}

// Brings the figures in line with the current line-up: a slot that lost its hero loses its figure,
// a filled one reuses its figure or gets a new one.
void GameLevelMap::UpdateMeView(const EventParam&) {
    plat::GameObject* g1 = group1.Get();
    DataPool* pool = DataPool::instance;
    if (!g1 || !pool || !pool->buzhenVo) return;
    const std::vector<int32_t>& slots = pool->buzhenVo->GetZhenRong(0);
    for (size_t slot = 0; slot < slots.size() && slot < size_t(kSlots); ++slot) {
        // Figures are found by slot number, not by index, because empty slots have no entry in
        // pos1cells.
        auto it = std::find_if(pos1cells.begin(), pos1cells.end(), [&](const auto& c) { return c && c->pos == int(slot); });
        std::shared_ptr<HeroVo> hero = slots[slot] > 0 && pool->heroModel ? pool->heroModel->GetHero(slots[slot]) : nullptr;
        if (!hero) {
            if (it != pos1cells.end()) {
                (*it)->Destroy();
                pos1cells.erase(it);
            }
            continue;
        }
        MapHeroCell* cell = nullptr;
        if (it != pos1cells.end()) {
            cell = it->get();
        } else {
            pos1cells.push_back(std::make_unique<MapHeroCell>());
            cell = pos1cells.back().get();
            cell->pos = int(slot);
        }
        cell->Create(hero, 1, g1, renderQ + SlotRenderQ(int(slot)));
        if (slot < pos1Rects.size() && pos1Rects[slot]) cell->ChangePos(pos1Rects[slot]->localPosition());
    }
}

// Called by GameLevelPanel as it goes away. The per-frame listener is not touched here;
// OnDestroyed removes it.
void GameLevelMap::DestroyActive() {
    for (auto& c : pos1cells)
        if (c) c->Destroy();
    pos1cells.clear();
    ClearEnemies();
    Listen(false);
    if (TimeLine* tl = TimeLine::GetInstance()) {
        tl->RemoveTimeEvent(TimeLineCall(this, &GameLevelMap::Dead2));
        tl->RemoveTimeEvent(TimeLineCall(this, &GameLevelMap::NextBattle));
    }
}

// Starts a timed chain: Dead2 follows after 0.35 s and NextBattle 0.45 s later, 0.8 s in all. The
// calls carry this object as owner, so OnDestroyed can drop them.
void GameLevelMap::Dead1() {
    for (auto& c : pos1cells)
        if (c) c->Attack();
    for (auto& c : pos2cells)
        if (c) c->Idle();
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &GameLevelMap::Dead2), 0.35f, {}, gameObject());
}

void GameLevelMap::Dead2(const EventParam&) {
    for (auto& c : pos2cells)
        if (c) c->Dead();
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &GameLevelMap::NextBattle), 0.45f, {}, gameObject());
}

// Draws the next wave at the starting point but does not start the walk; it moves only if mv is
// set.
void GameLevelMap::NextBattle(const EventParam&) { UpdateEnemy(); }
