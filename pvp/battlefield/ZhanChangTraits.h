/*
 * Describes each battlefield as a struct of types, constants and static accessors, which the
 * shared screen templates take as their parameter T. A template names T::kBuff or calls
 * T::GetModel() and so gets the right panel or run model at compile time, with no object to pass
 * around. The structs hold no run state: the accessors reach into the global DataPool and
 * StaticDataPool on each call and return null when the part asked for does not exist. A name used
 * by a shared template has to exist in both structs, because its body is compiled against each.
 */
#pragma once
#include <initializer_list>
#include <map>
#include <memory>

#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "pvp/battlefield/model/KuangYeZhanChangModel.h"
#include "pvp/battlefield/model/ZhanChangModel.h"
#include "pvp/battlefield/model/ZhanChangPackets.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/PANEL_ID.h"

// The accessors only return pointers to these pools, so a declaration is enough here. Code that
// looks up rows includes the pool's own header, as the buff panel does.
class StaticHeroPool;
class StaticZhanChangBuffPool;

// What tells the battlefield from its event copy: its message, requests, tables, panels, battle
// type and editor events. The shared screens are written once over these.
struct ZhanChangTraits {
    using Model = ZhanChangModel;
    using HeroVo = ZhanChangHeroVo;
    using BuffVo = ZhanChangBuffVo;
    using BuZhenPacket = ZhanChangBuZhenPacket;
    using Packet = ZhanChangPacket;
    // For differences that have no constant of their own: the buff panel picks the path of its
    // list row by this flag.
    static constexpr bool kEventCopy = false;
    static constexpr int kPd = Model::kPd;
    // Compared with the battleType of queued records to find the hub they belong to. It must
    // differ from the event copy's 21 and from 0, which that check uses for an empty entry.
    static constexpr int kBattleType = 20;
    // The weekend events are the ones without ZhanChang in their names; the ZhanChangBuZhen events
    // belong to the event copy. Swapping them would bring one battlefield's clicks and moves to
    // the other's listeners.
    static constexpr int kEvtClick = GameEventTypeDefine::BuZhenClick;
    static constexpr int kEvtShangZhen = GameEventTypeDefine::BuZhenShangZhen;
    static constexpr int kEvtMove = GameEventTypeDefine::BuZhenMove;
    static constexpr PANEL_ID kEntry = PANEL_ID::ZhanChangPanel;
    // While this panel is not open, queued records of kBattleType are dropped when a battle result
    // arrives.
    static constexpr PANEL_ID kHub = PANEL_ID::ZhanChangBattlePanel;
    static constexpr PANEL_ID kNext = PANEL_ID::ZhanChangNextBattlePanel;
    // Repeats kNext, so shared code can name kNext4 for either battlefield.
    static constexpr PANEL_ID kNext4 = PANEL_ID::ZhanChangNextBattlePanel; // the event copy's fourth win
    static constexpr PANEL_ID kResult = PANEL_ID::ZhanChangBattleResultPanel;
    // NONE means there is no second result screen here, so it must not be opened like the other
    // ids.
    static constexpr PANEL_ID kResult2 = PANEL_ID::NONE;
    static constexpr PANEL_ID kLeave = PANEL_ID::ZhanChangBattleLeavePanel;
    static constexpr PANEL_ID kStart = PANEL_ID::ZhanChangBattleStartPanel;
    static constexpr PANEL_ID kChaKan = PANEL_ID::ZhanChangChaKanPanel;
    static constexpr PANEL_ID kPreview = PANEL_ID::ZhanChangPreviewPanel;
    static constexpr PANEL_ID kDingWei = PANEL_ID::ZhanChangDingWeiDescPanel;
    static constexpr PANEL_ID kChuShi = PANEL_ID::ZhanChangChuShiPanel;
    static constexpr PANEL_ID kZhaoMu = PANEL_ID::ZhanChangZhaoMuPanel;
    static constexpr PANEL_ID kJueXing = PANEL_ID::ZhanChangJueXingPanel;
    // Also a template argument in the base class of the buff result popup, so it has to stay a
    // compile-time constant.
    static constexpr PANEL_ID kBuff = PANEL_ID::ZhanChangBuffPanel;
    static constexpr PANEL_ID kZhaoMuResult = PANEL_ID::ZhanChangZhaoMuResultPanel;
    static constexpr PANEL_ID kJueXingResult = PANEL_ID::ZhanChangJueXingResultPanel;
    static constexpr PANEL_ID kBuffResult = PANEL_ID::ZhanChangBuffResultPanel;
    static constexpr const char* kHeroBar = "UI/ZhanChangPanel/ZhanChangBattlePanel/ZhanChangBuZhenHeroBar";
    static constexpr const char* kBuffBarLeft = "UI/ZhanChangPanel/ZhanChangBattlePanel/ZhanChangBattleBuffBarLeft";
    static constexpr const char* kBuffBarRight = "UI/ZhanChangPanel/ZhanChangBattlePanel/ZhanChangBattleBuffBarRight";
    static constexpr const char* kPreviewHeroIcon = "UI/ZhanChangPanel/ZhanChangPreviewPanel/ZhanChangPreviewHeroIcon";
    static constexpr const char* kPreviewBuffBar = "UI/ZhanChangPanel/ZhanChangPreviewPanel/ZhanChangPreviewBuffBar";
    static constexpr const char* kPreviewBuffBar1 = "UI/ZhanChangPanel/ZhanChangPreviewPanel/ZhanChangPreviewBuffBar1";
    // Closed by the midnight refresh, in this order.
    static constexpr std::initializer_list<int> kMidnight = {384, 383, 382, 385, 387, 381, 380, 378, 389,
                                                             379, 377, 376, 390, 374, 372, 373, 375};

