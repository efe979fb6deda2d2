/*
 * Carries out the common life of a screen: OnCreated settles the id, starts the opening tween,
 * binds the close backgrounds and runs SuperAwake, while OnDestroyed runs Remove. Dispatch asks
 * RunPatch first and runs the native body only when no script took the step. Closing goes through
 * the panel manager by intPanelId, so the id must be settled before a click arrives. AddDepth also
 * collects childPanels, so GetMaxDepth has nothing to report until it has run.
 */
#include "ui/panels/BasePanel.h"

#include <algorithm>

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIPanel.h"
#include "ui/panels/GlobalDefine.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

void BackTap::Fields(plat::FieldVisitor& v) {
    v.Field("when", when);
    v.Field("tap", tap);
}

void BasePanel::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("panelIdString", panelIdString);
    v.Field("panelId", panelId, kPanelIdEnum);
    v.Field("nowLayer", nowLayer);
    v.Field("intPanelId", intPanelId);
    v.Field("useTween", useTween);
    v.Field("tweens", tweens);
    v.Field("deleteTime", deleteTime);
    v.Field("btnCloseBg", btnCloseBg);
    v.Field("closeBgs", closeBgs);
    v.Field("backTaps", backTaps);
    v.Field("backPassesOver", backPassesOver);
    v.Field("openTp", openTp);
    v.Field("setPosObj", setPosObj);
    v.Field("childPanels", childPanels);
    v.Field("roleResPanel", roleResPanel);
    v.Field("renderQ", renderQ);
    v.Field("guideBtnStrings", guideBtnStrings);
    v.Field("guideBtnObjects", guideBtnObjects);
}

// Looks up a key made of type name and method, such as "ConfirmPanel.ClosePanel". False means that
// no patch took the step, so the caller must run its own body.
bool BasePanel::RunPatch(std::string_view method, const plat::ScriptArg* arg) {
    plat::PatchHooks* hooks = plat::PatchHooks::Active();
    if (!hooks) return false;
    std::string key = std::string(TypeName()) + "." + std::string(method);
    if (!hooks->Has(key)) return false;
    const plat::Object* self = this;
    if (arg) hooks->Call(key, {self, *arg});
    else hooks->Call(key, {self});
    return true;
}

void BasePanel::SetClick(plat::GameObject* button, std::function<void(plat::GameObject*)> fn) {
    if (button) plat::UIEventListener::Get(button)->onClick = std::move(fn);
}

void BasePanel::OnCreated() {
    // A patch here replaces the whole step, including the id, the tween, the close backgrounds and
    // SuperAwake.
    if (RunPatch("OnCreated", nullptr)) return;
    if (!panelIdString.empty()) {
        if (auto id = PanelIdFromName(panelIdString)) {
            panelId = *id;
        } else {
            plat::Log::Error("BasePanel: unknown panel id name \"" + panelIdString + "\" on " +
                             gameObject()->name());
        }
    }
    // An intPanelId of 1 or more that is already set wins over panelId.
    if (intPanelId < 1) intPanelId = ToInt(panelId);

    if (plat::TweenPosition* tp = openTp.Get()) {
        const plat::Input& in = gameObject()->runtime()->input();
        plat::Vec2 touch = in.pointerPosition();
        // Shifts the touch from a corner origin to the screen's centre: at 1280 x 720, a touch at
        // (1000, 200) starts the move from (360, -160).
        tp->from = plat::Vec3(touch.x - float(in.screenWidth() / 2), touch.y - float(in.screenHeight() / 2), 0);
        tp->ResetToBeginning();
        tp->PlayForward();
    }

    if (btnCloseBg) BindClick(btnCloseBg.Get(), "ClickCloseBg", &BasePanel::ClickCloseBg);
    for (auto& bg : closeBgs)
        if (bg) BindClick(bg.Get(), "ClickCloseBg", &BasePanel::ClickCloseBg);

    Dispatch("SuperAwake", [this] { SuperAwake(); });
}

