/*
 * Plays a recorded battle as a chain of delayed steps, then opens the screen that fits its
 * outcome. SetBattleModel builds the cells and starts the chain; NextRound turns a round into a
 * list of actions and NextRun starts the next one that can be played. The last step of an action
 * calls NextRun again, so a step that neither does so nor queues a successor stalls the replay.
 * SetRanderQ belongs before SetBattleModel, because cells take their depth from pDepth, and Clear
 * belongs between two records. WaitResuet ends the chain and lets RouteResult pick the screen by
 * battle type.
 */
#include "battle/replay/BattlePanel.h"

#include <algorithm>

#include "battle/effect/BaseSkillEffect.h"
#include "battle/record/BattleTypeDefine.h"
#include "battle/replay/BattleHeroCell.h"
#include "battle/replay/BattleLog.h"
#include "battle/replay/BattleReplayHooks.h"
#include "battle/replay/BattleResultKey.h"
#include "battle/screens/BattleResultPanel.h"
#include "equip/model/EquipModel.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticGuanKaPool.h"
#include "ui/rewards/GetRewardTips.h"
#include "ui/text/AITool.h"
#include "battle/replay/TiBuPanel.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "ui/panels/UIManager.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "core/UIDataModel.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/script/PatchHooks.h"
#include "platform/text/Split.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/widgets/ScreenKit.h"

float BattlePanel::timeScale = 2;
std::function<void(const std::string&)> BattlePanel::onStep;
BattleResultHooks BattlePanel::resultHooks;
BattleReplayHooks BattleReplayHooks::hooks;

namespace {

// Seconds at a time scale of 1; Schedule and the tweens divide them by timeScale, so at a scale of
// 2 the strike comes 0.075 s after the run-up starts. kStrike must stay above kRunUp, or the blow
// would start before the actor reaches its target.
constexpr float kRunUp = 0.1f, kStrike = 0.15f, kBackAfterHit = 0.3f, kReturn = 0.1f, kSettle = 0.1f;
constexpr float kCast = 0.01f, kSkillTiBu = 0.3f, kSkillNext = 1.0f;
constexpr float kTargetGap = 120;
constexpr int kSlots = 6;
constexpr int kResultPanel = 2001;
constexpr int kCampaignTab = 2;

bool IsBossType(int t) {
    return t == BattleTypeDefine::BOSS || t == BattleTypeDefine::BOSSHUODONG || t == BattleTypeDefine::ZHUANSHENG ||
           t == BattleTypeDefine::SHUANGMIANBOSS;
}

const StaticSkillVo* SkillRow(int32_t id) {
    StaticDataPool* tables = StaticDataPool::instance;
    return tables && tables->staticSkillPool ? tables->staticSkillPool->GetStaticDataVo(id) : nullptr;
}

// Null until the pool and its UI data exist. The callers treat that differently: a skill still
// shows its own effect, while a normal attack plays no sound.
const UIDataModel* UiData() {
    const DataPool* pool = DataPool::instance;
    return pool ? pool->uiData.get() : nullptr;
}

std::string Who(int camp, int pos) { return std::to_string(camp) + " " + std::to_string(pos); }

// A campaign fight is heard only while the player watches it: on the main screen's campaign tab,
// with no full-screen battle panel over it. Every other fight is always heard.
bool Audible(const BattleModel* record) {
    if (!record) return false;
    if (record->battleType != BattleTypeDefine::FUBEN) return true;
    if (UIManager::instance && UIManager::instance->GetPanelById(PANEL_ID::BattlePanel2)) return false;
    // With no page hook installed the campaign tab cannot be confirmed, so a campaign fight stays
    // silent.
    const auto& page = BattleReplayHooks::hooks.mainDownPage;
    return page && page() == kCampaignTab;
}

} // namespace

void BattlePanel::SetTimeScale(int speedSetting) {
    // A setting below 1 (a damaged preference) would stop every delay or run them backwards.
    if (speedSetting < 1) {
        plat::Log::Error("Battle: speed setting " + std::to_string(speedSetting) + " taken as 1");
        speedSetting = 1;
    }
    // The scale is the setting plus one: setting 1 gives 2, setting 2 gives 3. It is static and so
    // shared by all battle panels, and the event lets listeners follow the change.
    timeScale = float(speedSetting + 1);
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::BattleSpeedChange, {});
}

// Slots 3 to 5 are interleaved with slots 0 to 2, five above their counterpart: slot 0 gets 3,
// slot 3 gets 8, slot 1 gets 13. A slot outside 0 to 5 gets 0, below them all.
int BattlePanel::GetHeroRenderQ(int pos) {
    static constexpr int kQ[kSlots] = {3, 13, 23, 8, 18, 28};
    return pos >= 0 && pos < kSlots ? kQ[pos] : 0;
}

void BattlePanel::Trace(const std::string& step) {
    if (onStep) onStep(step);
}

void BattlePanel::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("flashingCurve", flashingCurve);
    v.Field("flashingColor", flashingColor);
    v.Field("pnCamp1", pnCamp1);
    v.Field("pnCamp2", pnCamp2);
    v.Field("pnCamp", pnCamp);
    v.Field("pos1Rects", pos1Rects);
    v.Field("pos2Rects", pos2Rects);
    v.Field("camp1Eft", camp1Eft);
    v.Field("camp2Eft", camp2Eft);
    v.Field("eftFullBackPanel", eftFullBackPanel);
    v.Field("eftFullFrontPanel", eftFullFrontPanel);
    v.Field("numLayer", numLayer);
    v.Field("tibuPanel", tibuPanel);
}

void BattlePanel::OnCreated() {
    restPosition_ = gameObject()->localPosition();
    DataPool* pool = DataPool::instance;
    // The saved speed belongs to a role, so it is looked up by role id. Without the pool the scale
    // stays as it was last set.
    if (pool && pool->uiData) SetTimeScale(pool->uiData->GetNowBattleSpeed(pool->roleVo.roleId));
}

