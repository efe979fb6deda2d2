/*
 * Shows one part's decoration and handles taps on it. Create stores the row and the tap callback,
 * and Show draws them. A tap on the slot reports the shown id to the owner, whose answer through
 * Select opens or closes the buttons. The put-away button asks for confirmation and then sends a
 * STORE packet.
 */
#include "home/stage/JiaYuanZhuangBanPos.h"

#include "home/model/JiaYuanPacket.h"
#include "home/panels/HomeUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void JiaYuanZhuangBanPos::Fields(plat::FieldVisitor& v) {
    v.Field("pos", pos);
    v.Field("icon", icon);
    v.Field("groupBtns", groupBtns);
    v.Field("btnXieXia", btnXieXia);
    v.Field("widgets", widgets);
}

void JiaYuanZhuangBanPos::Start() {
    if (plat::UITexture* t = icon.Get()) t->gameObject()->SetActive(false);
    BindTap(this, btnXieXia.Get(), "BtnClick", &JiaYuanZhuangBanPos::BtnClick);
    BindTap(this, gameObject(), "BtnClick", &JiaYuanZhuangBanPos::BtnClick);
    ScreenKit::Show(groupBtns, false);
    // Show adds the layer to these starting depths, not to the current ones, so repeated calls do
    // not pile up: depth 5 with layer 3 gives 8 each time, not 11.
    startDepth.clear();
    for (const auto& w : widgets) startDepth.push_back(w.Get() ? w.Get()->depth() : 0);
}

int JiaYuanZhuangBanPos::ShownId() const { return staticZhuangBanVo ? staticZhuangBanVo->id : -1; }

void JiaYuanZhuangBanPos::Create(const StaticJiaYuanZhuangBanVo* row, std::function<void(int)> cb_) {
    staticZhuangBanVo = row;
    cb = std::move(cb_);
    Show();
}

void JiaYuanZhuangBanPos::Show() {
    plat::UITexture* t = icon.Get();
    if (!staticZhuangBanVo) {
        if (t) t->gameObject()->SetActive(false);
        return;
    }
    if (t) {
        t->gameObject()->SetActive(true);
        HomeUi::SetPicture(t, "PicRes/JiaYuan/" + staticZhuangBanVo->icon);
    }
    for (size_t i = 0; i < widgets.size() && i < startDepth.size(); ++i)
        if (plat::Widget* w = widgets[i].Get()) w->SetDepth(startDepth[i] + staticZhuangBanVo->layer);
}

// A preview changes only the picture and leaves staticZhuangBanVo alone, so ending it just calls
// Show to bring back the placed decoration or the empty slot.
void JiaYuanZhuangBanPos::Preview(bool bl, const StaticJiaYuanZhuangBanVo* row) {
    if (bl && !ifPreview) {
        ifPreview = true;
        if (plat::UITexture* t = icon.Get(); t && row) {
            t->gameObject()->SetActive(true);
            HomeUi::SetPicture(t, "PicRes/JiaYuan/" + row->icon);
        }
    } else if (!bl && ifPreview) {
        ifPreview = false;
        Show();
    }
}

// An empty slot never matches, so the -1 it reports when tapped closes the buttons of the other
// slots.
void JiaYuanZhuangBanPos::Select(int id) { ScreenKit::Show(groupBtns, staticZhuangBanVo && staticZhuangBanVo->id == id); }

void JiaYuanZhuangBanPos::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == gameObject()) {
        if (groupBtns.Get() && groupBtns.Get()->activeSelf()) ScreenKit::Show(groupBtns, false);
        else if (cb) cb(ShownId());
    } else if (btn == btnXieXia.Get()) {
        // The dialog is answered later, when the slot may be gone, so the Ref is tested first.
        plat::Ref<JiaYuanZhuangBanPos> self(this);
        ScreenKit::Confirm(kConfirm, plat::ObjRef(gameObject()), [self] {
            if (JiaYuanZhuangBanPos* p = self.Get()) p->OnConfirmXieXia();
        });
    }
}

void JiaYuanZhuangBanPos::OnConfirmXieXia() {
    JiaYuanPacket pkt(JiaYuanPacket::STORE);
    // The id is read at confirmation, so it names what the slot shows then, not at the tap.
    pkt.index = ShownId();
    pkt.Send();
}
