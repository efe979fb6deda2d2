/*
 * Plays skeletal effects whose data is shared by all views of the same name. The constructor
 * counts the view in, loads the data for the first one, builds the object and attaches a
 * DragonEffectUser to it. That component's destruction, not the view's own Destroy, counts the
 * view out and releases the data at zero. The view reaches its object through a reference, so its
 * methods do nothing once the object is gone.
 */
#include "minigame/run/DragonEffectView.h"

#include <map>

#include "core/AssetSource.h"
#include "core/Tools.h"
#include "platform/anim/ArmatureComponent.h"
#include "platform/anim/ArmatureFactory.h"
#include "platform/bundle/Asset.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

namespace {
// This and kViewScale cancel out: 0.01 times 100 is 1, so one unit of the source data is one local
// unit of the parent. Changing either alone resizes the effects.
constexpr float kDataScale = 0.01f;
constexpr float kViewScale = 100;
constexpr int kEffectLayer = 5;

// Live views by effect name. An entry is erased when it reaches zero, so a missing name means no
// users.
std::map<std::string, int>& UserCounts() {
    static std::map<std::string, int> counts;
    return counts;
}

int loads = 0;

void LoadData(const std::string& name) {
    ++loads;
    plat::ArmatureFactory& factory = plat::ArmatureFactory::Instance();
    const std::string ske = name + "_ske";
    AssetSource::AssetPtr asset = AssetSource::Load(ske);
    // A failed load is only logged. The atlas is still loaded and the user still counted, and the
    // constructor then falls back to an empty object.
    if (!asset || asset->kind != plat::AssetKind::Skeleton) plat::Log::Error("DragonEffectView: no skeleton data " + ske);
    else factory.LoadSkeletonData(asset->data, kDataScale, ske, ske);
    factory.LoadTextureAtlasData(name + "_tex", 1);
}

// The keys have to match those LoadData used, or the data stays in the factory.
void ReleaseData(const std::string& name) {
    plat::ArmatureFactory& factory = plat::ArmatureFactory::Instance();
    factory.RemoveSkeletonData(name + "_ske", true);
    factory.RemoveTextureAtlasData(name + "_tex", true);
}

// Rides on the view's object, so a view that goes with its parent still gives its data back.
class DragonEffectUser : public plat::Component {
public:
    PLAT_COMPONENT(DragonEffectUser)
    std::string eftName;

protected:
    void OnDestroyed() override {
        auto it = UserCounts().find(eftName);
        if (it == UserCounts().end()) return;
        // With two views of one name, the first to go leaves 1 and the data stays; the second
        // leaves 0 and releases it.
        if (--it->second <= 0) {
            UserCounts().erase(it);
            ReleaseData(eftName);
        }
    }
};

std::string LastPart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

DragonEffectView::DragonEffectView(plat::GameObject* parent, const std::string& name, plat::Vec3 pos) : eftName(name) {
    plat::Runtime* rt = parent ? parent->runtime() : nullptr;
    // With no parent or runtime nothing is counted or loaded; createdRes stays false and the other
    // methods do nothing to the screen.
    if (!rt) return;
    // From here the count is raised, so each path below must end in an object carrying a
    // DragonEffectUser, or the data would never be released.
    if (UserCounts()[eftName]++ == 0) LoadData(eftName);
    nowState = LastPart(eftName);
    plat::ArmatureFactory& factory = plat::ArmatureFactory::Instance();
    plat::GameObject* obj = nullptr;
    if (factory.FindArmature(nowState, eftName + "_ske")) {
        if (plat::ArmatureComponent* arm = factory.BuildArmatureComponent(*rt, nowState, eftName + "_ske", parent))
            obj = arm->gameObject();
    }
    // Without data the view is an empty object, so placing, hiding and ending it still work.
    if (!obj) obj = rt->Create(nowState, parent);
    obj->AddComponent<DragonEffectUser>()->eftName = eftName;
    obj->SetLocalScale({kViewScale, kViewScale, 1});
    obj->SetLocalPosition(pos);
    Tools::ChangeMaskLayer(obj, kEffectLayer);
    armatureComponent = plat::ObjRef(obj);
    // Has to be set before ChangeAnimate, which returns without playing while it is false.
    createdRes = true;
    ChangeAnimate(nowState, nowPlayTimes);
}

// The cast is valid because the constructor stores a GameObject in this reference.
plat::GameObject* DragonEffectView::view() const { return static_cast<plat::GameObject*>(armatureComponent.Get()); }

void DragonEffectView::ChangeAnimate(const std::string& anima, float playTimes) {
    // Remembered before the check, so Resume knows the latest animation even if nothing could be
    // played.
    nowState = anima;
    nowPlayTimes = playTimes;
    if (!createdRes) return;
    if (plat::GameObject* v = view())
        if (auto* arm = v->GetComponent<plat::ArmatureComponent>()) arm->Play(anima, -1);
}

void DragonEffectView::Stop() {
    if (!createdRes) return;
    if (plat::GameObject* v = view())
        if (auto* arm = v->GetComponent<plat::ArmatureComponent>()) arm->Stop();
}

void DragonEffectView::Resume() {
    if (createdRes) ChangeAnimate(nowState, nowPlayTimes);
}

void DragonEffectView::Destroy() {
    plat::GameObject* v = view();
    // Skips an object already on its way out with its parent. The user count is left to
    // DragonEffectUser; lowering it here too would count the view twice.
    if (v && v->runtime() && !v->IsDestroying()) v->runtime()->Destroy(v);
    armatureComponent = {};
    createdRes = false;
}

int DragonEffectView::DataLoads() { return loads; }

int DragonEffectView::Users(const std::string& name) {
    auto it = UserCounts().find(name);
    return it == UserCounts().end() ? 0 : it->second;
}