void BattlePanel::OnDestroyed() {
    // Only a FUBEN record with operate 2 announces its closing. The second event is held back
    // while the result panel is open.
    if (battleModel && battleModel->battleType == BattleTypeDefine::FUBEN && battleModel->operate == 2 &&
        EventCenter::instance) {
        EventCenter::instance->CallEvent(GameEventTypeDefine::ShowGuanQia, plat::ObjRef(gameObject()));
        const bool resultOpen = UIManager::instance && UIManager::instance->HadOpenPanel(kResultPanel);
        if (!resultOpen)
            EventCenter::instance->CallEvent(GameEventTypeDefine::ShowGuanQiaMiaoShu, plat::ObjRef(gameObject()));
    }
    // Steps are queued with this object as their owner, so one call drops whatever is pending
    // before the cells those steps refer to are destroyed.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(gameObject());
    plat::Runtime* rt = gameObject()->runtime();
    for (auto& c : cells)
        if (BattleHeroCell* cell = c.Get(); cell && rt) rt->Destroy(cell->gameObject());
    cells.clear();
}

void BattlePanel::Schedule(TimeLineCall call, float baseDelay, EventParam param) {
    // The delay is divided when the step is queued, so a speed change shortens or lengthens only
    // the steps queued after it. The game object goes along as owner, which is what Clear and
    // OnDestroyed cancel by.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->AddTimeEvent(call, baseDelay / timeScale, param, gameObject());
}

// Takes the panel back to round 0 with no cells and no pending steps. It leaves battleModel and
// its end flag alone, so a record already marked as ended does not reach its result a second time
// through this call.
void BattlePanel::Clear() {
    PATCH_HOOK("BattlePanel.Clear", this);
    plat::Runtime* rt = gameObject()->runtime();
    for (auto& c : cells)
        if (BattleHeroCell* cell = c.Get(); cell && rt) rt->Destroy(cell->gameObject());
    cells.clear();
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(gameObject());
    nowRound = 0;
    nowRun = 0;
    tiaoGuo = false;
    // The list holds pointers into the record's rounds, so it must be emptied before another
    // record takes the place of this one.
    runs.clear();
    // The hit of an effect in flight is not a time line step and is not cancelled above. Its
    // callback captured the old number, so raising it here makes a late hit do nothing.
    ++replay_;
    missingSkills_.clear();
}

// Stacks the layers relative to the parent panel's depth, or to 0 without one. With a parent at
// 10, this panel and the back effects get 11, the combatants' panel 12, the front effects 14, the
// numbers 51 and the substitute panel 52; MakeCell later hands 55 to the cells.
void BattlePanel::SetRanderQ(plat::GameObject* parentTs) {
    PATCH_HOOK("BattlePanel.SetRanderQ", this);
    plat::UIPanel* parent = parentTs ? parentTs->GetComponent<plat::UIPanel>() : nullptr;
    pDepth = parent ? parent->depth() : 0;
    auto depthOf = [](plat::GameObject* go, int d) {
        if (plat::UIPanel* p = go ? go->GetComponent<plat::UIPanel>() : nullptr) p->SetDepth(d);
    };
    depthOf(gameObject(), pDepth + 1);
    depthOf(eftFullBackPanel.Get(), pDepth + 1);
    if (plat::UIPanel* p = pnCamp.Get()) p->SetDepth(pDepth + 2);
    depthOf(eftFullFrontPanel.Get(), pDepth + 4);
    depthOf(numLayer.Get(), pDepth + 41);
    if (TiBuPanel* t = tibuPanel.Get()) t->ChangeDepth(pDepth + 42);
}

// Init adds to the cells already there and does not reset the round counters, so a panel that has
// played before needs Clear first.
void BattlePanel::SetBattleModel(std::shared_ptr<BattleModel> model) {
    battleModel = std::move(model);
    Init();
}

// Returns null, with the object destroyed again, when the template yields no BattleHeroCell.
// Otherwise the new cell is already in cells, where GetHero searches.
BattleHeroCell* BattlePanel::MakeCell(const BattleHero& hero, plat::GameObject* layer, plat::Vec3 at, bool tibu) {
    plat::GameObject* go = Tools::CreateSceneObject(kHeroCellTemplate, layer, at, {1, 1, 1});
    BattleHeroCell* cell = go ? go->GetComponent<BattleHeroCell>() : nullptr;
    if (!cell) {
        plat::Log::Error(std::string("Battle: no combatant view from ") + kHeroCellTemplate);
        if (go && go->runtime()) go->runtime()->Destroy(go);
        return nullptr;
    }
    // Set ahead of Create so that the flag is in place while the cell is being built.
    cell->showTiBuEft = tibu;
    cell->Create(hero, GetHeroRenderQ(hero.pos), numLayer.Get(), pDepth + 45, flashingCurve, flashingColor);
    // The slot position is kept apart from the live position, which moves during attacks. The
    // actor comes back to it, and a substitute is placed on it.
    cell->startPoint = {at.x, at.y, 0};
    cells.emplace_back(cell);
    return cell;
}

