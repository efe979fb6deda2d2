#include "squad/panels/ZuDuiJoinLink.h"

#include "platform/widgets/TextMeasurer.h"
#include "ui/panels/UIManager.h"
#include "squad/model/ZuDuiCoolDown.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/model/ZuDuiPacket.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/ScreenKit.h"
#include "core/DataPool.h"

void ZuDuiJoinLink::RequestIn(int32_t squadId, const std::string& squadName) {
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (!m) return;
    // The leave wait is told first: a player who left a squad today and joined another learns
    // when the link will work, not that a squad is held.
    const int64_t now = DataPool::ServerNow();
    if (!ZuDuiCoolDown::Allowed(m->outGroupTime, now)) return ScreenKit::Tip(ZuDuiCoolDown::Tip(m->outGroupTime, now, ZuDuiCoolDown::kJoin));
    if (m->InSquad()) return ScreenKit::Tip("你已经加入其他小队");
    if (m->requestGroupIds.size() > 2) return ScreenKit::Tip("申请列表已满");
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    // Keyed by the squad: the link outlives no panel, the answer needs none.
    const auto ok = CallBackFunctionWithObject::Keyed(nullptr, std::uintptr_t(squadId) + 1,
                                                      [squadId](const EventParam&) { ZuDuiPacket::Send(ZuDuiPacket::REQUEST_IN, squadId); });
    const std::string ask = squadName.empty() ? std::string("是否申请加入该小队？")
                                              : "同时只能申请3支小队，当前已申请" + std::to_string(m->requestGroupIds.size()) +
                                                    "支，是否继续申请" + plat::TextMeasurer::EscapeMarkup(squadName) + "小队";
    ui->CreateConfirmPanel(ask, ok, {}, {}, {}, "提示", "确认", "取消");
}
