#pragma once
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

class EquipVo;
class EndlessScrollView;

// A scrolling grid of pieces, five to a row and at least eight rows: a tap chooses a piece, a
// longer press opens its detail.
class NormalEquipSelectPanel : public BasePanel {
public:
    PLAT_COMPONENT(NormalEquipSelectPanel)
    static constexpr const char* kBarPath = "UI/EquipPanel/EquipChangeBar";
    static constexpr int kPerRow = 5;
    static constexpr int kMinRows = 8;

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::vector<std::shared_ptr<EquipVo>> equips, CallBackFunctionWithObject cb);
    void ShowView();

    plat::Ref<EndlessScrollView> scrollView;
    std::vector<std::shared_ptr<EquipVo>> cells;
    CallBackFunctionWithObject cb;
};