void BattlePanel::Init() {
    PATCH_HOOK("BattlePanel.Init", this);
    if (!battleModel) return;
    // This calls the member method of that name, so the outcome is reported before the first round
    // is shown.
    BattleLog();
    BattleModel& m = *battleModel;
    const int type = m.battleType;
    if (type == BattleTypeDefine::BOSS || type == BattleTypeDefine::BOSSHUODONG || type == BattleTypeDefine::ZHUANSHENG ||
        type == BattleTypeDefine::SHUANGMIANBOSS) {
        // The marker has to move before build runs, because build copies marker positions into the
        // cells. SHUANGMIANBOSS moves it only when the first defender has one of two templates;
        // the other three types move it whoever defends.
        bool moveMarker = type != BattleTypeDefine::SHUANGMIANBOSS;
        if (!moveMarker && !m.defencer.heros.empty()) {
            const int first = m.defencer.heros.front().templeteId;
            moveMarker = first == 81000055 || first == 81000056;
        }
        if (moveMarker && pos2Rects.size() > 4)
            if (plat::GameObject* marker = pos2Rects[4].Get()) marker->SetLocalPosition({182, -554, 0});
    }
    auto build = [&](const std::vector<BattleHero>& heros, plat::GameObject* layer,
                     const std::vector<plat::Ref<plat::GameObject>>& rects, bool defender) {
        for (const BattleHero& h : heros) {
            // A slot outside the marker list, or a marker that is gone, costs only that combatant.
            // The rest is still built, and later entries that name the absent one are logged and
            // passed over.
            plat::GameObject* marker = h.pos >= 0 && size_t(h.pos) < rects.size() ? rects[size_t(h.pos)].Get() : nullptr;
            if (!marker) {
                plat::Log::Error("Battle: no slot marker for slot " + std::to_string(h.pos) + ", hero " +
                                 std::to_string(h.templeteId) + " not shown");
                continue;
            }
            BattleHeroCell* cell = MakeCell(h, layer, marker->localPosition(), false);
            // Only defenders are enlarged; attackers keep the scale of 1 that MakeCell gives them.
            if (cell && defender && IsBossType(type)) cell->gameObject()->SetLocalScale({2.3f, 2.3f, 1});
        }
    };
    build(m.attacker.heros, pnCamp1.Get(), pos1Rects, false);
    build(m.defencer.heros, pnCamp2.Get(), pos2Rects, true);
    if (IsBossType(type)) scale = 2.3f;
    // A record with nothing to play reaches its result at once, and the result's route may close
    // this view (outside a frame, at once).
    plat::Ref<BattlePanel> self(this);
    if (NextRound()) NextRun();
    if (!self.Get()) return;
    if (TiBuPanel* t = tibuPanel.Get()) {
        if (m.ShowTiBu()) {
            t->gameObject()->SetActive(true);
            t->Create(battleModel);
        } else {
            t->gameObject()->SetActive(false);
        }
    }
    // The figure's holder is shrunk rather than the cell, so the cell keeps the 2.3 set by build.
    // It touches only slot 4 of camp 2 in this one mode.
    if (type == BattleTypeDefine::BOSSHUODONG)
        for (auto& c : cells)
            if (BattleHeroCell* cell = c.Get(); cell && cell->meCamp == 2 && cell->mePos == 4)
                if (plat::GameObject* holder = cell->heroViewParent.Get()) holder->SetLocalScale({0.8f, 0.8f, 0});
}

// Returns true only when runs holds at least one action and nowRun stands at the first, which lets
// NextRun index the list without a further check. A round without actions still applies its
// opening changes and is then passed over by the loop.
bool BattlePanel::NextRound() {
    for (;;) {
        // TiaoGuo has already asked for the result, so the flag is used up and the chain ends here
        // without asking again.
        if (tiaoGuo) {
            tiaoGuo = false;
            return false;
        }
        if (!battleModel || nowRound >= int(battleModel->rounds.size())) {
            WaitResuet();
            return false;
        }
        const BattleLogRound& round = battleModel->rounds[size_t(nowRound)];
        ++nowRound;
        // The counter has just been raised, so listeners see rounds counted from 1: the first
        // round of a battle of type 3 is sent as "3|1".
        const std::string text = std::to_string(battleModel->battleType) + "|" + std::to_string(nowRound);
        Trace("ShowBattleRound " + text);
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShowBattleRound, text);
        std::vector<const BattleHeroCell*> seen;
        for (const LogHero& entry : round.firstRunBuff) {
            BattleHeroCell* cell = ViewOf(entry.camp, entry.pos, "round start");
            if (!cell) continue;
            // Counts the earlier entries for the same combatant in this round: its first entry
            // gets 0, its third gets 2. UpdateBuff receives the number as wtTime and can so tell
            // repeated entries apart.
            const int wt = int(std::count(seen.begin(), seen.end(), cell));
            seen.push_back(cell);
            cell->UpdateBuff(entry.typeBuffs, entry.changeBuffs, &entry.changeHps, &entry.typeHps, wt);
        }
        runs.clear();
        // These are pointers, not copies, so the round lists of the record must not change while
        // it plays. The beSkillEfts actions are played before the ordinary ones.
        for (const BattleLogCell& c : round.beSkillEfts) runs.push_back(&c);
        for (const BattleLogCell& c : round.cells) runs.push_back(&c);
        nowRun = 0;
        if (!runs.empty()) return true;
    }
}

void BattlePanel::NextRun(const EventParam&) {
    PATCH_HOOK("BattlePanel.NextRun", this);
    // Actions that cannot be played are passed over here, without recursion, however many.
    for (;;) {
        // The end of one round leads into the next within the same call. A false answer from
        // NextRound means there is nothing left to play, and no further step is queued.
        if (nowRun >= int(runs.size()) && !NextRound()) return;
        const BattleLogCell* cell = runs[size_t(nowRun)];
        ++nowRun;
        // True means the action has queued a step that will lead back to NextRun. False means
        // nothing was queued, so this loop has to move on itself.
        if (RunLogic(*cell)) return;
    }
}

// GetHero with a log line for a missing combatant. The two take camp and slot in opposite order,
// and both are plain ints, so a swapped call compiles without complaint.
BattleHeroCell* BattlePanel::ViewOf(int camp, int pos, const char* where) const {
    BattleHeroCell* cell = GetHero(pos, camp);
    if (!cell) plat::Log::Error(std::string("Battle: no combatant ") + Who(camp, pos) + " for the " + where);
    return cell;
}

// A cell destroyed elsewhere leaves an empty reference, which is passed over. The first match
// wins, so there should be one cell for a pair of slot and camp; CheckTiBu removes the old one
// before it adds the new one.
BattleHeroCell* BattlePanel::GetHero(int pos, int camp) const {
    for (auto& c : cells)
        if (BattleHeroCell* cell = c.Get(); cell && cell->mePos == pos && cell->meCamp == camp) return cell;
    return nullptr;
}

