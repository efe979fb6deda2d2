#pragma once
#include <memory>

#include "herocraft/collection/HeroSkinEntry.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollerBar.h"

class SpineHeroView;
struct PiFuVo;
struct StaticPiFuVo;

// A page of the skin carousel: the look on a figure, its chat title preview, price and the
// buy and use buttons. The nearer the page is to the middle, the larger it is drawn.
class HeroSkinCell : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(HeroSkinCell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;

    void Show();
    void ClickBtn(plat::GameObject* goObj);
    void OnBuyConfirm();

    int32_t pifuId = 0;
    std::shared_ptr<HeroVo> heroVo;
    const StaticPiFuVo* staticVo = nullptr;
    std::shared_ptr<PiFuVo> pifuVo;
    plat::Ref<SpineHeroView> heroView;

    plat::Ref<plat::GameObject> group, imgClose, groupHero, groupChat, imgUsing, btnUse, groupBuy;
    plat::Ref<plat::GameObject> btnBuyZuanShi, btnBuyRMB;
    plat::Ref<plat::UILabel> txtName, txtHeName, txtPriceZuanShi, txtPriceRmb, hdImg;
    plat::Ref<plat::UITexture> imgHead, imgTitleHe;
    plat::Ref<plat::UISprite> imgBar, imgBarZX, imgBarYX, imgBarYS;

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void ShowFigure(int32_t templateId, int32_t look);
    void ShowChat();
};
