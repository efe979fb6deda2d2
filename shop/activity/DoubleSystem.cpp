/*
 * Maps a double-reward type to its title and destination, and answers whether its window is open
 * by asking the player's model in the data pool. The model is looked up on each call and stays
 * owned by the pool.
 */
#include "shop/activity/DoubleSystem.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "shop/activity/ActiveXueJingModel.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {
struct Row {
    const char* title;
    PANEL_ID panel;
};
// The index is the feature type, so the row order is fixed. Row 6 has no panel because Go handles
// that type before it reads the table.
const Row kRows[9] = {
    {"【每日副本】", PANEL_ID::EverydayFuBenPanel}, {"【恶魔巢穴】", PANEL_ID::SpecialFuBenPanel},
    {"【无尽炼狱】", PANEL_ID::WuJinPanel},         {"【蜡像馆】", PANEL_ID::LaXiangGuanPanel},
    {"【竞技场】", PANEL_ID::PVPPanel},             {"【血战竞技场】", PANEL_ID::XueZhanJJCPanel},
    {"【主线战斗】", PANEL_ID::NONE},               {"【探索】", PANEL_ID::TanSuoPanel},
    {"【不朽丰碑】", PANEL_ID::BossBattlePanel},
};
} // namespace

const ActiveXueJingModel* DoubleSystem::Model() {
    const DataPool* pool = DataPool::instance;
    return pool ? pool->activeXueJingModel.get() : nullptr;
}

bool DoubleSystem::IsOpen(int type) {
    const ActiveXueJingModel* m = Model();
    return m && m->DoubleSystem(type);
}

const char* DoubleSystem::Title(int type) { return type >= 0 && type <= 8 ? kRows[type].title : ""; }

bool DoubleSystem::Go(int type) {
    if (type < 0 || type > 8) return false;
    // True means the type was valid, not that a screen changed: it is returned even when there is
    // no event centre.
    if (type == 6) {
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMainPanel, 1);
        return true;
    }
    ScreenKit::Open(kRows[type].panel);
    return true;
}
