/*
 * Slides one comment leftwards from where its view placed it, once Create has armed it, then
 * destroys its object and hands its lane number back through the callback.
 */
#include "pvp/campwar/danmu/ZhenYingZhanDanMuCell.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"

void ZhenYingZhanDanMuCell::Fields(plat::FieldVisitor& v) { v.Field("txtDesc", txtDesc); }

void ZhenYingZhanDanMuCell::Create(const std::string& str, float baseSpeed, int width, int lane, CallBackFunctionWithInt leave) {
    line = lane;
    cb = std::move(leave);
    speed = baseSpeed + plat::Random::Shared().Range(-0.2f, 0.2f);
    screenWidth = width;
    if (plat::UILabel* label = txtDesc.Get()) label->SetText(str);
    ifUpdate = true;
}

void ZhenYingZhanDanMuCell::Update() {
    if (!ifUpdate) return;
    plat::GameObject* go = gameObject();
    plat::Vec3 at = go->localPosition();
    at.x -= speed;
    go->SetLocalPosition(at);
    const float width = txtDesc ? txtDesc->printedSize().x : 0.f;
    // The text's own width counts too: with a view 600 wide and a text 100 wide, the cell goes
    // once x is below -700.
    if (at.x + width >= -float(screenWidth)) return;
    ifUpdate = false;
    if (plat::Runtime* rt = plat::Runtime::Current()) rt->Destroy(go);
    const CallBackFunctionWithInt leave = cb;
    leave(line);
}
