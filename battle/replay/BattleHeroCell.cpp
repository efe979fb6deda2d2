/*
 * Draws one combatant of a replay and plays what the record does to it. Create stores the hero and
 * calls Show, which builds the figure, bar and name. The action methods apply HP and buff changes
 * to the model at once and leave the visible numbers, the return to idle and the hiding of the
 * dead to timed calls on TimeLine. Those calls are owned by this object, so that OnDestroyed can
 * drop them together. nowHp can therefore run ahead of the bar, which moves when a number appears.
 */
#include "battle/replay/BattleHeroCell.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/effect/BaseSkillEffect.h"
#include "battle/record/StateDefine.h"
#include "battle/replay/BattlePanel.h"
#include "battle/replay/CriEft.h"
#include "battle/replay/HpCutDown.h"
#include "battle/replay/HpUp.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "core/UIDataModel.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TextMeasurer.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticBuffPool.h"
#include "startup/config/StaticDataPool.h"

namespace {

constexpr float kFlashTime = 0.3f;     // the hit flash keeps its length whatever the speed
constexpr float kNumberStep = 0.15f;   // between the numbers of one action
constexpr float kRoundStep = 0.1f;     // between the numbers of one round start
constexpr float kFigureScale = 0.8f;

// Decides whether the HP text is shown; false as long as there is no GameMain.
bool IsTestBuild() { return GameMain::instance && GameMain::instance->platId == PlatDefine::Plat_Test; }

// The owner is what OnDestroyed removes the calls by. Without a TimeLine the call is dropped, not
// run at once.
void Schedule(plat::GameObject* owner, TimeLineCall call, float delay, EventParam param = {}) {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->AddTimeEvent(call, delay, param, owner);
}

// Holds a value to the 32-bit range: 3000000000 becomes 2147483647 instead of wrapping to a
// negative number.
int32_t Clamp32(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Paired lists are read up to the shorter one; the server sends them equal.
size_t PairedLength(size_t a, size_t b, const char* what, int camp, int pos) {
    // A mismatch is logged and the replay goes on; lengths 3 and 2 give 2.
    if (a != b)
        plat::Log::Error(std::string("Battle: ") + what + " of unequal length (" + std::to_string(a) + ", " +
                         std::to_string(b) + ") for camp " + std::to_string(camp) + " slot " + std::to_string(pos));
    return std::min(a, b);
}

// May be null, when the tables are not loaded for instance, so callers test the result.
const StaticBuffVo* BuffRow(int32_t id) {
    StaticDataPool* tables = StaticDataPool::instance;
    return tables && tables->staticBuffPool ? tables->staticBuffPool->GetStaticDataVo(id) : nullptr;
}

} // namespace

// A hero listed here shows no bar of its own; its HP goes out in ChangeBossHp events.
bool BattleHeroCell::IsBossTemplate(int32_t id) {
    switch (id) {
    case 81000042: case 81000050: case 81000051: case 81000052: case 81000055: case 81000056: return true;
    default: return false;
    }
}

void BattleHeroCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtHp", txtHp);
    v.Field("hp", hp);
    v.Field("hpDi", hpDi);
    v.Field("txtName", txtName);
    v.Field("buffs", buffs);
    v.Field("heroViewParent", heroViewParent);
    v.Field("hpPanel", hpPanel);
    v.Field("eftPanel", eftPanel);
}

void BattleHeroCell::OnDestroyed() {
    // The figure is released; its object goes with this view's.
    if (SpineHeroView* v = heroView.Get()) v->Destroy();
    // Pending calls hold a pointer to this component and must not outlive it; the same goes for
    // the speed listener.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(gameObject());
    StopListening();
}

void BattleHeroCell::StopListening() {
    // listening_ pairs this removal with the one registration made in Show.
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(GameEventTypeDefine::BattleSpeedChange,
                                              CallBackFunctionWithObject(this, &BattleHeroCell::BattleSpeedChange));
    listening_ = false;
}

