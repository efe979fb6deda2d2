/*
 * Formats bonuses, unpacks picker choices, sends station requests and opens the hero picker for
 * the panel and the overview cells alike.
 */
#include "squad/station/ZuDuiStation.h"

#include <cstdio>
#include <memory>

#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroVo.h"
#include "squad/model/ZuDuiMapPacket.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/panels/UIManager.h"

std::string ZuDuiStation::Percent(double value) {
    // Fifteen significant digits hide binary rounding tails: 0.1 + 0.2 prints as 0.3.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return "+" + std::string(buf) + "%";
}

const HeroVo* ZuDuiStation::Picked(const std::any& obj) {
    // any_cast matches the exact type only, so the raw and the shared pointer each need their own
    // test.
    if (const auto* p = std::any_cast<HeroVo*>(&obj)) return *p;
    if (const auto* p = std::any_cast<std::shared_ptr<HeroVo>>(&obj)) return p->get();
    return nullptr;
}

void ZuDuiStation::Send(int operate, int32_t mapId, int32_t heroId) {
    ZuDuiMapPacket pkt;
    pkt.operate = operate;
    pkt.mapId = mapId;
    pkt.heroId = heroId;
    ScreenKit::Send(pkt);
}

void ZuDuiStation::OpenPicker() {
    ScreenKit::Open(PANEL_ID::NormalSelectHeroPanel);
    if (DataPool::instance && DataPool::instance->uiData) DataPool::instance->uiData->nowSelectNormalHeroPanel = int(PANEL_ID::ZuDuiRenMingPanel);
}