void BasePanel::OnDestroyed() {
    Dispatch("Remove", [this] { Remove(); });
}

void BasePanel::ClickCloseBg(plat::GameObject* /*goObj*/) {
    // The panel's own closing step runs first, while the manager has not yet been asked to destroy
    // it.
    Dispatch("ClosePanel", [this] { ClosePanel(); });
    // A panel already closing closes nothing, not even a fresh copy opened under the same id.
    UIManager* ui = UIManager::instance;
    if (ui && ui->GetPanelByIntId(intPanelId) == gameObject()) ui->DestroyInt(intPanelId);
}

namespace {
// Checks the scale of every ancestor too, because a zero x or y anywhere above hides the object
// even though it still counts as active.
bool Shown(const plat::GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (; go; go = go->parent()) {
        const plat::Vec3 s = go->localScale();
        if (s.x == 0 || s.y == 0) return false;
    }
    return true;
}
} // namespace

bool BasePanel::TapBack() {
    for (const BackTap& entry : backTaps) {
        plat::GameObject* when = entry.when.Get();
        if (!Shown(when)) continue;
        plat::GameObject* tap = entry.tap ? entry.tap.Get() : when;
        // An entry whose target is hidden is passed over, so a later entry can still take the back
        // key.
        if (!Shown(tap)) continue;
        plat::UICamera::Tap(tap);
        return true;
    }
    return false;
}

void BasePanel::Show() { gameObject()->SetActive(true); }

// Only starts the tweens backwards and returns at once; nothing is destroyed here.
void BasePanel::DestroyAnimation() {
    if (!useTween) return;
    for (auto& t : tweens)
        if (plat::Tween* tw = t.Get()) tw->PlayReverse();
}

int BasePanel::AddDepth(int addNum) {
    childPanels.clear();
    int maxDepth = kNoDepth;
    for (plat::UIPanel* p : gameObject()->GetComponentsInChildren<plat::UIPanel>(true)) {
        childPanels.emplace_back(p);
        // The factor leaves 50 steps between neighbouring depths: with addNum 1000, depths 0, 1
        // and 2 become 1000, 1050 and 1100. It reads the current depth, so the result is right
        // only for panels still at their authored depths.
        p->SetDepth(addNum + 50 * p->depth());
        maxDepth = std::max(maxDepth, p->depth());
    }
    return maxDepth;
}

int BasePanel::GetMaxDepth() const {
    int maxDepth = kNoDepth;
    for (const auto& p : childPanels)
        if (p) maxDepth = std::max(maxDepth, p->depth());
    return maxDepth;
}

bool BasePanel::UseTween() const { return useTween && !tweens.empty(); }

void BasePanel::SetPosition(plat::Vec3 worldPosition) {
    if (setPosObj) setPosObj->SetWorldPosition(worldPosition);
}

void BasePanel::AddChild(plat::GameObject* child) {
    if (!child) return;
    // Only panels below the floor are lifted. With a floor of 2000, depth 3 becomes 2003, and
    // adding the same child again leaves it there.
    const int floor = GlobalDefine::GetLayer(intPanelId);
    for (plat::UIPanel* p : child->GetComponentsInChildren<plat::UIPanel>(true))
        if (p->depth() < floor) p->SetDepth(p->depth() + floor);
    child->SetLayerRecursively(gameObject()->layer());
}

void BasePanel::AddRoleResPanel(int add) {
    plat::GameObject* bar = PanelLoader::Instantiate("UI/MainPanel/RoleResPanel", gameObject());
    if (!bar) return;
    roleResPanel = bar;
    // The bar is kept in roleResPanel either way, but its depth is set only when both root objects
    // carry a UIPanel.
    plat::UIPanel* own = gameObject()->GetComponent<plat::UIPanel>();
    if (plat::UIPanel* barPanel = bar->GetComponent<plat::UIPanel>(); barPanel && own)
        barPanel->SetDepth(own->depth() + add);
}
