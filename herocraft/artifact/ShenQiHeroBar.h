#pragma once
#include <vector>

#include "core/CallBack.h"
#include "herocraft/artifact/FiveCellBar.h"
#include "herocraft/artifact/ShenQiHeroCell.h"

struct StaticShenQiVo;

// One row of five in the artifact list's grid; empty places hide their cell.
class ShenQiHeroBar : public FiveCellBar<ShenQiHeroCell> {
public:
    PLAT_COMPONENT(ShenQiHeroBar)

    static constexpr const char* kTemplate = "UI/ShenQiPanel/ShenQiHeroBar";
    struct Row {
        std::vector<const StaticShenQiVo*> group; // five places, none for an empty one
        CallBackFunctionWithObject callBack;
    };

    void Create(const std::any& data) override;
};
