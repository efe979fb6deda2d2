/*
 * Turns one support record into a sentence for the record list, quoting the stake on a win and
 * Loss() on a failure.
 */
#include "pvp/monizhan/panels/MoNiZhanRewardBar.h"

#include "platform/widgets/UILabel.h"
#include "ui/widgets/ScreenKit.h"

std::string MoNiZhanRewardBar::Desc(const MoNiZhanLogVo& vo, int number) {
    const std::string n = std::to_string(number);
    if (vo.Success()) return "你在第" + n + "场战斗中支持成功，获得钻石" + std::to_string(vo.yazhuNum);
    return "你在第" + n + "场战斗中支持失败，损失钻石" + std::to_string(vo.Loss());
}

void MoNiZhanRewardBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtDesc", txtDesc);
}

void MoNiZhanRewardBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null for another type instead of throwing, so such data
    // leaves the row's text alone.
    const auto* row = std::any_cast<Row>(&data);
    if (!row) return;
    moNiZhanLogVo = row->vo;
    ScreenKit::Text(txtDesc, Desc(row->vo, row->number));
}
