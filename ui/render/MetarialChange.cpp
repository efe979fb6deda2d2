/*
 * Scrolls a material's main texture by setting its offset from the game clock in every Update.
 */
#include "ui/render/MetarialChange.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"

void MetarialChange::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("render", render);
    v.Field("offX", offX);
    v.Field("offY", offY);
}

void MetarialChange::Start() {
    initialBeamOffset = float(plat::Random::Shared().Range(0, 2));
    // Reported once here, because Update skips a missing renderer silently.
    if (!render) plat::Log::Error("MetarialChange: " + gameObject()->Path() + " has no renderer to scroll");
}

void MetarialChange::Update() {
    plat::Renderer* r = render.Get();
    plat::Material* m = r ? r->material() : nullptr;
    if (!m) return;
    const float t = float(gameObject()->runtime()->clock().time);
    // Computed from absolute time rather than accumulated, so frame length causes no drift. With
    // offX 0.5, a start offset of 1 and time 4, x is 3.
    m->SetTextureOffset("_MainTex", {t * offX + initialBeamOffset, t * offY + initialBeamOffset});
}
