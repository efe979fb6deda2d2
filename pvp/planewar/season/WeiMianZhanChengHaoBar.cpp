/*
 * Draws one title row and turns its buttons into actions. Create takes the title and a preview
 * callback from the list data, then reads level, ownership and the worn title from the title
 * model. Wear and take off only send a packet; the row changes when the owning panel rebuilds its
 * list on RESPONSE_CHENGHAO.
 */
#include "pvp/planewar/season/WeiMianZhanChengHaoBar.h"

#include "core/DataPool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "hub/title/ChengHaoModel.h"
#include "hub/title/ChengHaoPacket.h"
#include "pvp/planewar/season/WeiMianZhanChengHaoPanel.h"
#include "startup/config/StaticTitlePool.h"

void WeiMianZhanChengHaoBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("tsChengHao", tsChengHao);
    v.Field("btnShengJiYuLan", btnShengJiYuLan);
    v.Field("btnPeiDai", btnPeiDai);
    v.Field("btnXieXia", btnXieXia);
    v.Field("btnWeiHuoDe", btnWeiHuoDe);
    v.Field("btnPreview", btnPreview);
}

void WeiMianZhanChengHaoBar::Start() {
    EndlessScrollerBar::Start();
    ScreenKit::Show(btnPreview, false);
    for (plat::GameObject* b : {btnShengJiYuLan.Get(), btnPeiDai.Get(), btnXieXia.Get()})
        if (b)
            BindTap(this, b, "BtnClick", &WeiMianZhanChengHaoBar::BtnClick);
}

void WeiMianZhanChengHaoBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // Data of another type gives a null pointer here, which clears the title and callback so that
    // later taps do nothing.
    const auto* args = std::any_cast<Args>(&data);
    staticTitleVo = args ? args->title : nullptr;
    cb = args ? args->cb : nullptr;
    const StaticTitleVo* t = staticTitleVo;
    if (!t) return;
    const DataPool* pool = DataPool::instance;
    const ChengHaoModel* c = pool ? pool->chenghaoModel.get() : nullptr;
    const int32_t level = c ? c->GetLevel(t->id) : 0;
    ScreenKit::Text(txtDesc, t->desc);
    WeiMianZhanChengHaoPanel::MakeBadge(tsChengHao.Get(), *t, WeiMianZhanChengHaoPanel::Picture(*t, level), level);
    const bool owned = c && c->Owns(t->id);
    // Being worn requires being owned, so exactly one of the three objects below is shown: the
    // not-owned mark, take off for the worn title, or wear for any other owned one.
    const bool worn = owned && c->nowUseId == t->id;
    ScreenKit::Show(btnWeiHuoDe, !owned);
    ScreenKit::Show(btnXieXia, worn);
    ScreenKit::Show(btnPeiDai, owned && !worn);
}

void WeiMianZhanChengHaoBar::BtnClick(plat::GameObject* obj) {
    EndlessScrollerBar::BtnClick(obj);
    const StaticTitleVo* t = staticTitleVo;
    if (!obj || !t) return;
    if (obj == btnShengJiYuLan.Get()) {
        // The panel draws the preview, because its holders for the current and next badge lie
        // outside this row.
        if (cb) cb(*t);
    } else if (obj == btnPeiDai.Get()) {
        ScreenKit::Sound("36_TitleWear");
        ChengHaoPacket wear(t->id);
        ScreenKit::Send(wear);
    } else if (obj == btnXieXia.Get()) {
        // Taking off uses the same packet as wearing, with 0 in place of a title id.
        ChengHaoPacket off(0);
        ScreenKit::Send(off);
    }
}
