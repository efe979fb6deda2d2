/*
 * Plays one skill effect as a chain of timed steps. Create stores its inputs in the fields, works
 * out the real delays and queues five calls on the shared TimeLine under the effect's own object.
 * The three part steps show and place the parts and play their sounds, BeAttack runs the hit
 * callback, and DestroyEft destroys the effect and then runs the closing callback. The steps read
 * what Create stored, so that call must come first; the blEft flags let each part step run once
 * per object.
 */
#include "battle/effect/BaseSkillEffect.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "core/UIDataModel.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/TweenPosition.h"
#include "ui/render/SelfRenderQueueSorter.h"

namespace {

constexpr float kPartScale = 0.8f;
constexpr int kFrontCopyDepth = 30; // above every combatant of the layer

// A missing player-data root or missing uiData counts as sounds off.
bool SkillSoundsOn() {
    const DataPool* pool = DataPool::instance;
    return pool && pool->uiData && pool->uiData->showSkillYinXiao;
}

// The part's sorter, or nullptr after logging why the part stays hidden.
SelfRenderQueueSorter* SorterOf(plat::GameObject* part) {
    auto* sorter = part->GetComponent<SelfRenderQueueSorter>();
    if (!sorter)
        plat::Log::Error(part->name() + "缺少" + SelfRenderQueueSorter::kTypeName + "组件");
    return sorter;
}

} // namespace

void BaseSkillEffect::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("front1", front1);
    v.Field("eft1Delay", eft1Delay);
    v.Field("eft1", eft1);
    v.Field("front2", front2);
    v.Field("eft2Delay", eft2Delay);
    v.Field("eft2", eft2);
    v.Field("eft2Type", eft2Type, kEffetPathDefineEnum);
    v.Field("eft2Offset", eft2Offset);
    v.Field("eft2Duration", eft2Duration);
    v.Field("beAttackDelay", beAttackDelay);
    v.Field("destroyDelay", destroyDelay);
    v.Field("front3", front3);
    v.Field("eft3Delay", eft3Delay);
    v.Field("eft3", eft3);
}

void BaseSkillEffect::OnCreated() {
    for (plat::GameObject* part : {eft1.Get(), eft2.Get(), eft3.Get()})
        if (part) part->SetActive(false);
    UseTemplateDelays();
}

void BaseSkillEffect::OnDestroyed() {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(gameObject());
}

void BaseSkillEffect::UseTemplateDelays() {
    eft1RealDelay = eft1Delay;
    eft2RealDelay = eft2Delay;
    eft3RealDelay = eft3Delay;
    beAttackRealDelay = beAttackDelay;
    // The end counts from the later of the second part and the hit: with the header's defaults,
    // max(0.8, 0.9) + 0.2 = 1.1. The first and third delays do not enter, so a part delayed past
    // that moment is not shown.
    destroyRealDelay = std::max(eft2Delay, beAttackDelay) + destroyDelay;
}

