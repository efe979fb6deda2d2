/*
 * Chains result-screen fillers so that the one added last is asked first.
 */
#include "battle/replay/BattleResultHooks.h"

#include <utility>

void BattleResultHooks::AddFill(Fill fill) {
    // The captures are evaluated before the assignment, so other is the earlier filler, not this
    // lambda.
    fillPanel = [fill = std::move(fill), other = fillPanel.Current()](PANEL_ID id, plat::GameObject* panel, const std::string& call,
                                                                      const BattleResultArgs& args) {
        if (!fill(id, panel, call, args) && other) other(id, panel, call, args);
    };
}
