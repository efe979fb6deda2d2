/*
 * Loads a skeleton figure with effects attached to its bones and drives its animation, speed, fill
 * and drawing depth. Both Create forms and CreateEnemy end in Load, which replaces the old figure,
 * routes four track events into Notify and spawns the effects named by the hero row. After that
 * LateUpdate keeps the effects on their bones, and Update feeds a running flash into SetFill. The
 * effect objects, bone names, sides and sorters sit in parallel lists that must grow and be
 * cleared together.
 */
#include "hero/view/SpineHeroView.h"

#include <algorithm>

#include "core/Tools.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/ParseWhole.h"
#include "platform/text/Split.h"
#include "startup/ActivePool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEnemyInfoPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "ui/render/ChangeRenderQ.h"
#include "ui/render/SelfRenderQueueSorter.h"

namespace {

// The position in this array is the listener type: it indexes listeners_ and must agree with the
// 0, 1, 2 and kComplete that Load passes to Notify.
constexpr const char* kStates[] = {"Start", "End", "Interrupt", "Complete"};
constexpr int kComplete = 3;
// Lengths are kept for these; "Dead" and "Walk" are never asked for.
constexpr const char* kTimed[] = {"Idle", "Attack01", "Attack02", "BeAttack", "Run"};

// Gives null while the static pools are absent, so callers handle that case the same way as a
// missing row.
const StaticHeroVo* HeroRow(int id) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(id) : nullptr;
}

const StaticPiFuVo* SkinRow(int pifuId, int heroId) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticPiFuPool ? t->staticPiFuPool->GetStaticDataVo(pifuId, heroId) : nullptr;
}

} // namespace

void SpineHeroView::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("depthSoter", depthSoter);
    v.Field("resName", resName);
    v.Field("nowState", nowState);
    v.Field("timeScale", timeScale);
    v.Field("heroId", heroId);
    v.Field("pifuId", pifuId);
    v.Field("changeScale", changeScale);
}

// heroId and pifuId keep the ids that were asked for, even when the figure is drawn from a skin's
// row or the skin is not found.
void SpineHeroView::Create(int hero, int /*gindex*/, int pifu) {
    heroId = hero;
    pifuId = pifu;
    const StaticHeroVo* row = HeroRow(hero);
    if (!row) {
        plat::Log::Error("SpineHeroView: no hero row " + std::to_string(hero));
        Clear();
        return;
    }
    // A skin is drawn as another hero row; a skin id the table does not give this hero shows
    // the base hero.
    if (pifu > 0)
        if (const StaticPiFuVo* skin = SkinRow(pifu, hero))
            if (const StaticHeroVo* drawn = HeroRow(skin->templateId)) row = drawn;
    Load(row, row->icon);
}

// Skeleton and effects both come from the drawn row, while heroId stays the base hero's. A skin
// whose own hero row is missing falls back to the base look.
void SpineHeroView::Create(const StaticHeroVo& heroVo, const StaticPiFuVo* staticPiFu) {
    heroId = heroVo.templeteId;
    const StaticHeroVo* row = &heroVo;
    if (staticPiFu) {
        pifuId = staticPiFu->pifuId;
        if (const StaticHeroVo* drawn = HeroRow(staticPiFu->templateId)) row = drawn;
    }
    Load(row, row->icon);
}

// The null row makes Load stop before its effect loop, since only hero rows carry an effect list.
void SpineHeroView::CreateEnemy(const StaticEnemyInfoVo& staticEnemyInfoVo) { Load(nullptr, staticEnemyInfoVo.icon); }

// Destroys the objects first, while the references can still reach them, then empties the four
// effect lists together. Listeners added through AddAnimCallBack are kept and go on to serve the
// next figure.
void SpineHeroView::Clear() {
    plat::Runtime* rt = gameObject()->runtime();
    if (anim && rt) rt->Destroy(anim->gameObject());
    for (auto& e : efts_)
        if (e && rt) rt->Destroy(e.Get());
    anim = nullptr;
    efts_.clear();
    eftBonesList.clear();
    eftDepthList.clear();
    eftSorterList.clear();
    durations.clear();
    // The id belongs to the player just destroyed; kept, it would make the next Attack remove a
    // listener by that id from a different player.
    eventListener_ = -1;
    changeScale = false;
}

