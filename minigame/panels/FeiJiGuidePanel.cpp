/*
 * Draws one row of the guide table over the screen. Start runs ShowView, which reads nowId, so the
 * id has to be set before Start. ShowView looks the row up, moves the anchor, then places the
 * shade, frame, hint and pointer from the row's rectangle. The pointer effect is created here at
 * run time and destroyed again on a redraw or in OnDestroyed.
 */
#include "minigame/panels/FeiJiGuidePanel.h"

#include <string>
#include <utility>

#include "minigame/run/FeiJiDragonEffect.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiGuidePool.h"
#include "ui/panels/UIManager.h"

void FeiJiGuidePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("anchor", anchor);
    v.Field("rect0", rect0);
    v.Field("rect1", rect1);
    v.Field("rect2", rect2);
    v.Field("rect3", rect3);
    v.Field("allRect", allRect);
    v.Field("imgMiaoBian", imgMiaoBian);
    v.Field("groupAnim", groupAnim);
    v.Field("groupDi", groupDi);
    v.Field("txtDesc", txtDesc);
}

void FeiJiGuidePanel::Start() {
    BasePanel::Start();
    ShowView();
}

// The overlay sits on the screen side the row names: the panel manager's container of that
// side, the centre for "Center" and for names it does not know.
void FeiJiGuidePanel::ApplyAnchor(const std::string& side) {
    plat::GameObject* a = anchor.Get();
    UIManager* ui = UIManager::instance;
    if (!a || !ui) return;
    const std::pair<const char*, plat::Ref<plat::GameObject> UIManager::*> sides[] = {
        {"BottomLeft", &UIManager::bottomLeft}, {"Left", &UIManager::left},     {"TopLeft", &UIManager::topLeft},
        {"Top", &UIManager::top},               {"TopRight", &UIManager::topRight}, {"Right", &UIManager::right},
        {"BottomRight", &UIManager::bottomRight}, {"Bottom", &UIManager::bottom}};
    // The centre is set first as the fallback, so a known side whose container reference is empty
    // also ends up there.
    plat::GameObject* target = ui->center.Get();
    for (const auto& [name, member] : sides)
        if (side == name && (ui->*member).Get()) target = (ui->*member).Get();
    if (target) a->SetWorldPosition(target->WorldPosition());
}

void FeiJiGuidePanel::ShowView() {
    const StaticDataPool* t = StaticDataPool::instance;
    staticVo = t && t->staticFeiJiGuidePool ? t->staticFeiJiGuidePool->GetStaticDataVo(nowId) : nullptr;
    // Without a row the error is logged and the overlay keeps the layout it had.
    if (!staticVo) {
        plat::Log::Error("FeiJiGuidePanel: no guide row " + std::to_string(nowId));
        return;
    }
    const StaticFeiJiGuideVo& r = *staticVo;
    // The row gives the hole's centre and full size. Halving as float keeps odd sizes exact: a
    // width of 101 gives 50.5.
    const float x = r.x, y = r.y, hw = float(r.width) / 2, hh = float(r.height) / 2;
    ApplyAnchor(r.anchor);
    // For centre (100, 50) and size 80 by 40 the pieces go to (60, 70), (140, 70), (140, 30) and
    // (60, 30).
    const std::pair<plat::Ref<plat::UISprite>*, plat::Vec3> corners[] = {
        {&rect0, {x - hw, y + hh, 0}}, {&rect1, {x + hw, y + hh, 0}}, {&rect2, {x + hw, y - hh, 0}}, {&rect3, {x - hw, y - hh, 0}}};
    for (const auto& [piece, pos] : corners)
        if (plat::UISprite* s = piece->Get()) {
            s->SetAlpha(r.anniuAlpha);
            s->gameObject()->SetLocalPosition(pos);
        }
    if (plat::UISprite* all = allRect.Get()) all->SetAlpha(r.allAlpha);
    if (plat::UISprite* frame = imgMiaoBian.Get()) {
        frame->gameObject()->SetLocalPosition({x, y, 0});
        frame->SetDimensions(r.width, r.height);
    }
    if (plat::UILabel* l = txtDesc.Get()) l->SetText(r.desc);
    plat::GameObject* di = groupDi.Get();
    if (r.fangxiang != 0) {
        if (plat::UISprite* frame = imgMiaoBian.Get()) frame->gameObject()->SetActive(true);
        // The hint follows the hole in height alone: a hole at y 50 puts it at (0, 300).
        if (di) di->SetLocalPosition({0, y + 250, 0});
    } else {
        if (plat::UISprite* frame = imgMiaoBian.Get()) frame->gameObject()->SetActive(false);
        if (plat::UISprite* all = allRect.Get()) all->gameObject()->SetActive(true);
        for (const auto& [piece, pos] : corners)
            if (plat::UISprite* s = piece->Get()) s->gameObject()->SetActive(false);
    }
    plat::GameObject* pointer = groupAnim.Get();
    // The previous effect goes first, so calling ShowView again does not stack a second pointer on
    // the old one.
    if (plat::GameObject* old = anim.Get())
        if (plat::Runtime* rt = old->runtime()) rt->Destroy(old);
    anim = nullptr;
    if (!r.anim.empty() && pointer)
        anim = FeiJiDragonEffect::Create("FeiJi/Effect/xinshouyindao/" + r.anim, pointer, {0, 0, 0}, 0)->eftView.view();
    if (!pointer) return;
    // Sides 1 to 4 put the pointer at the middle of one edge of the hole and turn the same art to
    // suit. Another non-zero value leaves the pointer where it was.
    switch (r.fangxiang) {
    case 0:
        // No hole to point at: this replaces the row-based hint position with y 40, and the
        // pointer goes to 40 - 250 = -210. The fallback of 40 gives the same place when there is
        // no hint group.
        if (di) di->SetLocalPosition({0, 40, 0});
        pointer->SetLocalPosition({0, (di ? di->localPosition().y : 40) - 250, 0});
        pointer->SetLocalEulerAngles({0, 0, 0});
        break;
    case 1:
        pointer->SetLocalPosition({x - hw, y, 0});
        pointer->SetLocalEulerAngles({0, 0, 0});
        break;
    case 2:
        pointer->SetLocalPosition({x, y + hh, 0});
        pointer->SetLocalEulerAngles({0, 0, -90});
        break;
    case 3:
        pointer->SetLocalPosition({x + hw, y, 0});
        pointer->SetLocalEulerAngles({0, 0, 180});
        break;
    case 4:
        pointer->SetLocalPosition({x, y - hh, 0});
        pointer->SetLocalEulerAngles({0, 0, 90});
        break;
    default: break;
    }
}

void FeiJiGuidePanel::OnDestroyed() {
    if (plat::GameObject* a = anim.Get())
        if (plat::Runtime* rt = a->runtime()) rt->Destroy(a);
    BasePanel::OnDestroyed();
}
