/*
 * Shows one of two squad logs, chosen by tab, and rebuilds the rows on a tab change and on each
 * RESPONSE_GROUP_INFO. A refresh keeps the scroll position, while a tab change starts afresh.
 */
#include "squad/panels/ZuDuiInfoPanel.h"

#include <any>

#include "core/Opcodes.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/panels/ZuDuiInfoBar.h"
#include "platform/widgets/UIPanel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectGroup.h"

void ZuDuiInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("selectGroup", selectGroup);
}

void ZuDuiInfoPanel::Start() {
    BasePanel::Start();
    if (SelectGroup* tabs = selectGroup.Get()) {
        plat::Ref<ZuDuiInfoPanel> self(this);
        tabs->callBack = CallBackFunctionWithInt::Keyed(this, 1, [self](int index) {
            if (ZuDuiInfoPanel* p = self.Get()) p->ChangeTab(index);
        });
        tabs->SetIndex(0);
    }
    listeners_.Add(Opcodes::RESPONSE_GROUP_INFO, RefCallback(this, &ZuDuiInfoPanel::Show));
    Show(EventParam());
}

void ZuDuiInfoPanel::Show(const EventParam&) {
    const ZuDuiModel* m = ZuDuiModel::Current();
    EndlessScrollView* list = scroller.Get();
    if (!m || !list) return;
    // Tab 0 is the log of joining and leaving; any other index shows the damage log.
    const std::vector<std::string>& log = nowType == 0 ? m->junTuanInfoVo.inoutLog : m->junTuanInfoVo.damageLog;
    const plat::Vec2 offset = list->panel.Get() ? list->panel.Get()->clipOffset() : plat::Vec2{};
    list->Remove();
    // Walked from the back, since the newest line is stored last. Format serves as a filter here,
    // so an unreadable line gets no empty row.
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if (ZuDuiInfoBar::Format(*it)) list->AddChild(ZuDuiInfoBar::kTemplate, std::any(*it));
    list->Init();
    if (!ifScroll && !log.empty()) list->MoveToOffset(offset);
}

void ZuDuiInfoPanel::ChangeTab(int index) {
    nowType = index;
    // True only during this Show, which then skips restoring the other tab's offset.
    ifScroll = true;
    Show(EventParam());
    ifScroll = false;
}