void SpineHeroView::Load(const StaticHeroVo* row, const std::string& res) {
    // A second creation replaces the figure rather than leaving the first one behind.
    Clear();
    resName = res;
    // The skeleton hangs under the depth sorter's object when there is one, but the effects made
    // further down are children of the view itself. That is why mirroring has to be applied to
    // them separately.
    plat::GameObject* holder = depthSoter ? depthSoter->gameObject() : gameObject();
    const std::string path = "SpineHeros/Spine GameObject (" + resName + ")";
    const plat::Vec3 scale{kSkeletonScale, kSkeletonScale, kSkeletonScale};
    plat::GameObject* copy = ActivePool::instance ? ActivePool::instance->GetRes(path, holder, {}, scale)
                                                  : Tools::CreateSceneObject(path, holder, {}, scale);
    if (!copy) return;
    plat::SkeletonPlayer* player = copy->GetComponent<plat::SkeletonPlayer>();
    if (!player) {
        plat::Log::Error("SpineHeroView: " + path + " holds no skeleton");
        if (copy->runtime()) copy->runtime()->Destroy(copy);
        return;
    }
    anim = player;
    player->SetAnimation(0, "Idle", true);
    player->SetTimeScale(1);
    // The player stores these lambdas, so they carry a Ref and look the view up on each call
    // rather than rely on a raw this pointer.
    plat::Ref<SpineHeroView> self(this);
    player->AddListener(plat::TrackEventType::Start, [self](plat::TrackEntry&) { if (auto* v = self.Get()) v->Notify(0); }, gameObject());
    player->AddListener(plat::TrackEventType::End, [self](plat::TrackEntry&) { if (auto* v = self.Get()) v->Notify(1); }, gameObject());
    player->AddListener(plat::TrackEventType::Interrupt, [self](plat::TrackEntry&) { if (auto* v = self.Get()) v->Notify(2); }, gameObject());
    player->AddListener(plat::TrackEventType::Complete, [self](plat::TrackEntry&) {
        SpineHeroView* v = self.Get();
        if (!v || !v->anim) return;
        // A skeleton that does not loop by itself goes back to standing.
        if (!v->anim->loop()) v->anim->SetAnimation(0, "Idle", true);
        // Comes after the return to "Idle", so a Complete listener that starts another animation
        // has the last word. The return itself is what ends an Attack, which queues nothing behind
        // its animation.
        v->Notify(kComplete);
    }, gameObject());
    // Names the skeleton lacks are simply not recorded, and GetAnimDuration then answers 0 for
    // them.
    if (const plat::SkeletonData* data = player->skeletonData())
        for (const char* name : kTimed)
            if (const plat::AnimationData* a = data->FindAnimation(name)) durations[name] = a->duration;

    if (!row) return;
    // An entry reads effect|side|bone. For example "fire|1|hand" loads
    // "Effects/SpineHeroEfts/fire", draws it in front of the figure and ties it to the bone
    // "hand"; side 0 would put it behind. Fields after the third are ignored, and a bad entry is
    // logged and skipped without stopping the others.
    for (const std::string& entry : row->heroEfts) {
        const std::vector<std::string> f = plat::Split(entry, "|");
        if (f.size() < 3 || f[0].empty()) {
            plat::Log::Error("英雄" + resName + "的特效：" + entry + "格式错误");
            continue;
        }
        int side = 0;
        if (!plat::ParseWhole(f[1], side)) {
            plat::Log::Error("英雄" + resName + "的特效：" + f[0] + "的层级" + f[1] + "不是整数");
            continue;
        }
        plat::GameObject* eft = Tools::CreateSceneObject("Effects/SpineHeroEfts/" + f[0], gameObject(), {}, {1, 1, 1});
        if (!eft) {
            plat::Log::Error("英雄" + resName + "的特效：" + f[0] + "缺失");
            continue;
        }
        SelfRenderQueueSorter* sorter = eft->GetComponent<SelfRenderQueueSorter>();
        if (!sorter) sorter = eft->AddComponent<SelfRenderQueueSorter>();
        // The four lists are extended only after every check has passed, so one index means the
        // same effect in all of them. A push placed before a continue would shift every later
        // effect onto the wrong bone or depth.
        efts_.emplace_back(eft);
        eftSorterList.emplace_back(sorter);
        eftDepthList.push_back(side);
        eftBonesList.push_back(f[2]);
    }
}

void SpineHeroView::LateUpdate() {
    plat::SkeletonPlayer* player = anim.Get();
    if (!player) return;
    const float m = changeScale ? -1.f : 1.f;
    // Bone transforms are brought up to date before they are read; otherwise the effects could
    // trail behind the pose.
    player->UpdateWorldTransform();
    for (size_t i = 0; i < efts_.size(); ++i) {
        plat::GameObject* eft = efts_[i].Get();
        const plat::Bone* bone = player->FindBone(eftBonesList[i]);
        if (!eft || !bone) continue;
        // Bone coordinates are in skeleton units, so they take the same factor of 12 as the
        // figure. A bone at x 10 puts the effect at 120, or at -120 when mirrored. A bone rotation
        // of 90 degrees counts as upright: 120 becomes 30, or -30 when mirrored.
        eft->SetLocalPosition({bone->worldX * kSkeletonScale * m, bone->worldY * kSkeletonScale, 0});
        eft->SetLocalEulerAngles({0, 0, (bone->WorldRotationX() - 90) * m});
        eft->SetLocalScale({m, 1, 1});
    }
}

