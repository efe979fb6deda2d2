/*
 * Turns a task type into a main-menu page change raised as an event, a panel opened through
 * UIManager, or a page change followed by a second step. Jump is one chain of tests in which no
 * type appears twice, so a new type must be taken out of its old branch or the earlier one wins.
 * The helpers do nothing while the event center or UIManager does not exist.
 */
#include "ui/panels/JumpTool.h"

#include <initializer_list>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "ui/panels/UIManager.h"

namespace {

bool In(int type, std::initializer_list<int> types) {
    for (int t : types)
        if (t == type) return true;
    return false;
}

// Both ends count: Between(type, 6, 9) accepts 6, 7, 8 and 9.
bool Between(int type, int low, int high) { return type >= low && type <= high; }

void Raise(int id, int value) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, EventParam(value));
}

void Page(int page) { Raise(GameEventTypeDefine::ChangeMainMenu, page); }

void Open(PANEL_ID id) {
    if (UIManager::instance) UIManager::instance->Create(id);
}

} // namespace

void JumpTool::Jump(int type) {
    if (Between(type, 6, 9) || Between(type, 24, 27) || Between(type, 29, 32)) {
        Page(4);
    } else if (In(type, {16, 17, 37, 38, 44, 48}) || Between(type, 55, 58)) {
        Page(2);
    } else if (In(type, {28, 41})) {
        Page(3);
    } else if (In(type, {42, 43})) {
        Page(5);
    } else if (type == 14) {
        // The page is switched before the panel is opened, so the panel is created after the page
        // event has been raised.
        Page(3);
        Open(PANEL_ID::TianFuPanel);
    } else if (type == 34) {
        Page(2);
        // This 2 is the value the LianZhiPanelJump event carries, separate from the page number
        // above.
        Raise(GameEventTypeDefine::LianZhiPanelJump, 2);
    } else if (In(type, {18, 19, 36})) {
        Open(PANEL_ID::WuJinPanel);
    } else if (type == 20) {
        Open(PANEL_ID::ZhaoMuPanel);
    } else if (In(type, {33, 53, 61, 63, 65, 66})) {
        Open(PANEL_ID::PVPPanel);
    } else if (type == 39) {
        Open(PANEL_ID::EverydayFuBenPanel);
    } else if (type == 40) {
        Open(PANEL_ID::HERO_TIQUJIBAN_Panel);
    } else if (In(type, {46, 54})) {
        Open(PANEL_ID::BossBattlePanel);
    } else if (type == 47) {
        Open(PANEL_ID::ShopPanel);
    } else if (type == 49) {
        Open(PANEL_ID::LaXiangFuBenPanel);
    } else if (type == 50) {
        Open(PANEL_ID::LaXiangGuanPanel);
    } else if (type == 51) {
        Open(PANEL_ID::TanSuoPanel);
    } else if (type == 52) {
        Open(PANEL_ID::SpecialFuBenPanel);
    } else if (In(type, {60, 70, 71})) {
        Open(PANEL_ID::YuanZhengPanel);
    } else if (In(type, {62, 67, 68})) {
        Open(PANEL_ID::XueZhanJJCPanel);
    }
}
