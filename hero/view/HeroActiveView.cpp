/*
 * Shows a hero's animated skeleton under this object and counts which views use each resource.
 * Create and CreateTest choose the resource name and Build loads its data, builds the figure and
 * starts the current animation. The count in Holders is shared by the views, while heldRes_
 * records the one share this view owns. Destroy gives that share back and frees the factory's data
 * once no view holds it.
 */
#include "hero/view/HeroActiveView.h"

#include "core/AssetSource.h"
#include "core/Tools.h"
#include "hero/view/HeroViewRes.h"
#include "platform/anim/ArmatureComponent.h"
#include "platform/anim/ArmatureFactory.h"
#include "platform/bundle/Asset.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "ui/render/ChangeRenderQ.h"

std::map<std::string, int>& HeroActiveView::Holders() {
    static std::map<std::string, int> holders;
    return holders;
}

void HeroActiveView::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("nowState", nowState);
    v.Field("nowPlayTimes", nowPlayTimes);
    v.Field("resName", resName);
    v.Field("armature", armature);
    v.Field("heroId", heroId);
    v.Field("pifuId", pifuId);
}

std::string HeroActiveView::SkePath(const std::string& res) { return "Heros/" + res + "/" + res + "_ske"; }

std::string HeroActiveView::TexPath(const std::string& res) { return "Heros/" + res + "/" + res + "_tex"; }

// The second argument is ignored; the resource name follows from hero and skin alone.
void HeroActiveView::Create(int hero, int /*gindex*/, int pifu) {
    heroId = hero;
    pifuId = pifu;
    resName = HeroViewRes::ResName(heroId, pifuId);
    Build();
}

void HeroActiveView::CreateTest(const std::string& res) {
    resName = res;
    Build();
}

void HeroActiveView::Build() {
    plat::Runtime* rt = gameObject()->runtime();
    if (!rt) {
        plat::Log::Error("HeroActiveView: " + resName + " asked of a view outside the scene");
        return;
    }
    // A second creation replaces the figure instead of leaving the first one behind.
    if (armature) rt->Destroy(armature->gameObject());
    armature = nullptr;
    // Gives up the share of the previous resource before heldRes_ is overwritten, and leaves it
    // empty if the build stops early.
    Release();
    if (resName.empty()) return;

    plat::ArmatureFactory& factory = plat::ArmatureFactory::Instance();
    const std::string ske = SkePath(resName);
    const std::string tex = TexPath(resName);
    AssetSource::AssetPtr skeAsset = AssetSource::Load(ske);
    if (!skeAsset || skeAsset->kind != plat::AssetKind::Skeleton) {
        plat::Log::Error("HeroActiveView: no skeleton data " + ske);
        return;
    }
    // The data is registered under the asset path, the same key Destroy later passes to remove it.
    if (!factory.LoadSkeletonData(skeAsset->data, kDataScale, "", ske)) return;
    // Counted from here on, so that Destroy frees the data even when no figure comes of it.
    heldRes_ = resName;
    ++Holders()[heldRes_];
    AssetSource::AssetPtr texAsset = AssetSource::Load(tex);
    // A missing atlas is logged but does not stop the build, unlike missing skeleton data.
    if (texAsset && texAsset->kind == plat::AssetKind::Atlas) factory.LoadTextureAtlasData(tex, 1);
    else plat::Log::Error("HeroActiveView: no texture atlas " + tex);

    plat::ArmatureComponent* arm = factory.BuildArmatureComponent(*rt, resName, "", gameObject());
    if (!arm) return;
    armature = arm;
    // nowState and nowPlayTimes may have been set by ChangeAnimate before a figure existed; they
    // take effect here.
    arm->Play(nowState, nowPlayTimes);
    plat::GameObject* obj = arm->gameObject();
    obj->SetLocalScale({kArmatureScale, kArmatureScale, kArmatureScale});
    obj->SetLocalPosition({0, 0, 0});
    Tools::ChangeMaskLayer(obj, kDisplayLayer);
}

void HeroActiveView::ChangeAnimate(const std::string& anima, int playTimes) {
    nowState = anima;
    nowPlayTimes = playTimes;
    if (armature) armature->Play(nowState, nowPlayTimes);
}

void HeroActiveView::ChangeRanderQ(int rq) {
    auto* changer = gameObject()->GetComponent<ChangeRenderQ>();
    // The component is added on first use and reused afterwards, so repeated calls do not stack
    // several of them.
    if (!changer) changer = gameObject()->AddComponent<ChangeRenderQ>();
    changer->SetRenderQueue(rq);
}

void HeroActiveView::ChangePos(plat::Vec3 position) { gameObject()->SetLocalPosition(position); }

void HeroActiveView::ChangeScale() {
    // A negative x scale mirrors the figure. It is set, not toggled, so a second call keeps it
    // mirrored, and a new Build turns it back.
    if (armature) armature->gameObject()->SetLocalScale({-kArmatureScale, kArmatureScale, kArmatureScale});
}

void HeroActiveView::Stop() {
    // A time scale of 0 freezes the figure at its current frame, and Resume goes on from there.
    if (armature) armature->timeScale = 0;
}

void HeroActiveView::Resume() {
    if (armature) armature->timeScale = 1;
}

void HeroActiveView::Destroy() {
    // Copied first because Release clears heldRes_, and the name is still needed to find the data.
    const std::string res = heldRes_;
    Release();
    // With two views on one resource, the first Destroy lowers the count to 1 and keeps the data;
    // the second erases the entry and removes it.
    if (!res.empty() && Holders().count(res) == 0) {
        plat::ArmatureFactory& factory = plat::ArmatureFactory::Instance();
        factory.RemoveSkeletonData(SkePath(res), true);
        factory.RemoveTextureAtlasData(TexPath(res), true);
    }
    plat::Runtime* rt = gameObject()->runtime();
    if (!rt) return;
    if (armature) rt->Destroy(armature->gameObject());
    rt->Destroy(gameObject());
}

void HeroActiveView::Release() {
    // An empty name means no share is held, so calling this twice lowers the count only once.
    if (heldRes_.empty()) return;
    auto it = Holders().find(heldRes_);
    if (it != Holders().end() && --it->second <= 0) Holders().erase(it);
    heldRes_.clear();
}

// Covers objects destroyed without a call to Destroy, so their share does not stay counted; after
// Destroy it finds nothing left to release.
void HeroActiveView::OnDestroyed() { Release(); }
