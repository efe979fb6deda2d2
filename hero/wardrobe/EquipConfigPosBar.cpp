/*
 * Shows the name of one body position in the slot picker, passes its local y to the stored
 * callback on a tap, and lights its mark when the picker selects that position.
 */
#include "hero/wardrobe/EquipConfigPosBar.h"

#include "platform/runtime/FieldVisitor.h"

namespace {
std::string PosName(int pos) {
    static const char* names[] = {"头盔", "衣服", "护肩", "鞋子", "项链", "戒指", "主手", "副手"};
    if (pos == -1) return "全部";
    return pos >= 1 && pos <= 8 ? names[pos - 1] : "";
}
} // namespace

void EquipConfigPosBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("imgSelect", imgSelect);
    v.Field("txtPos", txtPos);
}

void EquipConfigPosBar::Create(const std::any& d) {
    EndlessScrollerBar::Create(d);
    if (const auto* s = std::any_cast<SelectDataCallBack>(&d)) data = *s;
    pos = data.pos_id;
    if (auto* l = txtPos.Get()) l->SetText(PosName(pos));
}

void EquipConfigPosBar::BtnClick(plat::GameObject*) {
    if (pos != 0 && data.callBack) data.callBack(EventParam(int(gameObject()->localPosition().y)));
}

void EquipConfigPosBar::SetSelect(int selected) {
    // A spacer has pos 0 and stays unlit even when selected is 0 too.
    if (auto* g = imgSelect.Get()) g->SetActive(pos != 0 && pos == selected);
}
