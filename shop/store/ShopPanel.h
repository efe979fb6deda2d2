#pragma once
#include <cstdint>
#include <vector>

#include "core/BusListeners.h"
#include "startup/config/StaticShopPool.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/ShopArgs.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
class EndlessScrollView;
class SelectGroup;
class ShopDataVo;

// The shop screen (panel 364): one currency shop at a time behind tabs whose indexes are the
// shop numbers, the balances, a diamond refresh, the gold shop's buy-all and the catalogue.
class ShopPanel : public BasePanel {
public:
    PLAT_COMPONENT(ShopPanel)

    static constexpr int P_JINBI = 1;
    static constexpr int P_RMB = 2;
    static constexpr int P_WUJINBI = 3;
    static constexpr int P_JJC = 4;
    static constexpr int P_TAOZHUANG = 5;
    static constexpr int P_YUANZHENG = 6;
    static constexpr const char* kBarPath = "UI/ShopPanel/ShopItemBar";
    // Cells of one row of the row template.
    static constexpr size_t kCells = 4;
    // The tab the screen shows or last showed; it outlives the screen.
    static int NowType;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void DestroyAnimation() override;

    void ChangeRadio(int type);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const ShopArgs& record);
    void radioChangeHandler(int evt);
    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* obj);
    void ConfirmShuaxin(const EventParam& obj1);
    void ConfirmYiJian(const EventParam& = {});

    // The rows of a tab's stock, each at most kCells long.
    static std::vector<std::vector<StaticShopVo>> Rows(int tab, const ShopDataVo& shop);
    // The refresh request code and diamond price of a tab; code 0 for a tab without one.
    static int RefreshCode(int tab);
    static int32_t RefreshPrice(int tab, const ShopDataVo& shop);

    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::GameObject> btnShuaXin;
    plat::Ref<plat::UILabel> txtRmb;
    plat::Ref<plat::GameObject> btnYiJian, btnInfo;
    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<plat::GameObject> topPoint, btmPoint;
    plat::Ref<plat::GameObject> groupJinBi, groupWuJin, groupJingJi, groupTaoZhuang, groupYuanZheng;
    plat::Ref<plat::UILabel> txtNowJinBi, txtNowZuanShi, txtNowXueJing, txtNowWjb, txtNowjjc, txtNowTaoZhuang,
        txtNowYuanZheng;
    plat::Ref<plat::UISprite> costBg1, costBg2, costBg3;
    int nowType = P_JINBI;
    bool ifScrolled = true;
    bool ifCreated = false;

protected:
    void OnDestroyed() override;

private:
    void Layout();
    BusListeners listeners_;
};
