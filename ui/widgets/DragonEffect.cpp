/*
 * Loads a skeleton and its atlas by resource name, builds an armature under this object and plays
 * the animation of the same name. Create records what it loaded and may start a removal timer;
 * Destroy, called by that timer or by the owner, uses those records and the stored resource name
 * to release the data before removing the objects. The playback methods in between do nothing to
 * the figure while there is no armature.
 */
#include "ui/widgets/DragonEffect.h"

#include "core/AssetSource.h"
#include "core/Tools.h"
#include "platform/anim/ArmatureComponent.h"
#include "platform/anim/ArmatureFactory.h"
#include "platform/bundle/Asset.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "ui/anim/OwnTimer.h"
#include "ui/render/ChangeRenderQ.h"

namespace {
constexpr float kDataScale = 0.01f;
// Undoes kDataScale: a part 300 units long loads as 3 and shows as 300 again.
constexpr float kArmatureScale = 100;
constexpr int kEffectLayer = 5;
} // namespace

void DragonEffect::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("armatureComponent", armatureComponent);
    v.Field("resName", resName);
    v.Field("nowState", nowState);
    v.Field("nowPlayTimes", nowPlayTimes);
    v.Field("playTimes", playTimes);
}

// A failed load is logged and does not stop the rest, so the removal timer still starts for an
// effect that shows nothing. The play count set by an earlier ChangeAnimate carries over, while
// the animation name is reset to the resource name.
void DragonEffect::Create(const std::string& res, float playTime) {
    resName = res;
    nowState = res;
    playTimes = playTime;

    plat::ArmatureFactory& factory = plat::ArmatureFactory::Instance();
    const std::string ske = SkePath(resName);
    const std::string tex = TexPath(resName);
    AssetSource::AssetPtr skeAsset = AssetSource::Load(ske);
    if (!skeAsset || skeAsset->kind != plat::AssetKind::Skeleton) {
        plat::Log::Error("DragonEffect: no skeleton data " + ske);
    } else if (factory.LoadSkeletonData(skeAsset->data, kDataScale, "", ske)) {
        loadedSke_ = true;
    }
    AssetSource::AssetPtr texAsset = AssetSource::Load(tex);
    if (!texAsset || texAsset->kind != plat::AssetKind::Atlas) {
        plat::Log::Error("DragonEffect: no texture atlas " + tex);
    } else {
        // The atlas has to be loaded before the armature is built, since the build takes its
        // textures from the factory.
        factory.LoadTextureAtlasData(tex, 1);
        loadedTex_ = true;
    }

    plat::Runtime* rt = gameObject()->runtime();
    // A second Create replaces the figure instead of leaving the first one behind.
    if (armatureComponent && rt) rt->Destroy(armatureComponent->gameObject());
    armatureComponent = nullptr;
    plat::ArmatureComponent* arm = loadedSke_ && rt ? factory.BuildArmatureComponent(*rt, resName, "", gameObject()) : nullptr;
    if (arm) {
        armatureComponent = arm;
        arm->Play(nowState, nowPlayTimes);
        plat::GameObject* obj = arm->gameObject();
        obj->SetLocalScale({kArmatureScale, kArmatureScale, kArmatureScale});
        obj->SetLocalPosition({0, 0, 0});
        Tools::ChangeMaskLayer(obj, kEffectLayer);
    }
    // The timer is bound to this component and ends in Destroy, so a timed effect needs no further
    // call from its owner.
    if (playTimes != 0) StartOwnTimer(*this, TimeLineCall(this, &DragonEffect::Destroy), playTimes);
}

void DragonEffect::ChangeAnimate(const std::string& anima, int times) {
    nowState = anima;
    nowPlayTimes = times;
    if (armatureComponent) armatureComponent->Play(nowState, nowPlayTimes);
}

void DragonEffect::ChangeRanderQ(int rq) {
    auto* changer = gameObject()->GetComponent<ChangeRenderQ>();
    if (!changer) changer = gameObject()->AddComponent<ChangeRenderQ>();
    // Set before the queue is written: the materials are shared, so the changer must not destroy
    // them along with itself.
    changer->destroyMat = false;
    changer->SetRenderQueue(rq);
}

// Freezes the figure on its current frame by setting the armature's time scale to 0. The removal
// timer from Create is separate and keeps counting.
void DragonEffect::Stop() {
    if (armatureComponent) armatureComponent->timeScale = 0;
}

void DragonEffect::Resume() {
    if (armatureComponent) armatureComponent->timeScale = 1;
}

void DragonEffect::Destroy(const EventParam&) {
    plat::ArmatureFactory& factory = plat::ArmatureFactory::Instance();
    if (loadedSke_) factory.RemoveSkeletonData(SkePath(resName), true);
    if (loadedTex_) factory.RemoveTextureAtlasData(TexPath(resName), true);
    // With the flags cleared, a second call does not release the same data again.
    loadedSke_ = loadedTex_ = false;
    plat::Runtime* rt = gameObject()->runtime();
    if (!rt) return;
    if (armatureComponent) rt->Destroy(armatureComponent->gameObject());
    rt->Destroy(gameObject());
}