void SpineHeroView::ChangeRanderQ(int rq) {
    if (SelfRenderQueueSorter* s = depthSoter.Get()) {
        // The first call links the sorter to a ChangeRenderQ on its object, adding one only if
        // none is there; later calls reuse the link.
        if (!s->changeRenderQ) {
            ChangeRenderQ* fixer = s->gameObject()->GetComponent<ChangeRenderQ>();
            s->changeRenderQ = fixer ? fixer : s->gameObject()->AddComponent<ChangeRenderQ>();
        }
        if (anim) s->CreateSpineDepth(anim.Get());
        s->SetDepth(rq);
    }
    // With rq 21, effects whose side is not 0 get 22 and the others get 20, which leaves 21 to the
    // figure between them.
    for (size_t i = 0; i < eftSorterList.size(); ++i)
        if (SelfRenderQueueSorter* s = eftSorterList[i].Get()) s->SetDepth(eftDepthList[i] != 0 ? rq + 1 : rq - 1);
}

void SpineHeroView::ChangeAnimate(const std::string& anima, int playTimes, bool ifClear, std::function<void()> cb) {
    // A repeated name is caught here, before the stored callback is touched: the request is going
    // to be ignored, so it must not replace the listener of the animation already set.
    if (!cb || !anim || anima == nowState) return ChangeAnimate(anima, playTimes, ifClear, CallFunction(), plat::ObjRef());
    // A plain function has no identity to tell a repeat by: the view keeps the latest one only, so
    // callers that pass one with every request do not pile listeners up.
    const CallFunction plain = CallFunction::Keyed(this, kPlainKey, std::move(cb));
    // All plain callbacks of this view share one key and so compare equal. Without this removal
    // AddAnimCallBack would take the new one for a duplicate and keep the old function.
    RemoveAnimCallBack("Complete", plain);
    ChangeAnimate(anima, playTimes, ifClear, plain, gameObject());
}

void SpineHeroView::ChangeAnimate(const std::string& anima, int /*playTimes*/, bool ifClear, const CallFunction& cb,
                                  plat::ObjRef owner) {
    plat::SkeletonPlayer* player = anim.Get();
    // Repeating the current name never restarts it.
    if (!player || anima == nowState) return;
    // Clearing the tracks also drops a queued "Idle", and the setup pose removes what the previous
    // animation left on the bones.
    if (ifClear) {
        player->SetToSetupPose();
        player->ClearTracks();
    }
    // The name stays set after the queued "Idle" takes over. A second "Attack01" right after the
    // first is therefore ignored until another name, such as "Idle", has been requested.
    nowState = anima;
    if (anima == "Attack01" || anima == "Attack02" || anima == "BeAttack") {
        player->SetAnimation(0, anima, false);
        player->AddAnimation(0, "Idle", true, 0);
    } else if (anima == "Dead") {
        player->SetAnimation(0, anima, false);
    } else if (anima == "Idle" || anima == "Run" || anima == "Walk") {
        player->SetAnimation(0, anima, true);
    }
    if (cb) AddAnimCallBack("Complete", cb, owner);
}

int SpineHeroView::TypeOf(const std::string& state) {
    for (int i = 0; i < 4; ++i)
        if (state == kStates[i]) return i;
    return -1;
}

void SpineHeroView::AddAnimCallBack(const std::string& state, const CallFunction& cb, plat::ObjRef owner) {
    const int type = TypeOf(state);
    if (type < 0 || !anim || !cb) return;
    std::vector<Listener>& list = listeners_[type];
    if (std::any_of(list.begin(), list.end(), [&](const Listener& l) { return l.cb == cb; })) return;
    // The flag records whether an owner was given at all, because Notify must tell a listener
    // without an owner, which stays, from one whose owner has died, which goes.
    list.push_back({cb, owner, !owner.IsNull()});
}

void SpineHeroView::RemoveAnimCallBack(const std::string& state, const CallFunction& cb) {
    const int type = TypeOf(state);
    if (type < 0 || !anim) return;
    std::vector<Listener>& list = listeners_[type];
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Listener& l) { return l.cb == cb; }), list.end());
}

