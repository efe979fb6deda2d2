/*
 * Previews skeletal effects in two parts that share the character held in anim. InitIdle builds
 * the character and its bone effects, and LateUpdate then moves each effect to its bone every
 * frame. PlaySkillEft plays an attack on the same character, fills the endTranses holders with
 * target copies and hands the skill effect two callbacks, one for the hit and one for the end.
 * Without a character from InitIdle, both LateUpdate and PlaySkillEft return at once.
 */
#include "preview/TestSpineEffectPanel.h"

#include <memory>

#include "battle/effect/BaseSkillEffect.h"
#include "core/Tools.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/device/Clipboard.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "ui/panels/UIManager.h"
#include "ui/render/SelfRenderQueueSorter.h"

namespace {

constexpr int kFrontDepth = 3;
constexpr int kBackDepth = 1;

// The scene rotation about z of an object's parent chain (UI trees turn about z only).
float ParentWorldZ(const plat::GameObject* go) {
    // Sums the local z angles of the parents only; the object's own angle is left out, as
    // LateUpdate is about to set it.
    float z = 0;
    for (const plat::GameObject* p = go->parent(); p; p = p->parent()) z += p->localEulerAngles().z;
    return z;
}

} // namespace

void TestSpineEffectPanel::Efts::Fields(plat::FieldVisitor& v) {
    v.Field("obj", obj);
    v.Field("front", front);
    v.Field("bone", bone);
}

void TestSpineEffectPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("heroObj", heroObj);
    v.Field("heroTrans", heroTrans);
    v.Field("eftObjs", eftObjs);
    v.Field("tsEft2Obj", tsEft2Obj);
    v.Field("eftAttack01Obj", eftAttack01Obj);
    v.Field("eftAttack02Obj", eftAttack02Obj);
    v.Field("sorter", sorter);
    v.Field("endTranses", endTranses);
    v.Field("tsFullFront", tsFullFront);
    v.Field("tsFullBack", tsFullBack);
    v.Field("btnInitIdle", btnInitIdle);
    v.Field("btnPlayAttack01", btnPlayAttack01);
    v.Field("btnPlayAttack02", btnPlayAttack02);
    v.Field("btnCopyEftString", btnCopyEftString);
}

void TestSpineEffectPanel::Start() {
    for (plat::GameObject* btn : {btnInitIdle.Get(), btnPlayAttack01.Get(), btnPlayAttack02.Get(), btnCopyEftString.Get()})
        if (btn) BindClick(btn, "BtnClick", &TestSpineEffectPanel::BtnClick);
    // Builds the character at once, as if the button had been clicked; with btnInitIdle unset,
    // BtnClick gets null and nothing is built.
    BtnClick(btnInitIdle.Get());
    // The first child of tsEft2Obj, if there is one, replaces whatever eftAttack02Obj was set to.
    if (tsEft2Obj && tsEft2Obj->childCount() > 0) eftAttack02Obj = tsEft2Obj->GetChild(0);
}

void TestSpineEffectPanel::BtnClick(plat::GameObject* goObj) {
    // An unset button also gives null from Get(), so a null click has to stop before the
    // comparisons.
    if (!goObj) return;
    if (goObj == btnInitIdle.Get()) InitIdle();
    else if (goObj == btnPlayAttack01.Get()) PlaySkillEft(1);
    else if (goObj == btnPlayAttack02.Get()) PlaySkillEft(2);
    else if (goObj == btnCopyEftString.Get()) CopyEftString();
}

void TestSpineEffectPanel::Tip(const std::string& text) {
    if (UIManager::instance) UIManager::instance->CreateTipsPanel(text);
    else plat::Log::Info(text);
}

void TestSpineEffectPanel::Discard(plat::GameObject* obj) {
    if (obj && obj->runtime()) obj->runtime()->Destroy(obj);
}

void TestSpineEffectPanel::InitIdle() {
    if (!heroObj) {
        Tip("Spine角色为空");
        return;
    }
    if (!heroTrans) {
        plat::Log::Error("TestSpineEffectPanel: no heroTrans to show the character in");
        return;
    }
    Tools::ClearTransFormChild(heroTrans.Get());
    // The effect copies hang beside heroTrans, under its parent, so clearing heroTrans does not
    // reach them; this list is how they are found again.
    for (const auto& s : eftSorterList)
        if (s) Discard(s->gameObject());
    eftSorterList.clear();
    eftDepthList.clear();
    eftBonesList.clear();
    // Left null until a new character proves to have a player, so a failed rebuild leaves nothing
    // for LateUpdate or the attacks to work on.
    anim = nullptr;

    plat::GameObject* hero = Tools::CreateSceneObjectByObject(heroObj.Get(), heroTrans.Get(), {0, 0, 0},
                                                              {kHeroScale, kHeroScale, kHeroScale});
    if (!hero) return;
    auto* player = hero->GetComponent<plat::SkeletonPlayer>();
    if (!player) {
        // Named first: outside a frame the copy is gone as soon as it is discarded.
        const std::string name = hero->name();
        Discard(hero);
        Tip(name + "不是Spine角色");
        return;
    }
    anim = player;
    player->SetAnimation(0, "Idle", true);

    // A faulty entry is reported and skipped, and the remaining ones are still built.
    for (const Efts& e : eftObjs) {
        plat::GameObject* copy =
            Tools::CreateSceneObjectByObject(e.obj.Get(), heroTrans->parent(), {0, 0, 0}, {1, 1, 1});
        if (!copy) continue;
        auto* s = copy->GetComponent<SelfRenderQueueSorter>();
        if (!s) {
            Tip("特效" + copy->name() + "缺少" + SelfRenderQueueSorter::kTypeName + "组件");
            // Not kept in the lists, so no later rebuild would clear it away.
            Discard(copy);
            continue;
        }
        const int depth = e.front ? kFrontDepth : kBackDepth;
        s->depth = depth;
        if (!player->FindBone(e.bone)) {
            Tip("角色" + hero->name() + "缺少骨骼:" + e.bone);
            Discard(copy);
            continue;
        }
        // The three lists grow together, so one index means the same effect in each of them.
        eftSorterList.emplace_back(s);
        eftDepthList.push_back(depth);
        eftBonesList.push_back(e.bone);
    }
}