bool BattlePanel::RunLogic(const BattleLogCell& cell) {
    const StaticSkillVo* row = SkillRow(cell.skillId);
    if (!row) {
        // insert tells whether the id is new, so a skill without a table row is logged once
        // however often it is used, until Clear empties the set.
        if (missingSkills_.insert(cell.skillId).second)
            plat::Log::Error("技能:" + std::to_string(cell.skillId) + "不存在");
        return false;
    }
    BattleHeroCell* actor = ViewOf(cell.attacker.camp, cell.attacker.pos, "actor");
    if (!actor) return false;
    // The table row's templateId decides the path, not the record's skillId. A normal attack runs
    // up to its target and back; other skills shake the panel and are cast from where the actor
    // stands.
    if (row->templateId == BattleLogCell::kNormalAttackSkill) return NormalAttack(cell, actor);
    ZhenPing();
    BattleSkillData data{battleModel, actor, &cell, row};
    Schedule(TimeLineCall(this, &BattlePanel::SkillCast), kCast, data);
    return true;
}

// Picks the one combatant to run to: the first enemy entry that has a view. An action with selfs
// entries takes the first of those instead, and is given up if none of them has a view. The other
// entries are still hit later, in AttackHit.
bool BattlePanel::NormalAttack(const BattleLogCell& cell, BattleHeroCell* actor) {
    BattleHeroCell* target = nullptr;
    for (const LogHero& e : cell.enemys)
        if ((target = GetHero(e.pos, e.camp))) break;
    if (!cell.selfs.empty()) {
        target = nullptr;
        for (const LogHero& e : cell.selfs)
            if ((target = GetHero(e.pos, e.camp))) break;
    }
    if (!target) {
        plat::Log::Error("Battle: the attack of " + Who(cell.attacker.camp, cell.attacker.pos) + " names no combatant");
        return false;
    }
    plat::Vec3 to = target->gameObject()->localPosition();
    // Stops 120 units beside the target instead of on top of it: a camp 2 target at x 200 is
    // approached to 80, a camp 1 target at -200 to -80.
    to.x += target->meCamp == 1 ? kTargetGap : -kTargetGap;
    // The actor's startPoint goes along as the place to come back to. Taking its current position
    // instead would let small offsets build up from attack to attack.
    BattleAttackData data{battleModel, actor, target, &cell, actor->startPoint, to};
    Trace("Run " + Who(actor->meCamp, actor->mePos));
    plat::TweenPosition::Begin(actor->gameObject(), kRunUp / timeScale, to);
    Schedule(TimeLineCall(this, &BattlePanel::AttackStrike), kStrike, data);
    return true;
}

// On true the effect has been given hit and is relied on to call it. On false nobody will, so the
// caller must destroy the object and run the hit itself. The sound row may be null.
bool BattlePanel::LaunchEffect(plat::GameObject* eft, const StaticSkillVo* sound, BattleHeroCell* actor,
                               std::vector<plat::Vec3> ends, CallFunction hit) {
    BaseSkillEffect* effect = eft ? eft->GetComponent<BaseSkillEffect>() : nullptr;
    if (!effect) return false;
    effect->Create(sound, actor->meCamp, actor->renderQ, actor->gameObject()->localPosition(), std::move(ends), timeScale,
                   std::move(hit), eftFullBackPanel.Get(), eftFullFrontPanel.Get(), {});
    return true;
}

void BattlePanel::AttackStrike(const EventParam& obj) {
    const BattleAttackData* d = std::any_cast<BattleAttackData>(&obj);
    BattleHeroCell* actor = d ? d->cell.Get() : nullptr;
    // A cell can vanish during the delay. The action is then dropped, hits included, and the chain
    // goes on at once.
    if (!d || !actor) return NextRun();
    const BattleLogCell& cell = *d->logCell;
    Trace("Attack " + Who(actor->meCamp, actor->mePos));
    actor->Attack(cell.attacker);
    std::vector<plat::Vec3> ends;
    // One end point for each entry with a view, the selfs entries first. An entry without a view
    // is logged and adds no point.
    for (const auto* list : {&cell.selfs, &cell.enemys})
        for (const LogHero& e : *list)
            if (BattleHeroCell* v = ViewOf(e.camp, e.pos, "attack's end point")) ends.push_back(v->gameObject()->localPosition());
    plat::GameObject* eft = Tools::CreateSceneObject(kNormalAttackEffect, actor->gameObject()->parent(), {0, 0, 0}, {1, 1, 1});
    const UIDataModel* ui = UiData();
    if (ui && ui->showSkillYinXiao && Audible(battleModel.get()) && AudioManager::instance)
        AudioManager::instance->PlayYinXiao(BaseSkillEffect::kSoundFolder, "zhujuePT", true);
    // The hit may come after obj is gone, so the callback holds its own copy. It also checks that
    // the panel still exists and that Clear has not begun another replay since.
    const BattleAttackData copy = *d;
    plat::Ref<BattlePanel> self(this);
    CallFunction hit = CallFunction::Keyed(this, 1, [self, copy, replay = replay_] {
        if (BattlePanel* p = self.Get(); p && p->replay_ == replay) p->AttackHit(copy);
    });
    if (!LaunchEffect(eft, nullptr, actor, std::move(ends), hit)) {
        plat::Log::Error(std::string("Battle: no effect ") + kNormalAttackEffect + ", the hit follows at once");
        if (eft && eft->runtime()) eft->runtime()->Destroy(eft);
        // Without an effect nothing would ever call the hit, and the replay would stop here.
        AttackHit(copy);
    }
}

// Applies the changes at the moment of impact. The way back is queued whether or not the entries
// had a view, so a missing combatant cannot hold up the replay.
void BattlePanel::AttackHit(const EventParam& obj) {
    const BattleAttackData* d = std::any_cast<BattleAttackData>(&obj);
    if (!d) return;
    const BattleLogCell& cell = *d->logCell;
    for (const LogHero& e : cell.selfs)
        if (BattleHeroCell* v = ViewOf(e.camp, e.pos, "heal")) {
            Trace("HelpFull " + Who(e.camp, e.pos));
            v->HelpFull(e, nullptr);
        }
    for (const LogHero& e : cell.enemys)
        if (BattleHeroCell* v = ViewOf(e.camp, e.pos, "hit")) {
            Trace("BeAttack " + Who(e.camp, e.pos));
            v->BeAttack(e);
        }
    Schedule(TimeLineCall(this, &BattlePanel::AttackReturn), kBackAfterHit, *d);
}