void BattleHeroCell::Create(const BattleHero& obj, int rq, plat::GameObject* nLayer, int rqPn, const plat::Curve& curve,
                            plat::Color color) {
    PATCH_HOOK("BattleHeroCell.Create", this);
    hero = obj;
    mePos = obj.pos;
    meCamp = obj.camp;
    nowHp = obj.hp;
    renderQ = rq;
    numLayer = nLayer;
    renderQPn = rqPn;
    flashingCurve = curve;
    flashingColor = color;
    // Show reads the hero, HP, camp and render values, so it runs after they are set.
    Show();
    // The panels are switched on through TimeLine, and only for an object active in the hierarchy;
    // ChangeHp also switches hpPanel on.
    if (gameObject()->activeInHierarchy()) Schedule(gameObject(), TimeLineCall(this, &BattleHeroCell::ActivatePanels), 0);
    if (plat::UILabel* label = txtHp.Get()) {
        label->gameObject()->SetActive(IsTestBuild());
        label->SetText(std::to_string(nowHp) + "/\n" + std::to_string(obj.initHp));
    }
}

void BattleHeroCell::KeepNameReadable() {
    plat::UILabel* name = txtName.Get();
    if (!name) return;
    plat::GameObject* go = name->gameObject();
    // The rest height and width are taken once, because this method changes both and a second
    // measurement would start from its own result.
    if (!nameRest_) nameRest_ = NameRest{go->localPosition().y, name->width()};
    const float half = float(name->height()) / 2;
    // The gap between the feet and the name's top, at the full battle's size.
    const float gap = -nameRest_->y - half;
    // The parent's scale is measured, since the label's own scale is what gets set here.
    const plat::GameObject* above = go->parent();
    const float s = above ? above->LossyScale().y : 1;
    // A replay drawn smaller than the full battle (the campaign page draws one at a third) keeps
    // the name at the full battle's size, its gap to the feet scaled with the figure, and its box
    // no wider than its text, so that it does not reach over the next column.
    const float grow = s > 0 && s < 1 ? 1 / s : 1;
    go->SetLocalScale({grow, grow, 1});
    const plat::Vec3 p = go->localPosition();
    // A name 20 high resting at -30 has half 10 and gap 20. Drawn at a third, grow is 3 and the
    // name moves to -(20 + 30) = -50, which leaves its top 20 below the feet in local units.
    go->SetLocalPosition({p.x, -(gap + half * grow), p.z});
    const int text = int(std::ceil(plat::TextMeasurer::LineWidth(name->text(), name->fontSize(), name->spacingX()))) + 2;
    // At full size the rest width is restored, which undoes an earlier narrowing.
    name->SetWidth(grow > 1 ? std::min(nameRest_->width, text) : nameRest_->width);
}

void BattleHeroCell::ActivatePanels(const EventParam&) {
    if (plat::UIPanel* p = hpPanel.Get()) p->gameObject()->SetActive(true);
    if (plat::GameObject* e = eftPanel.Get()) e->SetActive(true);
}

void BattleHeroCell::Show() {
    if (!hero) return;
    // Run before any buff change too, since this is what hides the empty icon slots.
    FlashBuff();
    StaticDataPool* tables = StaticDataPool::instance;
    const StaticHeroVo* row =
        tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(hero->templeteId) : nullptr;
    // Without a row the view is still built, with an empty name, and staticHero keeps what it
    // held.
    if (row) staticHero = *row;
    else plat::Log::Error("Battle: hero " + std::to_string(hero->templeteId) + " has no row in the hero table");

    if (IsBossTemplate(hero->templeteId)) {
        if (plat::UISprite* s = hp.Get()) s->gameObject()->SetActive(false);
        if (plat::UISprite* s = hpDi.Get()) s->gameObject()->SetActive(false);
        // A boss whose icon name contains a capital A is drawn at scale 1; another boss, or one
        // without a row, at 2.
        const bool small = row && row->icon.find('A') != std::string::npos;
        scale = small ? 1 : 2;
        gameObject()->SetLocalScale({float(scale), float(scale), float(scale)});
        if (EventCenter::instance)
            EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeBossHp,
                                             std::string(std::to_string(hero->startHp) + "|" + std::to_string(hero->initHp)));
    }

    if (plat::GameObject* parent = heroViewParent.Get()) {
        plat::GameObject* fig = Tools::CreateSceneObject(kFigureTemplate, parent, {0, 0, 0},
                                                         {kFigureScale, kFigureScale, kFigureScale});
        SpineHeroView* view = fig ? fig->GetComponent<SpineHeroView>() : nullptr;
        if (fig && !view) plat::Log::Error(std::string(kFigureTemplate) + " carries no SpineHeroView");
        if (view) {
            heroView = view;
            view->Create(hero->templeteId, -1, hero->pifuId);
            // The speed event reports only later changes, so a figure made in the middle of a
            // replay needs the current speed set here.
            view->ChangeTimeScale(BattlePanel::timeScale);
            view->ChangeRanderQ(renderQ);
            if (meCamp == 2) view->ChangeScale();
        }
    }
    if (plat::UIPanel* p = hpPanel.Get()) p->SetDepth(renderQPn);
    // Show can run again, and the flag keeps it from registering a second listener.
    if (!listening_ && EventCenter::instance) {
        EventCenter::instance->AddListener(GameEventTypeDefine::BattleSpeedChange,
                                           CallBackFunctionWithObject(this, &BattleHeroCell::BattleSpeedChange));
        listening_ = true;
    }
    if (plat::UILabel* name = txtName.Get()) name->SetText(row ? row->heroName : std::string());
    KeepNameReadable();
    UpdateBar();
    // Idle also tests the HP, so a hero that enters with less than 1 goes straight to Dead.
    Idle();
    // The flag has to be set before Show and is used up here, so the effect plays once.
    if (showTiBuEft) {
        Effect("tibushangzhen");
        showTiBuEft = false;
    }
}