void TestSpineEffectPanel::LateUpdate() {
    plat::SkeletonPlayer* player = anim.Get();
    if (!player || !heroTrans) return;
    // Brings the bones' world values up to date before they are read below.
    player->UpdateWorldTransform();
    const plat::Vec3 base = heroTrans->localPosition();
    for (size_t i = 0; i < eftSorterList.size() && i < eftBonesList.size(); ++i) {
        SelfRenderQueueSorter* s = eftSorterList[i].Get();
        const plat::Bone* bone = player->FindBone(eftBonesList[i]);
        if (!s || !bone) continue;
        plat::GameObject* go = s->gameObject();
        // Bone coordinates are unscaled and relative to the character, which sits at heroTrans's
        // origin. With base (100, 50) and a bone at (2, 5), the effect goes to (124, 110).
        go->SetLocalPosition({base.x + bone->worldX * kHeroScale, base.y + bone->worldY * kHeroScale, 0});
        // An effect counts as upright on a bone pointing up: 90 - 90 gives 0. Taking off the
        // parents' turn keeps that true in the scene, so under parents turned by 30 the local
        // angle is -30.
        go->SetLocalEulerAngles({0, 0, bone->WorldRotationX() - 90 - ParentWorldZ(go)});
    }
}

void TestSpineEffectPanel::PlaySkillEft(int type) {
    plat::SkeletonPlayer* player = anim.Get();
    if (!player || !heroTrans) return;
    // At most one skill effect is kept, so the one from an earlier click goes first.
    if (skillEft) Discard(skillEft->gameObject());
    skillEft = nullptr;
    const plat::GameObject* proto = type == 1 ? eftAttack01Obj.Get() : eftAttack02Obj.Get();
    plat::GameObject* copy = Tools::CreateSceneObjectByObject(proto, heroTrans->parent(), {0, 0, 0}, {1, 1, 1});
    // Runs before the copy is checked, so the attack shows even without an effect; "Idle" is
    // queued behind it. Any type other than 1 plays the second attack.
    player->SetAnimation(0, type == 1 ? "Attack01" : "Attack02", false);
    player->AddAnimation(0, "Idle", true, 0);
    if (!copy) return;
    auto* effect = copy->GetComponent<BaseSkillEffect>();
    if (!effect) {
        Tip(copy->name() + "缺少BaseSkillEffect组件");
        Discard(copy);
        return;
    }
    skillEft = effect;

    // Targets of an earlier play may still be here if its end callback has not run.
    for (const auto& holder : endTranses)
        if (holder) Tools::ClearTransFormChild(holder.Get());
    std::vector<plat::Vec3> positions;
    // Shared by both callbacks, which run after this method has returned; the Refs let them skip a
    // target that is gone.
    auto targets = std::make_shared<std::vector<plat::Ref<plat::SkeletonPlayer>>>();
    for (const auto& holder : endTranses) {
        if (!holder) {
            // A missing holder still takes its place, so the targets keep their order.
            positions.push_back({0, 0, 0});
            targets->emplace_back();
            continue;
        }
        positions.push_back(holder->localPosition());
        // The negative x scale mirrors the copy.
        plat::GameObject* target =
            Tools::CreateSceneObjectByObject(heroObj.Get(), holder.Get(), {0, 0, 0}, {-kHeroScale, kHeroScale, 0});
        plat::SkeletonPlayer* targetAnim = target ? target->GetComponent<plat::SkeletonPlayer>() : nullptr;
        if (targetAnim) targetAnim->SetAnimation(0, "Idle", true);
        targets->emplace_back(targetAnim);
    }

    const CallFunction hit = CallFunction::Keyed(this, 1, [targets] {
        for (const auto& t : *targets)
            if (t) t->SetAnimation(0, "BeAttack", false);
    });
    const CallFunction done = CallFunction::Keyed(this, 2, [targets] {
        for (const auto& t : *targets)
            if (t && t->gameObject()->runtime()) t->gameObject()->runtime()->Destroy(t->gameObject());
    });
    // Start and target positions are local ones, the start being that of heroTrans, whose parent
    // also holds the effect copy. An unset sorter counts as depth 0.
    effect->Create(nullptr, 1, sorter ? sorter->depth : 0, heroTrans->localPosition(), std::move(positions), 1, hit,
                   tsFullBack.Get(), tsFullFront.Get(), done);
}

std::string TestSpineEffectPanel::EftString() const {
    std::string text;
    for (size_t i = 0; i < eftObjs.size(); ++i) {
        const Efts& e = eftObjs[i];
        if (i > 0) text += "#";
        // An entry without an object keeps its place with an empty name. Two entries may give
        // "fire|1|hand#|0|root".
        text += (e.obj ? e.obj->name() : std::string()) + "|" + (e.front ? "1" : "0") + "|" + e.bone;
    }
    return text;
}

void TestSpineEffectPanel::CopyEftString() {
    Tip("特效字段已复制到剪切板");
    plat::Clipboard::Current().Copy(EftString());
}