void BattlePanel::AttackReturn(const EventParam& obj) {
    const BattleAttackData* d = std::any_cast<BattleAttackData>(&obj);
    if (!d) return;
    // An actor gone by now is only passed over; the replay goes on.
    if (BattleHeroCell* actor = d->cell.Get()) {
        Trace("Return " + Who(actor->meCamp, actor->mePos));
        plat::TweenPosition::Begin(actor->gameObject(), kReturn / timeScale, d->nowPoint);
    }
    // Substitution comes after the hits and before the next action, whose entries may name the
    // newcomer. It can remove the actor's own cell, which is why AttackSettle looks the actor up
    // again.
    CheckTiBu(*d->logCell);
    Schedule(TimeLineCall(this, &BattlePanel::AttackSettle), kSettle, *d);
}

void BattlePanel::AttackSettle(const EventParam& obj) {
    const BattleAttackData* d = std::any_cast<BattleAttackData>(&obj);
    // The return tween and the delay before this step have the same length, so the exact slot
    // position is written here whichever ends first. A vanished actor only leaves that out.
    if (d)
        if (BattleHeroCell* actor = d->cell.Get()) actor->gameObject()->SetLocalPosition(d->nowPoint);
    NextRun();
}

// Plays the cast and launches the effect; HP changes wait for SkillHit. The row's eftPlayType
// decides where the effect ends: at each enemy, at each selfs entry, or at one marker for a whole
// side. Another value gives no end point, and the effect is still launched.
void BattlePanel::SkillCast(const EventParam& obj) {
    const BattleSkillData* d = std::any_cast<BattleSkillData>(&obj);
    BattleHeroCell* actor = d ? d->cell.Get() : nullptr;
    if (!d || !actor) return NextRun();
    const BattleLogCell& cell = *d->logCell;
    const StaticSkillVo& row = *d->staticSkill;
    Trace("UseSkill " + Who(actor->meCamp, actor->mePos));
    actor->UseSkill(cell.attacker);
    std::vector<plat::Vec3> ends;
    const bool camp1 = cell.attacker.camp == 1;
    auto at = [&](const LogHero& e) {
        if (BattleHeroCell* v = ViewOf(e.camp, e.pos, "skill's end point")) ends.push_back(v->gameObject()->localPosition());
    };
    // An entry whose only change is HPCHANGE_FENTAN gets no end point when camp 1 casts, though
    // SkillHit still applies the change. With a second change beside it, or with a caster from
    // camp 2, the end point stays.
    auto onlySharing = [](const LogHero& e) { return e.typeHps.size() == 1 && e.typeHps[0] == LogHero::HPCHANGE_FENTAN; };
    switch (row.eftPlayType) {
    case 1:
    case 2:
        for (const LogHero& e : row.eftPlayType == 1 ? cell.enemys : cell.selfs)
            if (!camp1 || !onlySharing(e)) at(e);
        break;
    case 3:
        // Type 3 aims at the opposite side and type 4 at the caster's own: a camp 1 caster uses
        // camp2Eft for 3 and camp1Eft for 4, a camp 2 caster the reverse.
        if (plat::GameObject* m = (camp1 ? camp2Eft : camp1Eft).Get()) ends.push_back(m->localPosition());
        break;
    case 4:
        if (plat::GameObject* m = (camp1 ? camp1Eft : camp2Eft).Get()) ends.push_back(m->localPosition());
        break;
    default:
        break;
    }
    const UIDataModel* ui = UiData();
    plat::GameObject* parent = actor->gameObject()->parent();
    plat::GameObject* eft = nullptr;
    const StaticSkillVo* sound = nullptr;
    // Without settings to ask, effects count as switched on. When they are switched off the normal
    // attack's effect stands in, with no sound row, because something still has to call the hit.
    if (!ui || ui->showSkillEft) {
        if (Audible(battleModel.get())) sound = &row;
        eft = Tools::CreateSceneObject(kSkillEffectFolder + row.eftRes, parent, {0, 0, 0}, {1, 1, 1});
        // An object without a BaseSkillEffect could never call the hit, so it is destroyed and the
        // fallback effect is tried in its place.
        if (!eft || !eft->GetComponent<BaseSkillEffect>()) {
            if (eft && eft->runtime()) eft->runtime()->Destroy(eft);
            eft = Tools::CreateSceneObject(kFallbackSkillEffect, parent, {0, 0, 0}, {1, 1, 1});
        }
    } else {
        eft = Tools::CreateSceneObject(kNormalAttackEffect, parent, {0, 0, 0}, {1, 1, 1});
    }
    const BattleSkillData copy = *d;
    plat::Ref<BattlePanel> self(this);
    CallFunction hit = CallFunction::Keyed(this, 2, [self, copy, replay = replay_] {
        if (BattlePanel* p = self.Get(); p && p->replay_ == replay) p->SkillHit(copy);
    });
    if (!LaunchEffect(eft, sound, actor, std::move(ends), hit)) {
        plat::Log::Error("Battle: no effect for skill " + std::to_string(row.templateId) + ", the hit follows at once");
        if (eft && eft->runtime()) eft->runtime()->Destroy(eft);
        SkillHit(copy);
    }
}

void BattlePanel::SkillHit(const EventParam& obj) {
    const BattleSkillData* d = std::any_cast<BattleSkillData>(&obj);
    if (!d) return;
    const BattleLogCell& cell = *d->logCell;
    for (const LogHero& e : cell.selfs)
        if (BattleHeroCell* v = ViewOf(e.camp, e.pos, "heal")) {
            Trace("HelpFull " + Who(e.camp, e.pos));
            // The skill's row goes along here, while a normal attack passes null, so HelpFull has
            // to accept both.
            v->HelpFull(e, d->staticSkill);
        }
    for (const LogHero& e : cell.enemys)
        if (BattleHeroCell* v = ViewOf(e.camp, e.pos, "hit")) {
            Trace("BeAttack " + Who(e.camp, e.pos));
            v->BeAttack(e);
        }
    // Both steps are queued side by side: at a time scale of 2 the substitution comes after 0.15 s
    // and the next action after 0.5 s. kSkillTiBu must stay below kSkillNext, so that newcomers
    // stand in their slots before the next action looks for them.
    Schedule(TimeLineCall(this, &BattlePanel::SkillTiBu), kSkillTiBu, *d);
    Schedule(TimeLineCall(this, &BattlePanel::NextRun), kSkillNext);
}

