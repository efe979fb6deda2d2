/*
 * Builds the demo dialog and closes it when a button is clicked. Register makes the component
 * types and the two click methods known by name, which the template needs before Build
 * instantiates it. Both click methods go through Close, which reports the choice and then hides
 * the window, at once or after the tweens have run back.
 */
#include "app/DemoConfirmPanel.h"

#include "app/DemoButton.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Messages.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"

void DemoConfirmPanel::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("window", window);
    v.Field("txtStatus", txtStatus);
    v.Field("tweens", tweens);
}

void DemoConfirmPanel::ClickOK() { Close("OK"); }

void DemoConfirmPanel::ClickCancel() { Close("Cancel"); }

void DemoConfirmPanel::Close(const std::string& choice) {
    plat::Log::Info("demo: " + choice + " clicked");
    if (txtStatus) txtStatus->SetText(choice + " clicked");
    // Without a first tween there is nothing to report the end of the closing, so the window is
    // hidden right away.
    if (tweens.empty() || !tweens.front()) {
        if (window) window->SetActive(false);
        return;
    }
    plat::Ref<plat::GameObject> win = window;
    // The first tween alone hides the window, so it should last at least as long as the others.
    // The callback holds its own Ref and checks it, as the window may be gone by then.
    tweens.front()->SetOnFinished([win] { if (win) win->SetActive(false); }, plat::ObjRef(gameObject()));
    for (auto& t : tweens)
        if (t) t->PlayReverse();
}

void DemoConfirmPanel::Register() {
    auto& r = plat::ComponentRegistry::Global();
    r.Register<DemoButton>();
    r.Register<DemoConfirmPanel>();
    static bool methods = false; // the message table only grows: register once per process
    if (methods) return;
    methods = true;
    plat::Messages::Register<DemoConfirmPanel>("ClickOK", &DemoConfirmPanel::ClickOK);
    plat::Messages::Register<DemoConfirmPanel>("ClickCancel", &DemoConfirmPanel::ClickCancel);
}

void DemoConfirmPanel::Build(plat::Runtime& rt, const std::string& shippedFolder) {
    rt.Create("UICamera")->AddComponent<plat::UICamera>();
    plat::GameObject* root = rt.Create("UIRoot");
    root->SetLayer(plat::UICamera::kEventLayer);
    root->AddComponent<plat::UIPanel>();
    plat::TemplateCache templates(plat::FolderTemplateSource(shippedFolder));
    // A failed template is just logged; the camera and the root stay in the scene.
    if (!templates.Instantiate(rt, kTemplate, root)) plat::Log::Error("demo: no dialog: " + templates.lastError());
}
