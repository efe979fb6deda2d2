/*
 * Fills the part slots of a home picture from the decorations the home's model lists in use.
 * Create chooses between the own and the visited home, and Show rebuilds the slots, again on each
 * kPd event. Preview events lay one decoration over the slot of its part and leave the model
 * alone. A tap in a slot comes back through SelectPos, which passes the id to all slots.
 */
#include "home/stage/JiaYuanZhuangBan.h"

#include <any>

#include "core/GameEventTypeDefine.h"
#include "home/model/JiaYuanModel.h"
#include "home/stage/JiaYuanZhuangBanPos.h"
#include "platform/runtime/FieldVisitor.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"

void JiaYuanZhuangBan::Fields(plat::FieldVisitor& v) { v.Field("poses", poses); }

void JiaYuanZhuangBan::Start() {
    listeners_.Add(GameEventTypeDefine::JiaYuanPreview, RefCallback(this, &JiaYuanZhuangBan::Preview));
    listeners_.Add(JiaYuanModel::kPd, RefCallback(this, &JiaYuanZhuangBan::Show));
}

void JiaYuanZhuangBan::OnDestroyed() { listeners_.RemoveAll(); }

const JiaYuanModel* JiaYuanZhuangBan::NowModel() const { return visited_ ? JiaYuanModel::Visited() : JiaYuanModel::Own(); }

void JiaYuanZhuangBan::Create(const JiaYuanModel* model) {
    // A null model leaves this false, so NowModel then falls back to the own home.
    visited_ = model && model == JiaYuanModel::Visited();
    Show();
}

void JiaYuanZhuangBan::Show(const EventParam&) {
    plat::Ref<JiaYuanZhuangBan> self(this);
    auto select = [self](int id) {
        if (JiaYuanZhuangBan* z = self.Get()) z->SelectPos(id);
    };
    // Emptying the slots first makes a decoration that is no longer in useJiaJus disappear, and it
    // happens even when the model or tables are missing.
    for (const auto& p : poses)
        if (JiaYuanZhuangBanPos* slot = p.Get()) slot->Create(nullptr, select);
    const JiaYuanModel* m = NowModel();
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!m || !tables || !tables->staticJiaYuanZhuangBanPool) return;
    for (int32_t id : m->useJiaJus) {
        const StaticJiaYuanZhuangBanVo* row = tables->staticJiaYuanZhuangBanPool->GetStaticDataVo(id);
        if (!row) continue;
        for (const auto& p : poses)
            if (JiaYuanZhuangBanPos* slot = p.Get(); slot && slot->pos == row->part) {
                slot->Create(row, select);
                // The first slot with a matching part takes the decoration; a later id for the
                // same part overwrites it.
                break;
            }
    }
}

void JiaYuanZhuangBan::Preview(const EventParam& obj) {
    // The pointer form of any_cast gives null for an empty or differently typed parameter, which
    // ends the preview in all slots.
    const auto* boxed = std::any_cast<const StaticJiaYuanZhuangBanVo*>(&obj);
    const StaticJiaYuanZhuangBanVo* row = boxed ? *boxed : nullptr;
    for (const auto& p : poses)
        if (JiaYuanZhuangBanPos* slot = p.Get()) {
            if (!row) slot->Preview(false, nullptr);
            else if (slot->pos == row->part) slot->Preview(true, row);
        }
}

void JiaYuanZhuangBan::SelectPos(int id) {
    for (const auto& p : poses)
        if (JiaYuanZhuangBanPos* slot = p.Get()) slot->Select(id);
}
