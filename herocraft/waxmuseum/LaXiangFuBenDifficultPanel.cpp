/*
 * Runs the full-screen view of one tier: it draws the level marks from the model, slides the info
 * group in and out, and sends a fight when an open mark is tapped. Start subscribes to the model's
 * event, so Show redraws after each such update. Taps from the bound objects arrive in ClickBtn,
 * which tells them apart by object identity. Sending a fight switches the marks' colliders off,
 * and the next Show switches them on again.
 */
#include "herocraft/waxmuseum/LaXiangFuBenDifficultPanel.h"

#include "ui/widgets/ScreenKit.h"
#include "herocraft/waxmuseum/LaXiangFuBenPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangTables.h"
#include "herocraft/waxmuseum/LaXiangUi.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/TweenPosition.h"
#include "startup/ResourceManager.h"

void LaXiangFuBenDifficultPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnInfo", btnInfo);
    v.Field("imgBg", imgBg);
    v.Field("imgAdd", imgAdd);
    v.Field("imgType", imgType);
    v.Field("txtTime", txtTime);
    v.Field("groupInfo", groupInfo);
    v.Field("groupNanDu", groupNanDu);
    v.Field("tw", tw);
}

void LaXiangFuBenDifficultPanel::Start() {
    BasePanel::Start();
    for (plat::GameObject* go : {btnInfo.Get(), groupInfo.Get()})
        if (go) BindClick(go, "ClickBtn", &LaXiangFuBenDifficultPanel::ClickBtn);
    if (plat::UILabel* t = txtTime.Get()) BindClick(t->gameObject(), "ClickBtn", &LaXiangFuBenDifficultPanel::ClickBtn);
    for (const auto& s : groupNanDu)
        if (plat::UISprite* sp = s.Get()) BindClick(sp->gameObject(), "ClickBtn", &LaXiangFuBenDifficultPanel::ClickBtn);
    if (plat::GameObject* g = groupInfo.Get()) {
        g->SetActive(false);
        // The resting place of the hidden group, read before a slide can move it. Both slides use
        // it as their far end, and despite the name it holds the whole position.
        infoY = g->localPosition();
    }
    listeners_.Add(LaXiangModel::kFuBenPd, RefCallback(this, &LaXiangFuBenDifficultPanel::Show));
    // Opened by id the panel would stay blank until the next pd 1093.
    Show(EventParam());
}

void LaXiangFuBenDifficultPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

// The tier must be set before the redraw, which builds the background and title names from it. The
// first call opens the panel through the base class, the second fills it in.
void LaXiangFuBenDifficultPanel::Create(int type) {
    fubenType = type;
    BasePanel::Show();
    Show(EventParam());
}

void LaXiangFuBenDifficultPanel::Colliders(bool on) {
    for (const auto& s : groupNanDu)
        if (plat::UISprite* sp = s.Get())
            if (auto* box = sp->gameObject()->GetComponent<plat::BoxCollider>()) box->SetEnabled(on);
}

void LaXiangFuBenDifficultPanel::Show(const EventParam&) {
    const LaXiangModel* m = LaXiangTables::Model();
    if (!m) return;
    Colliders(true);
    if (plat::UISprite* s = imgAdd.Get()) s->SetSpriteName("laxiangAdd" + std::to_string(LaXiangFuBenPanel::Week()));
    // The old background stays when the picture cannot be loaded.
    if (plat::UITexture* t = imgBg.Get())
        if (const AssetPtr a = ResourceManager::GetBigPic("laxiangfubenBg" + std::to_string(fubenType))) t->SetTexture(a->name);
    if (plat::UISprite* s = imgType.Get()) s->SetSpriteName("laxiangfubenTitle" + std::to_string(fubenType));
    ScreenKit::Text(txtTime, std::to_string(m->canAttackTime) + "/3");
    for (size_t j = 0; j < groupNanDu.size(); ++j) {
        // Index j stands for level j + 1. With difficulty 2 and level 3, tier 2 has its first
        // three marks white and the rest black, while tier 1 is white throughout.
        const bool open = fubenType < m->difficulty || m->level >= int(j) + 1;
        LaXiangUi::Tint(groupNanDu[j], open ? LaXiangUi::kWhite : LaXiangUi::kBlack);
    }
}

void LaXiangFuBenDifficultPanel::ClickBtn(plat::GameObject* btn) {
    if (!btn) return;
    plat::GameObject* info = groupInfo.Get();
    plat::TweenPosition* t = tw.Get();
    auto* box = info ? info->GetComponent<plat::BoxCollider>() : nullptr;
    if (btn == btnInfo.Get()) {
        if (!info) return;
        info->SetActive(true);
        // Taps on the group are ignored while it slides; the finish step turns its collider back
        // on.
        if (box) box->SetEnabled(false);
        if (!t) return;
        t->from = infoY;
        t->to = {0, 0, 0};
        // The finish step may run after the panel is gone, so it holds a Ref and checks it instead
        // of using this.
        plat::Ref<LaXiangFuBenDifficultPanel> me(this);
        // Replaced, not added: a kept hide step would hide the group again after the next show.
        t->SetOnFinished([me] {
            if (auto* p = me.Get(); p && p->groupInfo.Get())
                if (auto* b = p->groupInfo->GetComponent<plat::BoxCollider>()) b->SetEnabled(true);
        }, plat::ObjRef(this));
        t->PlayForward();
        t->ResetToBeginning();
    } else if (btn == info) {
        if (box) box->SetEnabled(false);
        if (!t) return;
        // Hiding also plays forward, with the two ends swapped, so from and to have to be set
        // again before each slide.
        t->from = {0, 0, 0};
        t->to = infoY;
        plat::Ref<LaXiangFuBenDifficultPanel> me(this);
        t->SetOnFinished([me] {
            if (auto* p = me.Get(); p && p->groupInfo.Get()) {
                // Hidden at the end of the slide, not at the tap, so that the movement stays
                // visible. The collider is restored for the next time.
                p->groupInfo->SetActive(false);
                if (auto* b = p->groupInfo->GetComponent<plat::BoxCollider>()) b->SetEnabled(true);
            }
        }, plat::ObjRef(this));
        t->PlayForward();
        t->ResetToBeginning();
    } else if (txtTime.Get() && btn == txtTime->gameObject()) {
        LaXiangFuBenPanel::OpenBuy(false);
    } else {
        // What remains are the level marks; the first one, k = 0, fights level 1.
        for (size_t k = 0; k < groupNanDu.size(); ++k)
            if (groupNanDu[k].Get() && btn == groupNanDu[k]->gameObject()) Fight(int(k) + 1);
    }
}

void LaXiangFuBenDifficultPanel::Fight(int n) {
    const LaXiangModel* m = LaXiangTables::Model();
    if (!m) return;
    // The same test that colours the marks in Show; keep the two in step, or a white mark could
    // refuse its tap.
    if (!(fubenType < m->difficulty || m->level >= n)) {
        ScreenKit::Tip("副本未开放");
        return;
    }
    if (m->canAttackTime <= 0) {
        ScreenKit::Tip("挑战次数已用完");
        return;
    }
    LaXiangFuBenPanel::SendFight(fubenType, n);
    // One fight per redraw: the next pd 1093 turns the marks back on.
    Colliders(false);
}