void BattleHeroCell::UpdateBar() {
    if (plat::UISprite* s = hp.Get()) {
        // 250 of 1000 HP gives 0.25. A missing hero or an initHp of 0 or less gives an empty bar
        // and avoids a division by zero; dividing as double keeps large HP values precise.
        const float f = hero && hero->initHp > 0 ? float(double(nowHp) / double(hero->initHp)) : 0.0f;
        s->gameObject()->SetLocalScale({f, 1, 1});
    }
}

// Listeners receive one string, startHp and the value with a bar between them, such as 1000|750.
void BattleHeroCell::RaiseBossHp(int64_t value) const {
    if (!hero || !IsBossTemplate(hero->templeteId) || !EventCenter::instance) return;
    EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeBossHp,
                                     std::string(std::to_string(hero->startHp) + "|" + std::to_string(value)));
}

void BattleHeroCell::Effect(const char* name) {
    BaseSkillEffect::NormalEffect(name, eftPanel.Get(), 0, 60, 1, renderQ + 2, 0);
}

void BattleHeroCell::ApplyHp(int32_t kind, int64_t amount) {
    // Never below 0, because clamp requires an upper bound that is not under its lower one.
    const int64_t top = hero ? std::max<int64_t>(hero->initHp, 0) : 0;
    // Saturating, so that no amount the server sends can wrap the HP around.
    int64_t next = nowHp;
    if (kind == LogHero::HPCHANGE_HUIFU || kind == LogHero::DEAD_HUIFU) {
        // The limit is tested before the sum is formed, since signed overflow is undefined in C++.
        if (amount > 0 && next > std::numeric_limits<int64_t>::max() - amount) next = std::numeric_limits<int64_t>::max();
        else if (amount < 0 && next < std::numeric_limits<int64_t>::min() - amount) next = std::numeric_limits<int64_t>::min();
        else next += amount;
    } else {
        // Subtracting a negative amount raises the HP, so the two limits change places against the
        // branch above.
        if (amount < 0 && next > std::numeric_limits<int64_t>::max() + amount) next = std::numeric_limits<int64_t>::max();
        else if (amount > 0 && next < std::numeric_limits<int64_t>::min() + amount) next = std::numeric_limits<int64_t>::min();
        else next -= amount;
    }
    // With 80 of 100 HP, kind 3 and amount 50 give 130, held to 100; kind 1 and amount 200 give
    // -120, held to 0.
    nowHp = std::clamp<int64_t>(next, 0, top);
}

