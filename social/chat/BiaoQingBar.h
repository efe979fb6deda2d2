#pragma once
#include <array>

#include "core/CallBack.h"
#include "ui/lists/EndlessScrollerBar.h"

class BiaoQingCell;
struct StaticBiaoQingVo;

// The record of one picker row: its three places (none where empty) and the choice call.
struct BiaoQingRow {
    std::array<const StaticBiaoQingVo*, 3> vos{};
    CallBackFunctionWithObject cb;
};

// A row of the emoji picker: three places.
class BiaoQingBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(BiaoQingBar)

    void Fields(plat::FieldVisitor& v) override;
    // `data` is a BiaoQingRow.
    void Create(const std::any& data) override;
    // The picker's places take their own clicks.
    void BtnClick(plat::GameObject*) override {}

    plat::Ref<BiaoQingCell> biaoQingCell0, biaoQingCell1, biaoQingCell2;
};