void BattlePanel::SkillTiBu(const EventParam& obj) {
    if (const BattleSkillData* d = std::any_cast<BattleSkillData>(&obj)) CheckTiBu(*d->logCell);
}

// Swaps the combatant in a slot for a reserve, entry by entry. An entry without a reserve, or
// without a view in its slot, leaves the cells as they are; the substitute panel is told of it all
// the same while it is visible.
void BattlePanel::CheckTiBu(const BattleLogCell& cell) {
    for (const ChangeHeroLog& log : cell.changeHeros) {
        BattleHero* reserve = battleModel ? battleModel->GetTiBuHero(log) : nullptr;
        if (reserve) {
            if (BattleHeroCell* out = ViewOf(log.camp, log.pos, "substitution")) {
                Trace("TiBu " + Who(log.camp, log.pos));
                // The reserve takes over the slot before MakeCell runs, which works out the draw
                // order from pos.
                reserve->pos = out->mePos;
                // Position and camp are read now because the cell is destroyed below. startPoint
                // is used since the one leaving may stand away from its slot in mid-attack.
                const plat::Vec3 rest = out->startPoint;
                const int outCamp = out->meCamp;
                // The old cell leaves the list before the newcomer joins it; otherwise GetHero
                // could still return the old one for the same slot and camp.
                cells.erase(std::remove_if(cells.begin(), cells.end(), [out](const plat::Ref<BattleHeroCell>& c) {
                                return c.Get() == out;
                            }),
                            cells.end());
                if (plat::Runtime* rt = out->gameObject()->runtime()) rt->Destroy(out->gameObject());
                MakeCell(*reserve, (outCamp == 1 ? pnCamp1 : pnCamp2).Get(), rest, true);
            }
        } else {
            plat::Log::Error("Battle: no reserve of template " + std::to_string(log.templeteId) + " for camp " +
                             std::to_string(log.camp));
        }
        if (TiBuPanel* t = tibuPanel.Get(); t && t->gameObject()->activeInHierarchy()) t->ChangeHero(log);
    }
}

// Brings up the result at once. The actions already listed for the current round are not removed
// here; the flag ends the chain when NextRound is next asked.
void BattlePanel::TiaoGuo() {
    PATCH_HOOK("BattlePanel.TiaoGuo", this);
    tiaoGuo = true;
    WaitResuet();
}

void BattlePanel::WaitResuet(const EventParam&) {
    PATCH_HOOK("BattlePanel.WaitResuet", this);
    // Once per replay: a skip in the last round and the natural end meet here.
    if (!battleModel || battleModel->end) return;
    // Set before the hooks and the routing, so that a call coming back here from one of them stops
    // at the check above.
    battleModel->end = true;
    Trace("WaitResuet");
    if (resultHooks.showDelayHeroFirstGetPanel) resultHooks.showDelayHeroFirstGetPanel();
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &BattlePanel::WaitResuet));
    // inBossBattle stays set while lianXuTiaoZhanTime is 1 or more. It is cleared ahead of the
    // routing, so the screens opened there already see the new value.
    if (DataPool* pool = DataPool::instance; pool && pool->lianXuTiaoZhanTime < 1) pool->inBossBattle = false;
    RouteResult();
}

void BattlePanel::BattleLog() {
    PATCH_HOOK("BattlePanel.BattleLog", this);
    // Inside this class the bare name means the method, so the leading :: is needed to reach the
    // reporting class.
    if (battleModel) ::BattleLog::Report(*battleModel);
}

// Runs before the result screen is opened, so a screen that reads tipData while opening finds the
// drop of this fight. Like the routing methods it uses battleModel unchecked and relies on
// WaitResuet having tested it.
void BattlePanel::StoreDrop() {
    if (DataPool* pool = DataPool::instance) pool->tipData.param2 = battleModel->dropData;
    Trace("StoreDrop");
}

plat::GameObject* BattlePanel::OpenPanel(PANEL_ID id) {
    Trace("Open " + std::to_string(ToInt(id)));
    // A screen the manager cannot open opens nothing (the manager logs it); the routing goes on.
    return ScreenKit::Open(id);
}

// Null when the panel did not open or carries no result component. Callers then leave out the
// filling but still carry out their other steps.
BattleResultPanel* BattlePanel::OpenResult() {
    plat::GameObject* go = OpenPanel(PANEL_ID::BattleResultPanel);
    BattleResultPanel* panel = go ? go->GetComponent<BattleResultPanel>() : nullptr;
    if (go && !panel) plat::Log::Error("Battle: panel 2001 has no result screen");
    return panel;
}

// The step is traced even when the panel is null or no hook is installed; only the filling needs
// both.
void BattlePanel::FillOther(PANEL_ID id, plat::GameObject* panel, const std::string& call, const BattleResultArgs& args) {
    Trace(call + " " + std::to_string(ToInt(id)));
    if (panel && resultHooks.fillPanel) resultHooks.fillPanel(id, panel, call, args);
}

void BattlePanel::CloseResultAgain() {
    Trace("Destroy 2001");
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::BattleResultPanel);
}

void BattlePanel::ShowDrops() {
    Trace("DropItem");
    GetRewardTips::DropItem(false);
}

void BattlePanel::UseHide() {
    Trace("UseHide");
    if (DataPool* pool = DataPool::instance; pool && pool->equipModel) pool->equipModel->UseHide();
}

const std::vector<BattleHero>& BattlePanel::WinnerHeros() const {
    // A winCamp other than 1 counts as a win for the defenders, just as the routing treats it as a
    // loss.
    return battleModel->winCamp == 1 ? battleModel->attacker.heros : battleModel->defencer.heros;
}