// With both HP lists given, this also applies the HP changes of a round start. ChangeHp passes
// none, because it applies and paces its own.
void BattleHeroCell::UpdateBuff(const std::vector<int32_t>& typeBuffs, const std::vector<int32_t>& changeBuffs,
                                const std::vector<int64_t>* changeHps, const std::vector<int32_t>* typeHps, int wtTime) {
    PATCH_HOOK("BattleHeroCell.UpdateBuff", this);
    const float ts = BattlePanel::timeScale;
    if (changeHps && typeHps) {
        const size_t n = PairedLength(typeHps->size(), changeHps->size(), "round-start HP changes", meCamp, mePos);
        for (size_t i = 0; i < n; ++i) {
            ApplyHp((*typeHps)[i], (*changeHps)[i]);
            // wtTime shifts the series: at speed 1 with wtTime 2, three numbers come after 0.2,
            // 0.3 and 0.4 seconds. The data holds the kind first and the amount second, the order
            // ShowChangeHpEft reads.
            Schedule(gameObject(), TimeLineCall(this, &BattleHeroCell::ShowChangeHpEft),
                     kRoundStep / ts * float(wtTime + int(i)), TimeListData{{(*typeHps)[i], (*changeHps)[i]}});
        }
        // ApplyHp only changes the number, so death needs this separate test, after 0.4 seconds
        // for three changes at speed 1.
        Schedule(gameObject(), TimeLineCall(this, &BattleHeroCell::CheckHp), kRoundStep / ts * float(n + 1));
    }
    const size_t nb = PairedLength(typeBuffs.size(), changeBuffs.size(), "buff changes", meCamp, mePos);
    for (size_t i = 0; i < nb; ++i) ChangeBuff(typeBuffs[i], changeBuffs[i]);
    // ChangeBuff alters only the lists; the icons are redrawn once after all changes.
    FlashBuff();
}

// Applies buffs, then HP, and spaces the numbers 0.15 seconds apart at speed 1, the first without
// delay. It does not test for death: UseSkill, Attack and BeAttack leave that to the Idle they
// schedule, and HelpFull calls CheckHp.
void BattleHeroCell::ChangeHp(const LogHero& logHero) {
    PATCH_HOOK("BattleHeroCell.ChangeHp", this);
    UpdateBuff(logHero.typeBuffs, logHero.changeBuffs, nullptr, nullptr, 0);
    const float ts = BattlePanel::timeScale;
    const size_t n = PairedLength(logHero.changeHps.size(), logHero.typeHps.size(), "HP changes", meCamp, mePos);
    for (size_t i = 0; i < n; ++i) {
        ApplyHp(logHero.typeHps[i], logHero.changeHps[i]);
        Schedule(gameObject(), TimeLineCall(this, &BattleHeroCell::ShowChangeHpEft), kNumberStep / ts * float(i),
                 TimeListData{{logHero.typeHps[i], logHero.changeHps[i]}});
    }
    if (plat::UIPanel* p = hpPanel.Get()) p->gameObject()->SetActive(true);
}

void BattleHeroCell::Play(const char* state, bool once) {
    nowState = state;
    if (SpineHeroView* v = heroView.Get()) v->ChangeAnimate(state, once ? 1 : 0, true);
}

// A clip of 1.2 seconds at speed 2 returns to idle after 0.6. Without a figure the delay is 0, but
// Idle is still scheduled, so its death test is not lost.
void BattleHeroCell::ScheduleIdle(const char* state) {
    const float length = heroView ? heroView->GetAnimDuration(state) : 0.0f;
    Schedule(gameObject(), TimeLineCall(this, &BattleHeroCell::Idle), length / BattlePanel::timeScale);
}

void BattleHeroCell::UseSkill(const LogHero& logHero) {
    PATCH_HOOK("BattleHeroCell.UseSkill", this);
    // An Idle still pending from an earlier animation would cut this one short.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &BattleHeroCell::Idle));
    ChangeHp(logHero);
    Play(StateDefine::Attack02, true);
    ScheduleIdle(StateDefine::Attack02);
}

void BattleHeroCell::Attack(const LogHero& logHero) {
    PATCH_HOOK("BattleHeroCell.Attack", this);
    ChangeHp(logHero);
    Play(StateDefine::Attack01, true);
    ScheduleIdle(StateDefine::Attack01);
}

void BattleHeroCell::BeAttack(const LogHero& logHero) {
    PATCH_HOOK("BattleHeroCell.BeAttack", this);
    ChangeHp(logHero);
    // With fangtan set, the target answers with Attack02 and an effect instead of the hit
    // animation and flash.
    if (logHero.fangtan) {
        Play(StateDefine::Attack02, true);
        ScheduleIdle(StateDefine::Attack02);
        Effect("yezhuren");
        return;
    }
    Play(StateDefine::BeAttack, true);
    // The curve goes by address, so it has to be the member, which outlives this call.
    if (SpineHeroView* v = heroView.Get()) v->Flashing(kFlashTime, &flashingCurve, flashingColor);
    ScheduleIdle(StateDefine::BeAttack);
}

void BattleHeroCell::HelpFull(const LogHero& logHero, const StaticSkillVo*) {
    PATCH_HOOK("BattleHeroCell.HelpFull", this);
    ChangeHp(logHero);
    // No animation is played here and so no Idle is scheduled, which leaves the death test to this
    // call.
    CheckHp();
}

