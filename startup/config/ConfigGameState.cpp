/*
 * Keeps one shared set of hooks, created on first use; each query calls its hook, or gives the
 * default while none is installed.
 */
#include "startup/config/ConfigGameState.h"

ConfigGameState& ConfigGameState::Get() {
    static ConfigGameState state;
    return state;
}

bool ConfigGameState::If18() { return Get().if18 ? Get().if18() : true; }
int ConfigGameState::ZhuanShen() { return Get().zhuanshen ? Get().zhuanshen() : 0; }
bool ConfigGameState::OwnsChengHao(int titleId) { return Get().ownsChengHao ? Get().ownsChengHao(titleId) : false; }