    // The pointer is borrowed from the pool and may be null, so test it on each use and do not
    // store it.
    static Model* GetModel() { return DataPool::instance ? DataPool::instance->zhanChangModel.get() : nullptr; }
    // Gives the map inside uiData and not a copy, so a change made through the pointer is seen by
    // other readers of uiData.
    static std::map<int, std::shared_ptr<HeroVo>>* Slots() {
        DataPool* p = DataPool::instance;
        return p && p->uiData ? &p->uiData->zhanChangBuZhenData : nullptr;
    }
    // Both battlefields return the same table type from different members, so shared code can look
    // heroes up in one way.
    static const StaticHeroPool* HeroPool() {
        return StaticDataPool::instance ? StaticDataPool::instance->staticZhanChangHeroPool.get() : nullptr;
    }
    // The buff card looks up its row here by id; on null it shows an empty place.
    static const StaticZhanChangBuffPool* BuffPool() {
        return StaticDataPool::instance ? StaticDataPool::instance->staticZhanChangBuffPool.get() : nullptr;
    }
};

// The event copy's side of the same set of names. When a shared screen needs a new constant, add
// it to both structs, or the template stops compiling for one of them.
struct KuangYeZhanChangTraits {
    using Model = KuangYeZhanChangModel;
    using HeroVo = KuangYeZhanChangHeroVo;
    using BuffVo = KuangYeZhanChangBuffVo;
    using BuZhenPacket = KuangYeZhanChangBuZhenPacket;
    using Packet = KuangYeZhanChangPacket;
    static constexpr bool kEventCopy = true;
    static constexpr int kPd = Model::kPd;
    // 21 against the weekend's 20, so records in the one battleModels queue can be matched to
    // their own hub.
    static constexpr int kBattleType = 21;
    static constexpr int kEvtClick = GameEventTypeDefine::ZhanChangBuZhenClick;
    static constexpr int kEvtShangZhen = GameEventTypeDefine::ZhanChangBuZhenShangZhen;
    static constexpr int kEvtMove = GameEventTypeDefine::ZhanChangBuZhenMove;
    static constexpr PANEL_ID kEntry = PANEL_ID::KuangYeZhanChangPanel;
    static constexpr PANEL_ID kHub = PANEL_ID::KuangYeZhanChangBattlePanel;
    static constexpr PANEL_ID kNext = PANEL_ID::KuangYeZhanChangNextBattlePanel;
    // A panel id of its own, where the weekend struct repeats kNext.
    static constexpr PANEL_ID kNext4 = PANEL_ID::KuangYeZhanChangNextBattlePanel1;
    static constexpr PANEL_ID kResult = PANEL_ID::KuangYeZhanChangBattleResultPanel;
    // A real panel here but NONE in the weekend struct, so shared code has to allow for both.
    static constexpr PANEL_ID kResult2 = PANEL_ID::KuangYeZhanChangBattleResultPanel2;
    static constexpr PANEL_ID kLeave = PANEL_ID::KuangYeZhanChangBattleLeavePanel;
    static constexpr PANEL_ID kStart = PANEL_ID::KuangYeZhanChangBattleStartPanel;
    static constexpr PANEL_ID kChaKan = PANEL_ID::KuangYeZhanChangChaKanPanel;
    static constexpr PANEL_ID kPreview = PANEL_ID::KuangYeZhanChangPreviewPanel;
    static constexpr PANEL_ID kDingWei = PANEL_ID::KuangYeZhanChangDingWeiDescPanel;
    static constexpr PANEL_ID kChuShi = PANEL_ID::KuangYeZhanChangChuShiPanel;
    static constexpr PANEL_ID kZhaoMu = PANEL_ID::KuangYeZhanChangZhaoMuPanel;
    static constexpr PANEL_ID kJueXing = PANEL_ID::KuangYeZhanChangJueXingPanel;
    static constexpr PANEL_ID kBuff = PANEL_ID::KuangYeZhanChangBuffPanel;
    static constexpr PANEL_ID kZhaoMuResult = PANEL_ID::KuangYeZhanChangZhaoMuResultPanel;
    static constexpr PANEL_ID kJueXingResult = PANEL_ID::KuangYeZhanChangJueXingResultPanel;
    static constexpr PANEL_ID kBuffResult = PANEL_ID::KuangYeZhanChangBuffResultPanel;
    static constexpr const char* kHeroBar = "UI/KuangYeZhanChangPanel/KuangYeZhanChangBattlePanel/KuangYeZhanChangBuZhenHeroBar";
    static constexpr const char* kBuffBarLeft =
        "UI/KuangYeZhanChangPanel/KuangYeZhanChangBattlePanel/KuangYeZhanChangBattleBuffBarLeft";
    static constexpr const char* kBuffBarRight =
        "UI/KuangYeZhanChangPanel/KuangYeZhanChangBattlePanel/KuangYeZhanChangBattleBuffBarRight";
    static constexpr const char* kPreviewHeroIcon =
        "UI/KuangYeZhanChangPanel/KuangYeZhanChangPreviewPanel/KuangYeZhanChangPreviewHeroIcon";
    static constexpr const char* kPreviewBuffBar =
        "UI/KuangYeZhanChangPanel/KuangYeZhanChangPreviewPanel/KuangYeZhanChangPreviewBuffBar";
    static constexpr const char* kPreviewBuffBar1 =
        "UI/KuangYeZhanChangPanel/KuangYeZhanChangPreviewPanel/KuangYeZhanChangPreviewBuffBar1";
    // The order is that of closing and not a sorted one: 410 comes after 407. The list has sixteen
    // entries against the weekend's seventeen, so the two cannot be matched by position.
    static constexpr std::initializer_list<int> kMidnight = {409, 408, 407, 410, 412, 406, 405, 403,
                                                             413, 404, 402, 401, 414, 399, 397, 398};

    static Model* GetModel() { return DataPool::instance ? DataPool::instance->kuangYeZhanChangModel.get() : nullptr; }
    // A separate map from the weekend's, so filling slots in one battlefield leaves the other's
    // alone.
    static std::map<int, std::shared_ptr<HeroVo>>* Slots() {
        DataPool* p = DataPool::instance;
        return p && p->uiData ? &p->uiData->kuangyeZhanChangBuZhenData : nullptr;
    }
    static const StaticHeroPool* HeroPool() {
        return StaticDataPool::instance ? StaticDataPool::instance->staticKuangYeZhanChangHeroPool.get() : nullptr;
    }
    // A different table from the weekend's, so one buff id may stand for different rows in the two
    // battlefields.
    static const StaticZhanChangBuffPool* BuffPool() {
        return StaticDataPool::instance ? StaticDataPool::instance->staticKuangYeZhanChangBuffPool.get() : nullptr;
    }
};