void BattleHeroCell::CheckHp(const EventParam&) {
    if (nowHp < 1) Dead();
}

void BattleHeroCell::Idle(const EventParam&) {
    // Timed animations end in this method, so a hero brought to 0 finishes its strike or hit
    // before it dies.
    if (nowHp < 1) {
        Dead();
        return;
    }
    Play(StateDefine::Idle, false);
}

void BattleHeroCell::Dead() {
    PATCH_HOOK("BattleHeroCell.Dead", this);
    // The action's HP table overrules the computed HP: a value above 0 keeps the hero alive with
    // that HP, at most initHp. A missing key gives -1, which like 0 lets the death go on.
    if (logCell && hero) {
        const int64_t left = logCell->GetHp(hero->numIndex);
        if (left > 0) {
            nowHp = std::min<int64_t>(left, std::max<int64_t>(hero->initHp, 0));
            UpdateBar();
            return;
        }
    }
    Play(StateDefine::Idle, false);
    float offset = 0, duration = 0;
    // Slots 0 to 2 are the front row and 3 to 5 the back row; the row sets how fast the figure
    // leaves.
    const bool front = mePos >= 0 && mePos <= 2, back = mePos >= 3 && mePos <= 5;
    if (meCamp == 1 && (front || back)) {
        offset = -500;
        duration = front ? 0.15f : 0.1f;
    } else if (meCamp == 2 && (front || back)) {
        offset = 500;
        duration = front ? 0.45f : 0.1f;
    } else {
        // A camp other than 1 and 2, or a slot outside 0 to 5, has no exit, so the figure stays in
        // its idle pose.
        return;
    }
    const float t = duration / BattlePanel::timeScale;
    // The target is counted from startPoint and not from the present position, so a repeated call
    // aims at the same place. Camp 2, slot 4, starting at (200, 50), ends at (700, 150) after 0.1
    // seconds at speed 1.
    plat::TweenPosition::Begin(gameObject(), t, {startPoint.x + offset, startPoint.y + 100, 0});
    // Hidden only when the move is over; at once, the exit would not be seen.
    Schedule(gameObject(), TimeLineCall(this, &BattleHeroCell::Hide), t);
}

void BattleHeroCell::Hide(const EventParam&) { gameObject()->SetActive(false); }

void BattleHeroCell::ChangeRanderQ(int rq) {
    // Stored even without a figure, because Show and Effect read it later.
    renderQ = rq;
    if (SpineHeroView* v = heroView.Get()) {
        v->ChangeRanderQ(rq);
        // This replaces the depth that Show took from renderQPn.
        if (plat::UIPanel* p = hpPanel.Get()) p->SetDepth(rq + 1);
    }
}

// Changes the figure's speed only; it does not reschedule calls already pending.
void BattleHeroCell::BattleSpeedChange(const EventParam&) {
    if (SpineHeroView* v = heroView.Get()) v->ChangeTimeScale(BattlePanel::timeScale);
}

