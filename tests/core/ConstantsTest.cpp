/*
 * Pins event, opcode and platform numbers with compile-time checks, so a wrong value stops the
 * build and no test has to run. Events and requests are matched by these numbers, so a new entry
 * must not shift the existing ones.
 */
#include <gtest/gtest.h>

#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/PlatDefine.h"

namespace {

using E = GameEventTypeDefine;
using O = Opcodes;

// The last member of every family and the names that share a value: a shifted list breaks them.
static_assert(E::DragDrop == 100026 && E::SHILIANHEROUPDATE == 1000021 && E::KEJI_MSG_EVENT == 1000116);
static_assert(E::NetConnect == 1000012 && E::NetConnectError == 1000113);
static_assert(E::PVPStart == 10000038 && E::Update_WUJING == 10000040 && E::ZhanChangBuZhenMove == 10000109);
// Two names share 10000106, so code listening for one number also hears the other event.
static_assert(E::ShowTaoZhuangTip == 10000106 && E::WeiMianZhanBuZhenCellIcon == 10000106);
static_assert(E::ChangePanelClose == 100000069 && E::WeiMianZhanTiaoZhanCellIconDragEnd == 100000071);
static_assert(E::LoginTalkFirst == 100000073 && E::CallSDKLogin == 100000077);
static_assert(E::KuangYeZhanChangQuanXuanCellSelect == 100000080 && E::FeiJiFenXiangCancel == 110000068);
static_assert(E::UPDATE_PROGRESS == 100020 && E::UPDATE_FINISH == 100021);

// The values have gaps and start below zero, so an opcode can't be used directly as an array
// index.
static_assert(O::REQUEST_HEAT == -1 && O::REQUEST_LOGIN_WORLD == 2 && O::REQUEST_SHOUCHONG == 35);
static_assert(O::REQUEST_OTHER_ROLE_INFO == 47 && O::REQUEST_HERO_JIANGJIE == 115 && O::REQUEST_HERO_EQUIP == 214);
static_assert(O::REQUEST_BTNTIPS == 248 && O::REQUEST_WEIMIANZHAN_BAOMING == 305 && O::REQUEST_EQUIP_YIJIAN_SUO == 309);
static_assert(O::REQUEST_ZHANCHANG_SHOP == 317 && O::REQUEST_KUANGYE_ZHANCHANG_12SHENG == 323);
static_assert(O::REQUEST_BUZHENSET == 330 && O::FEIJI == 2004 && O::FeiJiRANKDATA == 2017);

// The cast lets the comparison compile for a scoped enum as well.
static_assert(int(PlatDefine::Plat_IOS_Offical) == 2 && int(PlatDefine::Plat_HuYu) == 9);


} // namespace
