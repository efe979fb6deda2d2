#include "ui/lists/EndlessScrollerBar.h"

#include <string>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"

void EndlessScrollerBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("widget", widget);
    v.Field("boxCollider", boxCollider);
    v.Field("drags", drags);
    v.Field("index", index);
    v.Field("offset", offset);
}

void EndlessScrollerBar::Create(const std::any&) {}

void EndlessScrollerBar::BtnClick(plat::GameObject*) {
    if (EventCenter::instance)
        EventCenter::instance->CallEvent(GameEventTypeDefine::SCROLL_BAR_CLICK, EventParam(plat::ObjRef(gameObject())));
}

void EndlessScrollerBar::Start() {
    plat::Ref<EndlessScrollerBar> self(this);
    plat::UIEventListener::Get(gameObject())->onClick = [self](plat::GameObject* go) {
        EndlessScrollerBar* bar = self.Get();
        if (!bar) return;
        if (plat::PatchHooks* hooks = plat::PatchHooks::Active()) {
            const std::string key = std::string(bar->TypeName()) + ".BtnClick";
            if (hooks->Has(key)) {
                const plat::Object* me = bar;
                hooks->Call(key, {me, plat::ScriptArg(static_cast<const plat::Object*>(go))});
                return;
            }
        }
        bar->BtnClick(go);
    };
}