void BattleHeroCell::ShowChangeHpEft(const EventParam& param) {
    PATCH_HOOK("BattleHeroCell.ShowChangeHpEft", this);
    // The parameter has to hold a TimeListData with a kind and an amount; anything else is ignored
    // without a log.
    const TimeListData* data = std::any_cast<TimeListData>(&param);
    if (!data || data->datas.size() < 2) return;
    const int64_t kind = data->datas[0];
    const int32_t value = Clamp32(data->datas[1]);
    plat::GameObject* layer = numLayer.Get();
    const plat::Vec3 at = gameObject()->localPosition();
    // A replay drawn smaller than the full battle (the campaign page's, at a third) shows its
    // numbers at no less than half their full size, as tall as the names.
    constexpr float kLeastNumberScale = 0.5f;
    const float drawn = layer ? layer->LossyScale().y : 1;
    // Drawn at a third, k is 0.5 / 0.333 = 1.5, and the number ends at half its full size. From a
    // half upwards k stays 1.
    const float k = drawn > 0 && drawn < kLeastNumberScale ? kLeastNumberScale / drawn : 1;
    // The number hangs under numLayer, so it stays visible when Hide switches the hero off.
    // Placing it by the hero's local position needs both parents to share one coordinate space.
    auto make = [&](const char* url) { return layer ? Tools::CreateSceneObject(url, layer, at, {k, k, 1}) : nullptr; };
    switch (kind) {
    case LogHero::HPCHANGE_Normal:
    case LogHero::HPCHANGE_FENTAN:
        if (plat::GameObject* go = make("Effects/battle/HpCutDown"))
            if (auto* n = go->GetComponent<HpCutDown>()) n->Create(value);
        break;
    case LogHero::HPCHANGE_MISS:
        // The effect carries no number, although ApplyHp subtracts any amount that came with this
        // kind.
        make("Effects/battle/DodgyEft");
        break;
    case LogHero::HPCHANGE_HUIFU:
        if (plat::GameObject* go = make("Effects/battle/HpUp"))
            if (auto* n = go->GetComponent<HpUp>()) n->Create(value);
        break;
    case LogHero::HPCHANGE_CRI:
        if (plat::GameObject* go = make("Effects/battle/CriEft"))
            if (auto* n = go->GetComponent<CriEft>()) n->Create(value);
        break;
    // Adds HP as HPCHANGE_HUIFU does, with an extra effect and, if the sound setting is on, a
    // sound.
    case LogHero::DEAD_HUIFU: {
        if (plat::GameObject* go = make("Effects/battle/HpUp"))
            if (auto* n = go->GetComponent<HpUp>()) n->Create(value);
        Effect("shengguangfuhuo");
        const DataPool* pool = DataPool::instance;
        if (pool && pool->uiData && pool->uiData->showSkillYinXiao && AudioManager::instance)
            AudioManager::instance->PlayYinXiao(BaseSkillEffect::kSoundFolder, "shengguangfuhuo", true);
        break;
    }
    default:
        break;
    }
    // The bar takes nowHp as it stands at this moment, which may already include changes whose
    // numbers are still to come.
    UpdateBar();
    if (IsTestBuild())
        if (plat::UILabel* label = txtHp.Get()) label->SetText(std::to_string(nowHp) + "/\n" + std::to_string(hero ? hero->initHp : 0));
    RaiseBossHp(nowHp);
}

// Keeps buffTypes and buffNums in step by index. Code 1 adds a buff, 2 takes one layer off, 4
// removes the entry with all its layers, and other codes do nothing.
void BattleHeroCell::ChangeBuff(int32_t typeBuff, int32_t changeBuff) {
    const StaticBuffVo* row = BuffRow(changeBuff);
    const bool stacks = row && row->canDuiDie;
    auto shown = [&]() -> int {
        for (size_t i = 0; i < buffTypes.size(); ++i)
            if (buffTypes[i] == changeBuff) return int(i);
        return -1;
    };
    auto remove = [&](int at) {
        buffTypes.erase(buffTypes.begin() + at);
        buffNums.erase(buffNums.begin() + at);
    };
    int at = shown();
    switch (typeBuff) {
    case 1:
        // A buff that does not stack is removed and added again, so it moves to the end of the
        // icon row with a count of 1.
        if (at >= 0 && !stacks) {
            remove(at);
            at = -1;
        }
        // There are never more entries than icon slots; a buff removed just above has already
        // freed its place.
        if (buffTypes.size() >= buffs.size()) return;
        if (at >= 0) {
            buffNums[size_t(at)] += 1;
            return;
        }
        buffTypes.push_back(changeBuff);
        buffNums.push_back(1);
        return;
    case 2:
        if (at < 0) return;
        // A stacking buff with 3 layers goes to 2, then 1, and its entry is dropped at the third
        // removal; one that does not stack goes at the first.
        if (stacks) {
            buffNums[size_t(at)] -= 1;
            if (buffNums[size_t(at)] > 0) return;
        }
        remove(at);
        return;
    case 4:
        if (at >= 0) remove(at);
        return;
    default:
        return;
    }
}

void BattleHeroCell::FlashBuff() {
    for (size_t i = 0; i < buffs.size(); ++i) {
        plat::UITexture* slot = buffs[i].Get();
        // An unset slot still uses up its index, so the buff at that place is not drawn.
        if (!slot) continue;
        if (i < buffTypes.size()) {
            const StaticBuffVo* row = BuffRow(buffTypes[i]);
            // A buff without a row keeps its slot, with the folder alone as texture path.
            slot->SetTexture(std::string(kBuffIconFolder) + (row ? row->icon : std::string()));
            slot->gameObject()->SetActive(true);
        } else {
            slot->gameObject()->SetActive(false);
        }
    }
}
