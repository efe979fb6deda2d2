#pragma once
#include "pvp/monizhan/model/MoNiZhanLogVo.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
}

// One support of the record list: the match number and what it won or lost.
class MoNiZhanRewardBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(MoNiZhanRewardBar)

    // The row's data: the record and its match number (its place in the record list plus 1).
    struct Row {
        MoNiZhanLogVo vo;
        int number = 0;
    };
    static std::string Desc(const MoNiZhanLogVo& vo, int number);

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<plat::UILabel> txtDesc;
    MoNiZhanLogVo moNiZhanLogVo;
};