void BaseSkillEffect::Create(const StaticSkillVo* yinxiaoSkillVo_, int camp_, int depth_, plat::Vec3 startPos_,
                             std::vector<plat::Vec3> endPos_, float timeScale_, CallFunction beAttack,
                             plat::GameObject* tsEft3Back_, plat::GameObject* tsEft3Front_, CallFunction cbDestroy_) {
    PATCH_HOOK("BaseSkillEffect.Create", this);
    if (yinxiaoSkillVo_) yinxiaoSkillVo = *yinxiaoSkillVo_;
    else yinxiaoSkillVo.reset();
    camp = camp_;
    // Camp 1 keeps the parts as drawn; another camp gets x = -0.8, which mirrors them.
    const plat::Vec3 partScale{camp == 1 ? kPartScale : -kPartScale, kPartScale, kPartScale};
    for (plat::GameObject* part : {eft1.Get(), eft2.Get(), eft3.Get()})
        if (part) part->SetLocalScale(partScale);

    // The negated comparison also catches NaN, which a plain <= 0 test would let through.
    if (!(timeScale_ > 0)) {
        // A zero speed would put every moment at infinity and the effect would never leave.
        plat::Log::Error("BaseSkillEffect: time scale " + std::to_string(timeScale_) + " is not positive, using 1");
        timeScale_ = 1;
    }
    timeScale = timeScale_;
    depth = depth_;
    // At timeScale 2 the default delays become 0.15, 0.4 and 0.4 for the parts and 0.45 for the
    // hit, and the end falls at 0.45 + 0.2 = 0.65.
    eft1RealDelay = eft1Delay / timeScale;
    eft2RealDelay = eft2Delay / timeScale;
    eft3RealDelay = eft3Delay / timeScale;
    beAttackRealDelay = beAttackDelay / timeScale;
    // The lingering after the last moment is the template's own, whatever the speed.
    destroyRealDelay = std::max(eft2RealDelay, beAttackRealDelay) + destroyDelay;

    startPos = startPos_;
    endPos = std::move(endPos_);
    beAttackCallBack = std::move(beAttack);
    cbDestroy = std::move(cbDestroy_);
    tsEft3Back = tsEft3Back_;
    tsEft3Front = tsEft3Front_;

    TimeLine* tl = TimeLine::GetInstance();
    if (!tl) {
        plat::Log::Error("BaseSkillEffect: no timer list, effect " + gameObject()->name() + " not played");
        return;
    }
    plat::GameObject* self = gameObject();
    // The owner passed here is the object OnDestroyed clears by; a step queued without it would
    // stay on the list after an early destroy.
    tl->AddTimeEvent(TimeLineCall(this, &BaseSkillEffect::PlayEft1), eft1RealDelay, {}, self);
    tl->AddTimeEvent(TimeLineCall(this, &BaseSkillEffect::PlayEft2), eft2RealDelay, {}, self);
    tl->AddTimeEvent(TimeLineCall(this, &BaseSkillEffect::PlayEft3), eft3RealDelay, {}, self);
    tl->AddTimeEvent(TimeLineCall(this, &BaseSkillEffect::BeAttack), beAttackRealDelay, {}, self);
    tl->AddTimeEvent(TimeLineCall(this, &BaseSkillEffect::DestroyEft), destroyRealDelay, {}, self);
}

void BaseSkillEffect::PlaySound(const std::string& name) const {
    if (!yinxiaoSkillVo || name.empty() || !SkillSoundsOn() || !AudioManager::instance) return;
    // Skill sounds follow their own switch, not the general effect-sound one.
    AudioManager::instance->PlayYinXiao(kSoundFolder, name, false);
}

void BaseSkillEffect::PlayEft1(const EventParam&) {
    if (blEft1 || gameObject()->IsDestroying()) return;
    // Set before the early returns below, so a repeated call does nothing even when the part was
    // missing. The sound comes before the part check: a template without this part still sounds.
    blEft1 = true;
    PATCH_HOOK("BaseSkillEffect.PlayEft1", this);
    if (yinxiaoSkillVo) PlaySound(yinxiaoSkillVo->yinxiao1);
    plat::GameObject* part = eft1.Get();
    if (!part) return;
    SelfRenderQueueSorter* sorter = SorterOf(part);
    if (!sorter) return;
    part->SetActive(true);
    // With depth 10 the part lies at 12 in front or at 8 behind.
    sorter->SetDepth(front1 ? depth + 2 : depth - 2);
    part->SetLocalPosition(startPos);
}

