#include "ui/panels/GuideTipPanel.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "platform/runtime/GameObject.h"
#include "ui/panels/OpenSystemModel.h"

std::function<bool(const GuideTipPanel&)> GuideTipPanel::checkRule;

void GuideTipPanel::Fields(plat::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("active", active);
}

bool GuideTipPanel::CheckActive() {
    SetShown(checkRule ? checkRule(*this) : false);
    return active;
}

void GuideTipPanel::SetShown(bool shown) {
    active = shown;
    if (gameObject()) gameObject()->SetActive(shown);
}

void GuideTipPanel::ClickTip() {
    if (!active) return;
    if (DataPool* pool = DataPool::instance; pool && pool->openSystemModel) {
        OpenSystemModel& m = *pool->openSystemModel;
        if (std::find(m.openBtns.begin(), m.openBtns.end(), id) == m.openBtns.end()) m.openBtns.push_back(id);
        if (std::find(m.openBtnsTemp.begin(), m.openBtnsTemp.end(), id) == m.openBtnsTemp.end())
            m.openBtnsTemp.push_back(id);
    }
    SetShown(false);
    if (EventCenter::instance) EventCenter::instance->CallEvent(OpenSystemModel::kPd, id);
}
