/*
 * Drives one tile marker: its coordinate label, the swap between its two looks, its tint and the
 * visibility of its inner part.
 */
#include "home/stage/JiaYuanZhuangBanObj.h"

#include <string>

#include "platform/runtime/FieldVisitor.h"

void JiaYuanZhuangBanObj::Fields(plat::FieldVisitor& v) {
    v.Field("text", text);
    v.Field("select", select);
    v.Field("noSelect", noSelect);
    v.Field("objSel", objSel);
}

void JiaYuanZhuangBanObj::Create(int x, int y) {
    if (plat::UILabel* l = text.Get()) l->SetText(std::to_string(x) + "," + std::to_string(y));
    Select(false);
}

void JiaYuanZhuangBanObj::Select(bool bl) {
    if (plat::Widget* w = select.Get()) w->gameObject()->SetActive(bl);
    if (plat::Widget* w = noSelect.Get()) w->gameObject()->SetActive(!bl);
}

void JiaYuanZhuangBanObj::ChangeColor(const plat::Color& color) {
    // Both looks are tinted, so the colour survives a later Select.
    for (plat::Widget* w : {select.Get(), noSelect.Get()})
        if (w) w->SetColor(color);
}

void JiaYuanZhuangBanObj::SetEnable(bool on) {
    // The flag is kept even without objSel, so Enable still answers with the last value set.
    _enable = on;
    if (plat::GameObject* g = objSel.Get()) g->SetActive(on);
}
