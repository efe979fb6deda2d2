/*
 * Runs the clearing of one item: Create stores the callback, BtnClick starts the bar's tween, and
 * the tween's end calls the callback, which is where the piece gets removed.
 */
#include "home/stage/JiaYuanItemClearObj.h"

#include "home/panels/HomeUi.h"
#include "home/stage/JiaYuanDepthTool.h"
#include "platform/runtime/FieldVisitor.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void JiaYuanItemClearObj::Fields(plat::FieldVisitor& v) {
    v.Field("btnClear", btnClear);
    v.Field("boxClear", boxClear);
    v.Field("txtClear", txtClear);
    v.Field("tf", tf);
    v.Field("depthTool", depthTool);
}

void JiaYuanItemClearObj::Create(const JiaJuVo& vo, std::function<void()> cb_, const JiaYuanDepthTool* pieceDepth) {
    jiaJuVo = vo;
    cb = std::move(cb_);
    if (JiaYuanDepthTool* d = depthTool.Get(); d && pieceDepth)
        d->Create(pieceDepth->x, pieceDepth->y, pieceDepth->xdelta, pieceDepth->ydelta, pieceDepth->layer);
}

void JiaYuanItemClearObj::Start() {
    BindTap(this, btnClear.Get(), "BtnClick", &JiaYuanItemClearObj::BtnClick);
    // The bar stays hidden until the button is pressed.
    if (plat::Tween* t = tf.Get()) t->gameObject()->SetActive(false);
}

void JiaYuanItemClearObj::BtnClick(plat::GameObject*) {
    // Turned off first, so a second press cannot restart the bar while it fills.
    if (plat::BoxCollider* b = boxClear.Get()) b->SetEnabled(false);
    ScreenKit::Text(txtClear, kClearing);
    plat::Tween* t = tf.Get();
    // Without a bar there is nothing to wait for, so the callback runs at once.
    if (!t) {
        if (cb) cb();
        return;
    }
    t->gameObject()->SetActive(true);
    plat::Ref<JiaYuanItemClearObj> self(this);
    t->SetOnFinished([self] {
        if (JiaYuanItemClearObj* c = self.Get(); c && c->cb) c->cb();
    }, plat::ObjRef(gameObject()));
    // Rewound first, so the bar fills from its start.
    t->ResetToBeginning();
    t->PlayForward();
}
