/*
 * Shows one bag entry and turns a press on it into picks in the shared ShengJiSelection. OnPress
 * schedules PressStep on the TimeLine, and each successful step redraws the cell, announces the
 * pick on the event bus and schedules the next while the press lasts.
 */
#include "herocraft/growth/ShengJiItemCell.h"

#include <algorithm>
#include <string>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/growth/ShengJiSelection.h"
#include "hub/bag/PackageVo.h"
#include "platform/widgets/UIEventListener.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticItemPool.h"

void ShengJiItemCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("container", container);
    v.Field("icon", icon);
    v.Field("bgSelect", bgSelect);
    v.Field("txtNum", txtNum);
    v.Field("imgBg", imgBg);
}

void ShengJiItemCell::Start() {
    plat::Ref<ShengJiItemCell> self(this);
    plat::UIEventListener::Get(gameObject())->onPress = [self](plat::GameObject*, bool down) {
        if (ShengJiItemCell* c = self.Get()) c->OnPress(down);
    };
}

void ShengJiItemCell::OnDestroyed() {
    // A step may still be pending, and it would otherwise run on a destroyed cell.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &ShengJiItemCell::PressStep));
}

void ShengJiItemCell::Create(std::shared_ptr<PackageVo> entry) {
    packageVo = std::move(entry);
    Show();
}

void ShengJiItemCell::Show(const EventParam&) {
    if (!packageVo) {
        ScreenKit::Show(bgSelect, false);
        ScreenKit::Show(container, false);
        return;
    }
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticItemVo* row = t && t->staticItemPool ? t->staticItemPool->GetStaticDataVo(packageVo->recordId) : nullptr;
    ScreenKit::PublicIcon(icon, row ? row->icon : std::string());
    ScreenKit::Text(txtNum, std::to_string(ShengJiSelection::Available(*packageVo)));
    if (row) ScreenKit::ColorFrame(imgBg, row->color);
    ScreenKit::Show(bgSelect, ShengJiSelection::HasItemOf(packageVo->index));
    ScreenKit::Show(container, true);
}

void ShengJiItemCell::OnPress(bool down) {
    if (!down) {
        // Release only clears the flag and leaves the scheduled step in place, so a tap shorter
        // than 0.2 s still picks one unit.
        ifPress = false;
        return;
    }
    if (ifPress) return;
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &ShengJiItemCell::PressStep), kFirstStep, {}, gameObject());
    ifPress = true;
    pressSpeed = 0;
}

void ShengJiItemCell::PressStep(const EventParam&) {
    TimeLine* tl = TimeLine::GetInstance();
    // The event that just fired is removed first, so the cell does not stay registered when the
    // pick fails or the press has ended.
    if (tl) tl->RemoveTimeEvent(TimeLineCall(this, &ShengJiItemCell::PressStep));
    // With no unit left (or no slot for another kind) a pick does nothing and the hold ends.
    if (!packageVo || !ShengJiSelection::PickOne(*packageVo)) return;
    Show();
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShengJiSelectItemDown, EventParam{});
    // The ninth pick in one hold brings this to 0.45, where the delay reaches its floor of 0.05 s;
    // the next press starts again from 0.
    pressSpeed += 0.05f;
    if (ifPress && tl)
        tl->AddTimeEvent(TimeLineCall(this, &ShengJiItemCell::PressStep), std::max(0.05f, 0.5f - pressSpeed), {},
                         gameObject());
}