void BaseSkillEffect::PlayEft2(const EventParam&) {
    if (blEft2 || gameObject()->IsDestroying()) return;
    blEft2 = true;
    PATCH_HOOK("BaseSkillEffect.PlayEft2", this);
    if (yinxiaoSkillVo) PlaySound(yinxiaoSkillVo->yinxiao2);
    plat::GameObject* part = eft2.Get();
    if (!part) return;
    SelfRenderQueueSorter* sorter = SorterOf(part);
    if (!sorter) return;
    part->SetActive(true);
    sorter->SetDepth(front2 ? kFrontCopyDepth : depth - 2);
    part->SetLocalPosition(startPos);

    // Index i pairs a copy with endPos[i], and the template part itself serves target 0. Three
    // targets need two clones; an empty endPos makes none, and the part stays at startPos.
    std::vector<plat::GameObject*> copies{part};
    plat::Runtime* rt = gameObject()->runtime();
    for (size_t i = 1; i < endPos.size() && rt; ++i) {
        plat::GameObject* copy = rt->Instantiate(*part, gameObject());
        // Front copies get separate depths: 30 for the part, then 31, 32 and so on for the clones.
        if (auto* s = copy->GetComponent<SelfRenderQueueSorter>())
            s->SetDepth(front2 ? kFrontCopyDepth + int(i) : depth - 2);
        copy->SetLocalPosition(startPos);
        copy->SetLocalScale(part->localScale());
        copies.push_back(copy);
    }
    // The offset is mirrored with the camp and applies to the travelling kind alone. With offset x
    // 20 and a target at 300, camp 1 ends at 320 and another camp at 280.
    const float offsetX = camp == 1 ? eft2Offset.x : -eft2Offset.x;
    for (size_t i = 0; i < copies.size() && i < endPos.size(); ++i) {
        if (eft2Type == EffetPathDefine::TweenPosition) {
            const plat::Vec3 to{endPos[i].x + offsetX, endPos[i].y + eft2Offset.y, endPos[i].z};
            plat::TweenPosition::Begin(copies[i], eft2Duration / timeScale, to);
        } else {
            copies[i]->SetLocalPosition(endPos[i]);
        }
    }
}

void BaseSkillEffect::PlayEft3(const EventParam&) {
    if (blEft3 || gameObject()->IsDestroying()) return;
    blEft3 = true;
    PATCH_HOOK("BaseSkillEffect.PlayEft3", this);
    if (yinxiaoSkillVo) PlaySound(yinxiaoSkillVo->yinxiao3);
    plat::GameObject* part = eft3.Get();
    // Both layers must be present, though just one is used; otherwise the part is left where it
    // is, hidden, after its sound was requested.
    if (!part || !tsEft3Front || !tsEft3Back) return;
    // Moved first, because the zero position below is relative to the new parent.
    part->SetParent(front3 ? tsEft3Front.Get() : tsEft3Back.Get());
    part->SetLocalPosition({0, 0, 0});
    part->SetActive(true);
}

void BaseSkillEffect::BeAttack(const EventParam&) {
    if (gameObject()->IsDestroying()) return;
    PATCH_HOOK("BaseSkillEffect.BeAttack", this);
    beAttackCallBack();
}

void BaseSkillEffect::DestroyEft(const EventParam&) {
    if (gameObject()->IsDestroying()) return;
    PATCH_HOOK("BaseSkillEffect.DestroyEft", this);
    plat::Runtime* rt = gameObject()->runtime();
    if (!rt) return;
    // Taken first: outside a frame the effect is destroyed at once, and the callback may destroy
    // what it likes.
    const CallFunction done = cbDestroy;
    // The full-screen part may have moved to its layer; it goes with the effect all the same.
    if (plat::GameObject* part = eft3.Get()) rt->Destroy(part);
    rt->Destroy(gameObject());
    // The effect may be gone by now, so this calls the local copy; no member may be read after the
    // Destroy above.
    done();
}

void BaseSkillEffect::NormalEffect(const std::string& url, plat::GameObject* parent, float /*x*/, float /*y*/,
                                   float scale, int /*renderQ*/, int /*depth*/) {
    if (!parent) {
        plat::Log::Error("NormalEffect: no parent for " + url);
        return;
    }
    Tools::CreateSceneObject(std::string(kEffectFolder) + url, parent->parent(), {0, 0, 0}, {scale, scale, scale});
}
