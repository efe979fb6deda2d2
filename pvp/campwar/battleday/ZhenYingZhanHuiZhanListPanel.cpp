/*
 * Keeps a list of fight records and a countdown line for the screens derived from it. A log
 * message calls the derived ShowView, which redraws through Fill with its own row template and
 * filter and may put the scroll position back with Restore. The countdown is worked out anew on
 * every Update from server time.
 */
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanListPanel.h"

#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Log.h"
#include "platform/templates/TemplateCache.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanPanel.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "startup/BundleResManager.h"
#include "ui/lists/SelfScrollView.h"
#include "core/DataPool.h"

void ZhenYingZhanHuiZhanListPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scrollView", scrollView);
    v.Field("txtCountDown", txtCountDown);
}

void ZhenYingZhanHuiZhanListPanel::Start() {
    BasePanel::Start();
    // Server time is in milliseconds, the clock takes seconds. Set here too, so a derived Start
    // already has a valid time before the first Update.
    nowDt.UpdateTime(DataPool::ServerNow() / 1000);
    listeners_.Add(ZhenYingModel::kPdLog, RefCallback<ZhenYingZhanHuiZhanListPanel>(this, &ZhenYingZhanHuiZhanListPanel::ShowView));
}

void ZhenYingZhanHuiZhanListPanel::OnDestroyed() {
    // The callback points at this panel, so it goes before the base class tears the panel down.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void ZhenYingZhanHuiZhanListPanel::Update() {
    BasePanel::Update();
    nowDt.UpdateTime(DataPool::ServerNow() / 1000);
    const std::string at = ZhenYingZhanHuiZhanPanel::CountDownText(nowDt.Hour(), nowDt._minute);
    // An empty text means no round is coming up, and the label is hidden.
    ScreenKit::Show(txtCountDown, !at.empty());
    if (!at.empty()) ScreenKit::Text(txtCountDown, "下轮战斗开始时间 " + at);
}

ZhenYingZhanHuiZhanListPanel::Place ZhenYingZhanHuiZhanListPanel::Fill(const char* barPath,
                                                                      const std::function<bool(const ZhenYingLogVo&)>& take) {
    SelfScrollView* list = scrollView.Get();
    if (!list) return {};
    // Read before Remove, which would otherwise lose the position.
    const Place was{list->startIndex, list->dragObjectPos};
    list->Remove();
    const plat::GameObject* row = BundleResManager::TemplateBuilder().Load(barPath);
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    if (!row) {
        plat::Log::Error(std::string("阵营战: row template not loaded, the list stays empty: ") + barPath);
        return was;
    }
    if (m)
        for (const auto& e : m->logList)
            if (e && take(*e)) list->AddChild(row, e, {0, 0, -1});
    return was;
}

void ZhenYingZhanHuiZhanListPanel::Restore(const Place& at) {
    SelfScrollView* list = scrollView.Get();
    // An empty list has no index to move to.
    if (!list || list->GetChildNum() == 0) return;
    list->MoveToIndex(at.index);
    list->DragObjectMove(at.drag);
}
