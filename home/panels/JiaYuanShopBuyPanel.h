#pragma once
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class SelfCheckBox;
struct StaticJiaYuanZhuangBanVo;

// The buy dialog of the home shop (1120): 1 to 10 pieces for diamonds, or exactly one at half
// price with a furniture half-price coupon.
class JiaYuanShopBuyPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanShopBuyPanel)
    static constexpr int32_t kCoupon = 4200009;
    static constexpr int kMaxNum = 10;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const StaticJiaYuanZhuangBanVo* row);
    void ShowView();
    void ShowPrice();
    void BtnClick(plat::GameObject* btn);
    void OnSelect(int value);
    void OnSelectDisable();
    // Coupons in the bag.
    static int64_t CouponCount();
    int Cost() const;

    const StaticJiaYuanZhuangBanVo* staticZhuangBanVo = nullptr;
    int nowNum = 1;
    bool ifBanJiaQuan = false;
    plat::Ref<SelfCheckBox> checkBox;
    plat::Ref<plat::UILabel> txtName, txtPrice, txtBanJiaQuan, txtChooseNum;
    plat::Ref<plat::UITexture> imgIcon;
    plat::Ref<plat::GameObject> imgSmall, imgAdd, imgMax, btnBuy, groupBanJia, txtItemObj;
};
