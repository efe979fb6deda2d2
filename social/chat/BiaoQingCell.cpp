/*
 * Draws one emoji with its lock mark and reports a tap on it to the picker's caller. Create stores
 * the table row and the call, then redraws; the tap handler checks the lock again, so it follows
 * the model's state at that moment and not the mark last drawn.
 */
#include "social/chat/BiaoQingCell.h"

#include "core/DataPool.h"
#include "platform/runtime/Runtime.h"
#include "social/chat/BiaoQingModel.h"
#include "startup/config/StaticBiaoQingPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/widgets/BindTap.h"

void BiaoQingCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("tsBiaoQing", tsBiaoQing);
    v.Field("imgLock", imgLock);
}

void BiaoQingCell::Start() {
    BindTap(this, gameObject(), "BtnClick", &BiaoQingCell::BtnClick);
}

bool BiaoQingCell::Locked() const {
    const DataPool* pool = DataPool::instance;
    const BiaoQingModel* model = pool ? pool->biaoQingModel.get() : nullptr;
    // An empty place or a free emoji is settled before the model matters. Any other emoji counts
    // as locked while there is no model.
    if (!staticBiaoQingVo || staticBiaoQingVo->free) return false;
    return !model || !model->Usable(*staticBiaoQingVo);
}

void BiaoQingCell::Create(const StaticBiaoQingVo* vo, CallBackFunctionWithObject call) {
    staticBiaoQingVo = vo;
    cb = std::move(call);
    Draw();
}

void BiaoQingCell::Draw() {
    // The object is only switched off, so a later Create with a row brings it back.
    gameObject()->SetActive(staticBiaoQingVo != nullptr);
    if (!staticBiaoQingVo) return;
    if (plat::GameObject* holder = tsBiaoQing.Get()) {
        for (const auto& child : holder->children()) holder->runtime()->Destroy(child.get());
        // A missing effect leaves the place empty; the load has logged which file.
        if (plat::GameObject* fx = PanelLoader::Instantiate(kEffectFolder + staticBiaoQingVo->icon, holder)) {
            fx->SetLocalPosition({0, 0, 0});
            fx->SetLocalScale({1, 1, 1});
            fx->SetLayerRecursively(holder->layer());
        }
    }
    if (imgLock) imgLock->SetActive(Locked());
}

void BiaoQingCell::BtnClick(plat::GameObject*) {
    if (!staticBiaoQingVo) return;
    if (Locked()) return GoGet();
    if (cb) cb(EventParam(staticBiaoQingVo));
}