void SpineHeroView::Notify(int type) {
    std::vector<Listener>& list = listeners_[type];
    list.erase(std::remove_if(list.begin(), list.end(), [](const Listener& l) { return l.owned && !l.owner.Alive(); }),
               list.end());
    // A snapshot: a listener may add or remove listeners while it runs.
    const std::vector<Listener> now = list;
    // Ownership is tested again because an earlier callback in this pass may have destroyed a
    // later listener's owner. A listener removed during the pass still gets this one call; one
    // added during it waits for the next event.
    for (const Listener& l : now)
        if (!l.owned || l.owner.Alive()) l.cb();
}

// Needs a loaded figure, and must follow creation because Clear resets the flag. The scale is set
// outright rather than negated, so a second call does not turn the figure back. The flag makes
// LateUpdate mirror the effects.
void SpineHeroView::ChangeScale() {
    if (!anim) return;
    anim->gameObject()->SetLocalScale({-kSkeletonScale, kSkeletonScale, 1});
    changeScale = true;
}

void SpineHeroView::ChangePos(plat::Vec3 position) { gameObject()->SetLocalPosition(position); }

void SpineHeroView::ChangeTimeScale(float ts) {
    // The capped value is stored, so a request for 3 is kept as 2. Stop sets only the player's
    // speed to 0, which lets Resume restore this value.
    timeScale = std::min(ts, kMaxTimeScale);
    if (anim) anim->SetTimeScale(timeScale);
}

void SpineHeroView::Stop() {
    if (anim) anim->SetTimeScale(0);
}

void SpineHeroView::Resume() {
    if (anim) anim->SetTimeScale(timeScale);
}

void SpineHeroView::SetFill(float fill, plat::Color color) {
    if (anim) anim->SetFill(fill, color);
}

// Grey is a black fill of 0.4 and uses the same channel as Flashing, so a running flash overwrites
// it on the next Update.
void SpineHeroView::SetGrey(bool bl) { SetFill(bl ? 0.4f : 0.f, plat::Color::Black()); }

void SpineHeroView::Flashing(float tm, const plat::Curve* c, plat::Color color) {
    flashingTm = tm;
    // The curve is copied, so the caller's may go away during the flash; null stands for a default
    // curve. Calling again while a flash runs restarts it with the new values.
    curve = c ? *c : plat::Curve();
    flashingColor = color;
    plat::Runtime* rt = gameObject()->runtime();
    flashingStartTm = rt ? float(rt->clock().time) : 0.f;
    flashing = true;
}

void SpineHeroView::Update() {
    if (!flashing) return;
    plat::Runtime* rt = gameObject()->runtime();
    const float now = rt ? float(rt->clock().time) : flashingStartTm;
    // A flash of 0.5 seconds started at 10.0 has t = 0.4 at 10.2. A duration of zero or less gives
    // 1 at once, so the flash ends without touching the fill.
    const float t = flashingTm > 0 ? (now - flashingStartTm) / flashingTm : 1.f;
    if (t >= 1) {
        flashing = false;
        return;
    }
    SetFill(curve.Evaluate(t), flashingColor);
}

void SpineHeroView::Attack01(std::function<void()> cb) { Attack("Attack01", std::move(cb)); }
void SpineHeroView::Attack02(std::function<void()> cb) { Attack("Attack02", std::move(cb)); }

void SpineHeroView::Attack(const std::string& name, std::function<void()> cb) {
    attackCb = std::move(cb);
    plat::SkeletonPlayer* player = anim.Get();
    if (!player) return;
    // Drops the listener of the previous attack, so an event calls the newest callback once
    // instead of once per attack made so far.
    if (eventListener_ >= 0) player->RemoveListener(eventListener_);
    plat::Ref<SpineHeroView> self(this);
    eventListener_ = player->AddEventListener([self](plat::TrackEntry&, const plat::EventData&) {
        if (SpineHeroView* v = self.Get(); v && v->attackCb) v->attackCb();
    }, gameObject());
    // Bypasses nowState, so unlike ChangeAnimate the same attack can be played twice in a row.
    player->SetAnimation(0, name, false);
}

float SpineHeroView::GetAnimDuration(const std::string& animName) const {
    const auto it = durations.find(animName);
    return it == durations.end() ? 0.f : it->second;
}

void SpineHeroView::AnimEvnt(plat::TrackEntry&, int, const plat::EventData&) {}

void SpineHeroView::Destroy() {
    flashing = false;
    if (plat::Runtime* rt = gameObject()->runtime()) rt->Destroy(gameObject());
}

void SpineHeroView::OnDestroyed() {
    flashing = false;
    // Releases the stored callbacks together with whatever they captured.
    for (auto& l : listeners_) l.clear();
}
