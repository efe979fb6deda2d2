#pragma once
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "hub/bag/PackageSlot.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/BasePanel.h"
#include "ui/widgets/SelectGroup.h"

class PackageModel;
class EquipModel;

// The bag screen (7): items, equipment and home items in a grid of six columns, the equipment
// with a filter by wear position. It keeps no copy of the bag: every redraw reads the models.
class PackagePanel : public BasePanel {
public:
    PLAT_COMPONENT(PackagePanel)

    static constexpr const char* kBarPath = "UI/PackagePanel/PackageBar";
    static constexpr int kMinRows = 8;

    static constexpr int P_ALL = 10;
    static constexpr int P_ITEM = 11;
    static constexpr int P_EQUIP_TOUKUI = 1;
    static constexpr int P_EQUIP_YIFU = 2;
    static constexpr int P_EQUIP_JIANBAN = 3;
    static constexpr int P_EQUIP_XIEZI = 4;
    static constexpr int P_EQUIP_XIANGLIAN = 5;
    static constexpr int P_EQUIP_JIEZHI = 6;
    static constexpr int P_EQUIP_ZHUSHOU = 7;
    static constexpr int P_EQUIP_FUSHOU = 8;
    // The equipment and home tabs have no named constant of their own.
    static constexpr int kTabEquip = 12;
    static constexpr int kTabHome = 13;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void radioChangeHandler0(int evt);
    void radioChangeHandler1(int evt);
    void UpdatePackage(const EventParam& obj);
    void ShowItem(int tab);
    void ShowView();

    // The grid for these places: at least kMinRows rows, more as the places need.
    static std::vector<PackageRow> MakeGrid(const std::vector<PackageSlot>& slots);
    // The entries the items tab (11) or the home tab (13) lists, in bag order.
    static std::vector<std::shared_ptr<PackageVo>> ItemsOf(const PackageModel* model, int tab);
    // The pieces the equipment tab lists for a filter: all of them sorted (a copy; the model's
    // own list keeps its arrival order), or one wear position in model order.
    static std::vector<std::shared_ptr<EquipVo>> EquipOf(const EquipModel* model, int filter);

    plat::Ref<SelectGroup> radioGroup0;
    plat::Ref<SelectGroup> radioGroup;
    plat::Ref<plat::GameObject> groupItem, groupEquip;
    plat::Ref<EndlessScrollView> itemScroller, myScroller;

    int nowTypeTop = P_ITEM;
    int nowType = P_ALL;
    bool ifScroll = false;

protected:
    void OnDestroyed() override;

private:
    void Refill(EndlessScrollView* scroller, const std::vector<PackageRow>& rows);
    bool listening_ = false;
};