void BattlePanel::RouteResult() {
    const int type = battleModel->battleType;
    const BattleModel& m = *battleModel;
    BattleResultArgs args;
    // The record is lent as a plain pointer, so a hook may keep it only as long as someone still
    // owns the record.
    args.record = battleModel.get();
    args.round = zhenYingZhanRound;
    switch (type) {
    case BattleTypeDefine::FUBEN:
        RouteFuBen();
        return;
    case BattleTypeDefine::JJC: {
        StoreDrop();
        args.role = m.attacker.heros;
        FillOther(PANEL_ID::PVPResultPanel, OpenPanel(PANEL_ID::PVPResultPanel), "ShowInfo", args);
        return;
    }
    case BattleTypeDefine::XUEZHAN:
    case BattleTypeDefine::XUEZHAN_BIWU:
        StoreDrop();
        FillOther(PANEL_ID::XueZhanResultPanel, OpenPanel(PANEL_ID::XueZhanResultPanel), "Create", args);
        return;
    case BattleTypeDefine::BOSS:
    case BattleTypeDefine::BOSSHUODONG:
    case BattleTypeDefine::SHUANGMIANBOSS:
    case BattleTypeDefine::ZHUANSHENG: {
        StoreDrop();
        // The boss fights pay by damage dealt: their screen is a win whatever the record says.
        const bool win = type == BattleTypeDefine::ZHUANSHENG ? m.winCamp == 1 : true;
        if (BattleResultPanel* panel = OpenResult()) {
            Trace("ShowInfo 2001");
            panel->ShowInfo(m.attacker.heros);
            Trace(std::string("Create 2001 ") + (win ? "win" : "loss"));
            panel->Create(win, type);
        }
        return;
    }
    case BattleTypeDefine::ZHENYINGZHAN:
    case BattleTypeDefine::WeiMianZhan:
    case BattleTypeDefine::WeiMianZhanJueZhan: {
        StoreDrop();
        const PANEL_ID id =
            type == BattleTypeDefine::ZHENYINGZHAN ? PANEL_ID::ZhenYingZhanResultPanel : PANEL_ID::WeiMianZhanProcessResultPanel;
        plat::GameObject* go = OpenPanel(id);
        args.role = WinnerHeros();
        // This screen is filled in two calls on the same object, the winners' heroes first. With
        // no panel opened both calls are traced and nothing is filled.
        FillOther(id, go, "ShowInfo", args);
        FillOther(id, go, "Create", args);
        return;
    }
    case BattleTypeDefine::MONIZHAN:
        // The betting screen keeps the drop text of its own result.
        FillOther(PANEL_ID::MoNiZhanResultPanel, OpenPanel(PANEL_ID::MoNiZhanResultPanel), "Create", args);
        return;
    case BattleTypeDefine::ZhanChang: {
        const bool next = resultHooks.zhanChangCouldNextBattle && resultHooks.zhanChangCouldNextBattle();
        const PANEL_ID id = next ? PANEL_ID::ZhanChangNextBattlePanel : PANEL_ID::ZhanChangBattleResultPanel;
        FillOther(id, OpenPanel(id), "Create", args);
        return;
    }
    case BattleTypeDefine::KuangYeZhanChang: {
        PANEL_ID id = PANEL_ID::KuangYeZhanChangBattleResultPanel;
        if (resultHooks.kuangYeCouldNextBattle && resultHooks.kuangYeCouldNextBattle()) {
            // When a further fight is possible the next-battle panel opens, except at exactly 4
            // wins with the last fight won, which takes the second result panel. Without a
            // win-count hook the number is 0 and the exception cannot occur.
            const int wins = resultHooks.kuangYeNowWinNum ? resultHooks.kuangYeNowWinNum() : 0;
            const bool lastWin = resultHooks.kuangYeLastWin && resultHooks.kuangYeLastWin();
            id = wins == 4 && lastWin ? PANEL_ID::KuangYeZhanChangBattleResultPanel2 : PANEL_ID::KuangYeZhanChangNextBattlePanel;
        }
        FillOther(id, OpenPanel(id), "Create", args);
        return;
    }
    case BattleTypeDefine::EVERYDAY_FUBEN:
    case BattleTypeDefine::WUJIN:
    case BattleTypeDefine::TESHUFUBEN:
    case BattleTypeDefine::LAXIANGFUBEN:
    case BattleTypeDefine::QIECUO:
    case BattleTypeDefine::YUANZHENG:
        RouteFuBenFight(type);
        return;
    default:
        return; // type 4 and types outside 1 to 21 end with the common steps
    }
}

// After a win the drops are dealt with before the result screen opens, after a loss once it has
// been filled. With operate 2 UseHide takes the place of showing them. This part does not depend
// on the screen having opened.
void BattlePanel::RouteFuBenFight(int type) {
    const BattleModel& m = *battleModel;
    const bool win = m.winCamp == 1;
    StoreDrop();
    if (win) {
        if (m.operate == 2) UseHide();
        else ShowDrops();
    }
    if (BattleResultPanel* panel = OpenResult()) {
        Trace(std::string("Create 2001 ") + (win ? "win" : "loss"));
        panel->Create(win, type);
        Trace("ShowInfo 2001");
        panel->ShowInfo(m.attacker.heros);
        // Among these types only the tower honours a ticked box after a loss.
        if (win ? BattleResultKey::Active(true, type) : type == BattleTypeDefine::WUJIN && BattleResultKey::Active(false, type))
            CloseResultAgain();
    }
    if (!win) {
        if (m.operate == 2) UseHide();
        else ShowDrops();
    }
}

