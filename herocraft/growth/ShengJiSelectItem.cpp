/*
 * Shows one entry of the item selection and gives its units back while the slot is pressed.
 * OnPress schedules the first PressStep on the TimeLine; each step returns one unit through
 * ShengJiSelection, redraws, raises ShengJiSelectItemDown and schedules the next while the press
 * lasts. The entry belongs to the selection, so the slot must drop its pointer once the last unit
 * is gone.
 */
#include "herocraft/growth/ShengJiSelectItem.h"

#include <algorithm>
#include <string>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/growth/ShengJiItemCell.h"
#include "herocraft/growth/ShengJiSelection.h"
#include "hub/bag/PackageVo.h"
#include "platform/widgets/UIEventListener.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticItemPool.h"

void ShengJiSelectItem::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("icon", icon);
    v.Field("txtNum", txtNum);
    v.Field("bg", bg);
}

void ShengJiSelectItem::Start() {
    // The handler holds a Ref and tests it on each press instead of relying on a raw this.
    plat::Ref<ShengJiSelectItem> self(this);
    plat::UIEventListener::Get(gameObject())->onPress = [self](plat::GameObject*, bool down) {
        if (ShengJiSelectItem* c = self.Get()) c->OnPress(down);
    };
}

void ShengJiSelectItem::CreateItem(PackageVo* entry, bool eft) {
    packageVo = entry;
    showEft = eft;
    Show();
}

void ShengJiSelectItem::Show() {
    if (!packageVo) {
        ScreenKit::Text(txtNum, "");
        ScreenKit::Kong(icon);
        ScreenKit::Show(bg, false);
        return;
    }
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticItemVo* row = t && t->staticItemPool ? t->staticItemPool->GetStaticDataVo(packageVo->recordId) : nullptr;
    // This is the number of units picked, not the count left in the bag; it is shown even when the
    // item has no static row.
    ScreenKit::Text(txtNum, std::to_string(packageVo->num));
    ScreenKit::PublicIcon(icon, row ? row->icon : std::string());
    ScreenKit::Show(bg, true);
}

void ShengJiSelectItem::OnPress(bool down) {
    if (!down) {
        // Release only stops further repeats. The step already scheduled still runs, so a short
        // tap gives back one unit.
        ifPress = false;
        return;
    }
    ifPress = true;
    pressSpeed = 0;
    if (packageVo)
        if (TimeLine* tl = TimeLine::GetInstance())
            tl->AddTimeEvent(TimeLineCall(this, &ShengJiSelectItem::PressStep), ShengJiItemCell::kFirstStep, {},
                             gameObject());
}

void ShengJiSelectItem::PressStep(const EventParam&) {
    TimeLine* tl = TimeLine::GetInstance();
    // Takes this step's own time event off before a new one with another delay may be added below.
    if (tl) tl->RemoveTimeEvent(TimeLineCall(this, &ShengJiSelectItem::PressStep));
    bool removed = false;
    const std::shared_ptr<PackageVo> entry = ShengJiSelection::ReturnOne(packageVo, &removed);
    // Null means the entry is no longer in the selection, which ends the repeat.
    if (!entry) return;
    // Cleared before Show, which then draws the empty slot; `entry` keeps the record alive for the
    // listeners until this method returns.
    if (removed) packageVo = nullptr;
    Show();
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShengJiSelectItemDown, entry.get());
    if (removed) return;
    // The delay shrinks by 0.05 s a step: 0.45 s after the first unit, then 0.40 s, down to the
    // 0.05 s floor from the ninth on.
    pressSpeed += 0.05f;
    if (ifPress && tl)
        tl->AddTimeEvent(TimeLineCall(this, &ShengJiSelectItem::PressStep), std::max(0.05f, 0.5f - pressSpeed), {},
                         gameObject());
}
