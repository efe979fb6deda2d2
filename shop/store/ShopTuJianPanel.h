#pragma once
#include <cstdint>
#include <vector>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/ShopTuJianArgs.h"

namespace plat {
class UILabel;
}
class EndlessScrollView;
struct StaticEquipVo;

// What one row of the catalogue shows: the pieces of one suit, the picking callback with its
// parameter, and the list (whose drag a press must tell from a tap).
struct ShopTuJianBarData {
    std::vector<int32_t> equipIds;
    CallBackFunctionWithObject func;
    EventParam param;
    plat::Ref<EndlessScrollView> scroller;
};

// The equipment a shop can offer at the player's level, grouped by suit (panel 257). Browsing
// (from the shop screen): a tap opens the equipment tip. Picking (the forge's set exchange): a
// tap returns the equipment id to the caller and closes, a long press opens the tip.
class ShopTuJianPanel : public BasePanel {
public:
    PLAT_COMPONENT(ShopTuJianPanel)
    static constexpr const char* kBarPath = "UI/ShopPanel/ShopTuJianBar";

    void Fields(plat::FieldVisitor& v) override;

    void Create(int type);
    // The callback receives the chosen equipment id as an int.
    void CreateChange(int min, int max, CallBackFunctionWithObject func, EventParam param = {});
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const ShopTuJianArgs& record);
    void Show() override;
    void ShowDataGroup();
    static int SortEquip(const StaticEquipVo& s1, const StaticEquipVo& s2);
    // The pieces listed, suit by suit in order of first appearance.
    static std::vector<std::vector<int32_t>> Groups(int type, int minLevel, int maxLevel);

    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<plat::UILabel> txtTitle;
    int type = 0;
    int maxLevel = 0;
    int minLevel = 0;
    CallBackFunctionWithObject func;
    EventParam param;
};