// Chooses by win, by operate 2 and by inFuBenBattle. With operate 2 and that flag set, a win opens
// the simple panel and a loss only shows a tip; with the flag clear, both open the full result
// panel. With another operate value a win just shows the drops and a loss opens nothing.
void BattlePanel::RouteFuBen() {
    const BattleModel& m = *battleModel;
    DataPool* pool = DataPool::instance;
    const bool win = m.winCamp == 1;
    const bool boss = m.operate == 2;
    const bool inPanel = pool && pool->inFuBenBattle;
    const StaticDataPool* tables = StaticDataPool::instance;
    const int zhuanshen = pool && pool->hooks.zhuanshen ? pool->hooks.zhuanshen() : 0;
    auto levelRow = [&](int id) -> const StaticGameLevelVo* {
        return tables && tables->staticGameLevelPool ? tables->staticGameLevelPool->GetStaticDataVo(id) : nullptr;
    };
    if (win && boss && inPanel) {
        StoreDrop();
        OpenPanel(PANEL_ID::BattleSimpleResultPanel);
    } else if (win && boss) {
        StoreDrop();
        BattleResultPanel* panel = OpenResult();
        UseHide();
        // Read once, before the panel is filled, so the value given to the panel and the decision
        // to close it again cannot disagree.
        const bool skip = BattleResultKey::Active(true, BattleTypeDefine::FUBEN);
        if (panel) {
            panel->skip = skip;
            Trace("Create 2001 win");
            panel->Create(true, BattleTypeDefine::FUBEN);
            Trace("ShowInfo 2001");
            panel->ShowInfo(m.attacker.heros);
            if (skip) CloseResultAgain();
        }
        Trace("Sound 33_VictoryAndSettlement");
        if (AudioManager::instance) AudioManager::instance->PlayYinXiao("33_VictoryAndSettlement", nullptr, true);
        // The fight just won lies one below the level the hook returns: 121 gives 120. Without the
        // hook the lookups below are made with -1.
        const int level = (resultHooks.openLevel ? resultHooks.openLevel() : 0) - 1;
        BattleResultArgs args;
        args.record = battleModel.get();
        args.level = levelRow(level);
        // The comparison is with the word null as text in the table, not with an empty string.
        // This screen and the next one both need zhuanshen to be 0, and both may open for the same
        // level.
        if (args.level && args.level->juqing != "null" && zhuanshen == 0)
            FillOther(PANEL_ID::JUQING_GUOGUAN, OpenPanel(PANEL_ID::JUQING_GUOGUAN), "Create", args);
        args.story = tables && tables->staticGuanKaPool ? tables->staticGuanKaPool->GetStaticDataVo(level) : nullptr;
        if (args.story && zhuanshen == 0)
            FillOther(PANEL_ID::JuQingDialogPanel, OpenPanel(PANEL_ID::JuQingDialogPanel), "CreateGuanKa", args);
    } else if (win) {
        StoreDrop();
        ShowDrops();
    } else if (boss && inPanel) {
        const int guaji = pool && pool->hooks.guajiLevel ? pool->hooks.guajiLevel() : 0;
        const StaticGameLevelVo* row = levelRow(guaji);
        std::vector<std::string> parts;
        if (row) parts = plat::Split(row->name, "-");
        if (parts.size() < 3)
            plat::Log::Error("Battle: level name \"" + (row ? row->name : std::string()) + "\" has fewer than three parts");
        // Padding to three parts keeps parts[1] and parts[2] valid for a short name or a missing
        // row. A name "A-3-7" puts "3-7" into the tip, while "A-3" leaves the last part empty.
        parts.resize(std::max<size_t>(parts.size(), 3));
        const std::string tip =
            "挑战" + AITool::GetMapName(row ? row->chapterId : 0) + parts[1] + "-" + parts[2] + "失败！";
        Trace("Tip " + tip);
        if (UIManager::instance) UIManager::instance->CreateTipsPanel(tip);
    } else if (boss) {
        if (BattleResultPanel* panel = OpenResult()) {
            Trace("Create 2001 loss");
            panel->Create(false, BattleTypeDefine::FUBEN);
            Trace("ShowInfo 2001");
            panel->ShowInfo(m.attacker.heros);
            if (BattleResultKey::Active(false, BattleTypeDefine::FUBEN)) CloseResultAgain();
        }
    }
    // Reached after each outcome above, even the loss that opens no screen, so these listeners are
    // told in every case.
    Trace("ShowNextLevelTitle");
    if (EventCenter::instance) {
        EventCenter::instance->CallEvent(GameEventTypeDefine::ShowNextLevelTitle, plat::ObjRef(gameObject()));
        Trace("GameLevelMap_Start");
        EventCenter::instance->CallEvent(GameEventTypeDefine::GameLevelMap_Start, 1);
    }
}

// Goes back to the cell's own scale, not to the panel's, in 0.12 s divided by the time scale,
// which is 0.06 s at 2. A cell that is gone is left out.
void BattlePanel::BackScale(const BattleAttackData& attackData) {
    if (BattleHeroCell* c = attackData.cell.Get()) {
        const float s = float(c->scale);
        plat::TweenScale::Begin(c->gameObject(), 0.12f / timeScale, {s, s, s});
    }
}

void BattlePanel::ZhenPing() {
    const DataPool* pool = DataPool::instance;
    // A shake under way is not restarted: zpIndex is above 0 from its first shifted frame until
    // the table has run out. The player's ifShake setting can rule shaking out altogether.
    if (zpIndex != 0 || !pool || !pool->ifShake) return;
    zp = true;
}

// Uses one entry of zpArry per frame, so the length of a shake follows the frame rate and not
// timeScale. Ten entries take ten frames, and an eleventh resets the index and clears zp; the
// panel stays at the height of the last entry.
void BattlePanel::ZpLogic() {
    if (zpIndex < int(zpArry.size())) {
        gameObject()->SetLocalPosition({0, float(zpArry[size_t(zpIndex)]), 0});
        ++zpIndex;
    } else {
        zpIndex = 0;
        zp = false;
    }
}

void BattlePanel::Update() {
    if (zp) ZpLogic();
    // Orders the cells from the highest y to the lowest, again each frame because combatants move
    // during attacks. The stable sort keeps those at equal height in their order, so they do not
    // swap places from frame to frame.
    std::stable_sort(cells.begin(), cells.end(), [](const plat::Ref<BattleHeroCell>& a, const plat::Ref<BattleHeroCell>& b) {
        const BattleHeroCell* x = a.Get();
        const BattleHeroCell* y = b.Get();
        // Live cells go before empty references, and two empty ones count as equal. The sort needs
        // such a consistent rule, and the check also keeps the comparison below from using a null
        // cell.
        if (!x || !y) return x != nullptr && y == nullptr;
        return x->gameObject()->localPosition().y > y->gameObject()->localPosition().y;
    });
}
