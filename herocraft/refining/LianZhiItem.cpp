/*
 * Shows one refining slot with its countdown and turns a tap into a collect or cancel request.
 * Create copies the slot's record from LianZhiModel and Show draws it; Update then recomputes the
 * clock from server time and leaves the remaining time in tm, which ClickBtn reads to choose the
 * request. Sending a request does not change the copy, so the slot looks the same until Create
 * runs again.
 */
#include "herocraft/refining/LianZhiItem.h"

#include <string>

#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/refining/LianZhiModel.h"
#include "herocraft/refining/LianZhiPacket.h"
#include "herocraft/refining/RefiningUi.h"
#include "startup/config/StaticItemPool.h"
#include "core/DataPool.h"

void LianZhiItem::Fields(plat::FieldVisitor& v) {
    plat::Component::Fields(v);
    v.Field("icon", icon);
    v.Field("imgTarget", imgTarget);
    v.Field("imgTip", imgTip);
    v.Field("txtNum", txtNum);
    v.Field("progress", progress);
    v.Field("txtProgress", txtProgress);
    v.Field("pos", pos);
}

void LianZhiItem::Start() {
    // The template cannot name the sprite kind: the field's key is the component's own.
    if (plat::UISprite* s = progress.Get()) s->SetType(plat::SpriteType::Filled);
    BindTap(this, gameObject(), "ClickBtn", &LianZhiItem::ClickBtn);
}

void LianZhiItem::Create(int32_t p, std::function<void(bool)> callback) {
    cb = std::move(callback);
    pos = p;
    const LianZhiModel* m = LianZhiModel::Current();
    const LianZhiVo* found = m ? m->GetLianZhi(p) : nullptr;
    hasVo = found != nullptr;
    // A copy is kept instead of the model's pointer, so later changes to the model's cells cannot
    // leave it dangling.
    vo = found ? *found : LianZhiVo{};
    Show();
}

void LianZhiItem::Show() {
    ScreenKit::Show(imgTip, false);
    if (hasVo && vo.itemId > 0) {
        const StaticItemVo* row = RefiningUi::Item(vo.itemId);
        ScreenKit::PublicIcon(icon, row ? row->icon : std::string());
        ScreenKit::Text(txtNum, std::to_string(vo.num));
        const StaticItemVo* product = row ? RefiningUi::Item(row->itemId) : nullptr;
        ScreenKit::PublicIcon(imgTarget, product ? product->icon : std::string());
        // Called directly so the clock, fill and finished mark are right at once, without waiting
        // for the next frame.
        Update();
        return;
    }
    // An empty slot also has tm 0, the value that means finished, so ClickBtn must test for an
    // item before it looks at tm.
    tm = 0;
    ScreenKit::Kong(icon);
    if (plat::UISprite* s = progress.Get()) s->SetFillAmount(1.f);
    ScreenKit::Text(txtNum, "");
    ScreenKit::Text(txtProgress, "00:00:00");
    ScreenKit::Show(imgTarget, false);
}

void LianZhiItem::Update() {
    if (!hasVo || vo.itemId <= 0) return;
    ScreenKit::Show(imgTip, false);
    const int64_t now = DataPool::ServerNow();
    const int64_t r = vo.Remain(now);
    if (plat::UISprite* s = progress.Get()) s->SetFillAmount(vo.Fill(now));
    ScreenKit::Text(txtProgress, LianZhiVo::Clock(r));
    // Clamped so that an overdue item reads exactly 0, which ClickBtn tests for.
    tm = r > 0 ? r : 0;
    if (r > 0) {
        ScreenKit::Show(imgTarget, false);
        return;
    }
    ScreenKit::Show(imgTip, true);
    ScreenKit::Text(txtProgress, "完成");
    ScreenKit::Show(imgTarget, true);
    // Reached on every Update while a finished item stays in the slot, so the callback must bear
    // being called repeatedly.
    if (cb) cb(true);
}

void LianZhiItem::ClickBtn(plat::GameObject*) {
    if (!hasVo || vo.itemId <= 0) return;
    // Finished items are collected without a question; a running one asks first, because
    // cancelling loses the item and its materials.
    if (tm == 0) {
        ScreenKit::Sound("28_Obtain");
        LianZhiPacket pkt(LianZhiPacket::GETITEM, pos, vo.itemId);
        ScreenKit::Send(pkt);
        return;
    }
    plat::Ref<LianZhiItem> self(this);
    ScreenKit::Confirm("是否取消炼制物品，物品将会消失同时不会返还材料?", plat::ObjRef(gameObject()), [self] {
        if (LianZhiItem* s = self.Get()) s->OkRemove();
    });
}

void LianZhiItem::OkRemove() {
    // The slot may have been replaced while the question was open: cancel what it holds now.
    const LianZhiModel* m = LianZhiModel::Current();
    const LianZhiVo* now = m ? m->GetLianZhi(pos) : nullptr;
    // If the slot has become empty in the meantime, nothing is sent.
    if (!now || now->itemId <= 0) return;
    LianZhiPacket pkt(LianZhiPacket::REMOVE, pos, now->itemId);
    ScreenKit::Send(pkt);
}
