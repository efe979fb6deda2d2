#pragma once
#include <functional>
#include <memory>

#include "ui/panels/PANEL_ID.h"

class HeroVo;

// What the hero screen (-99) is opened with, as HeroPanel::Create takes it: the hero, and
// buzhenPos -1 for no paging or the slot it holds in line-up buzhenIndex; ifBuzhen when opened
// from a line-up screen. endCall, when given, runs once as the screen closes.
struct HeroPanelArgs {
    static constexpr PANEL_ID panel = PANEL_ID::HeroPanel;
    std::shared_ptr<HeroVo> hero{};
    int buzhenPos = -1;
    bool ifBuzhen = false;
    int buzhenIndex = 0;
    std::function<void()> endCall{};
};
