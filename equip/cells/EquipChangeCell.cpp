/*
 * Draws one piece of the choice grid and tells a tap, a hold and a scroll apart. Create stores the
 * piece and redraws through Show. A press in BtnPress notes the list's offset and schedules
 * OnPressed; the release only clears a flag. OnPressed then decides from that flag and the offset,
 * so a tap is reported when the 0.2 s run out, not at the release.
 */
#include "equip/cells/EquipChangeCell.h"

#include "core/TimeLine.h"
#include "equip/info/EquipInfoOnePanel.h"
#include "equip/info/EquipPanelUi.h"
#include "platform/bundle/Asset.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIPanel.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"
#include "ui/widgets/ScreenKit.h"

void EquipChangeCell::Fields(plat::FieldVisitor& v) {
    v.Field("skillIcon", skillIcon);
    v.Field("txtName", txtName);
    v.Field("txtRare", txtRare);
    v.Field("txtLevel", txtLevel);
    v.Field("bg", bg);
    v.Field("imgZhuanSheng", imgZhuanSheng);
}

void EquipChangeCell::Start() {
    plat::Ref<EquipChangeCell> self(this);
    plat::UIEventListener::Get(gameObject())->onPress = [self](plat::GameObject* go, bool down) {
        if (EquipChangeCell* c = self.Get()) c->BtnPress(go, down);
    };
}

void EquipChangeCell::Create(std::shared_ptr<EquipVo> vo, CallBackFunctionWithObject f, EndlessScrollView* list) {
    equipVo = std::move(vo);
    func = std::move(f);
    scroller = plat::Ref<EndlessScrollView>(list);
    Show();
}

void EquipChangeCell::Show() {
    // A null piece and a template id without a table row are drawn alike, as an empty cell.
    const StaticEquipVo* row = equipVo ? EquipPanelUi::Row(equipVo->equipTemlateId) : nullptr;
    if (!row) {
        if (auto* z = imgZhuanSheng.Get()) z->gameObject()->SetActive(false);
        if (auto* b = bg.Get()) b->gameObject()->SetActive(false);
        if (auto* t = skillIcon.Get()) t->SetTexture("kong");
        if (auto* l = txtName.Get()) l->SetText("");
        if (auto* l = txtLevel.Get()) l->SetText("");
        // Hidden here rather than blanked, so the filled branch has to activate it again, as it
        // does the frame.
        if (auto* l = txtRare.Get()) l->gameObject()->SetActive(false);
        return;
    }
    if (auto* t = skillIcon.Get()) {
        auto asset = ResourceManager::GetEquipIcon(row->icon);
        // Without a loaded asset the icon name from the table row is used directly.
        t->SetTexture(asset ? asset->name : row->icon);
    }
    if (auto* l = txtName.Get()) l->SetText(row->name);
    if (auto* l = txtRare.Get()) {
        l->gameObject()->SetActive(true);
        l->SetText("R." + std::to_string(row->zhuangdeng));
    }
    if (auto* l = txtLevel.Get()) l->SetText("+" + std::to_string(equipVo->strengLevel));
    if (auto* b = bg.Get()) {
        b->gameObject()->SetActive(true);
        b->SetSpriteName(AITool::GetEquipColorBg(*row));
        b->MakePixelPerfect();
    }
    if (auto* z = imgZhuanSheng.Get()) {
        // Tier 0 hides the mark; tier 3 shows "PicRes/ZhuanSheng/ZSD3".
        z->gameObject()->SetActive(row->zhuanshen != 0);
        if (row->zhuanshen != 0) z->SetTexture("PicRes/ZhuanSheng/ZSD" + std::to_string(row->zhuanshen));
    }
}

plat::Vec2 EquipChangeCell::Offset() const {
    // Without a list or its panel the offset is zero at both readings, so the press counts as not
    // scrolled.
    EndlessScrollView* list = scroller.Get();
    return list && list->panel.Get() ? list->panel.Get()->clipOffset() : plat::Vec2{};
}

void EquipChangeCell::BtnPress(plat::GameObject*, bool down) {
    if (!equipVo) return;
    if (!down) {
        pressing = false;
        return;
    }
    lastY = Offset();
    pressing = true;
    if (TimeLine* tl = TimeLine::GetInstance()) {
        TimeLineCall call(this, &EquipChangeCell::OnPressed);
        // Dropping the pending call first makes a second press within 0.2 s restart the wait
        // instead of adding another decision.
        tl->RemoveTimeEvent(call);
        tl->AddTimeEvent(call, kHoldTime, {}, gameObject());
    }
}

void EquipChangeCell::OnPressed(const EventParam&) {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &EquipChangeCell::OnPressed));
    // Create may have emptied the cell while the call was pending.
    if (!equipVo) return;
    const plat::Vec2 now = Offset();
    // The comparison is exact, so a shift on either axis cancels both the tap and the hold.
    if (now.x != lastY.x || now.y != lastY.y) return; // the player was scrolling
    // Still down after the wait means a hold; already released means a tap.
    if (pressing) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::EquipInfoOnePanel);
        if (auto* p = go ? go->GetComponent<EquipInfoOnePanel>() : nullptr) p->Create(std::nullopt, equipVo, false);
    } else {
        func(EventParam(equipVo));
    }
}
