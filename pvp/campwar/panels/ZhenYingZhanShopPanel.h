#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "startup/config/StaticShopPool.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
class SelectGroup;
class SelfScrollView;
class ShopDataVo;

// The camp-war shop (panel 1134): a limited and a regular camp stock of the general shop
// state, four goods to a row, bought with camp coins; the regular stock can be refreshed for
// diamonds. The server decides the stock: every pd 1052 redraws.
class ZhenYingZhanShopPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhenYingZhanShopPanel)

    // Tab values, also the indexes of the template's two tab buttons.
    static constexpr int P_ZYLimitedRes = 8;
    static constexpr int P_ZYUnlimitedRes = 7;
    static constexpr const char* kBar = "UI/ZhenYingZhanPanel/ZhenYingZhanShopPanel/ZhenYingZhanShopItemBar";
    static constexpr size_t kCells = 4;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void DestroyAnimation() override;

    // Presets the tab before the panel is first shown; the opening keeps it.
    void ChangeRadio(int type);
    void radioChangeHandler(int evt);
    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* obj);
    void ConfirmShuaxin(const EventParam& param);

    // A tab's stock as rows of at most kCells, in list order; ids without a table row are
    // logged and left out.
    static std::vector<std::vector<StaticShopVo>> Rows(int tab, const ShopDataVo& shop);

    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::UISprite> zhedangObj;
    plat::Ref<plat::GameObject> btnShuaXin, btnYiJian;
    plat::Ref<plat::UILabel> txtRmb, txtNowZhenYing;
    plat::Ref<SelfScrollView> scroller;
    int nowType = P_ZYLimitedRes;
    bool ifCreated = false;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
