#pragma once
#include "ui/panels/PANEL_ID.h"

struct StaticEquipTaoZhuangVo;
struct StaticEquipVo;

// What the set pop-up (1909) is opened with, as TaoZhuangTipPanel::Create takes it: the piece
// whose set it shows, the set, and the pieces of it worn before and now. The pop-up closes at
// once when the step shows nothing.
struct TaoZhuangTipArgs {
    static constexpr PANEL_ID panel = PANEL_ID::TaoZhuangTipPanel;
    const StaticEquipVo* piece = nullptr;
    const StaticEquipTaoZhuangVo* set = nullptr;
    int lastJiHuo = 0;
    int nowJiHuo = 0;
};
