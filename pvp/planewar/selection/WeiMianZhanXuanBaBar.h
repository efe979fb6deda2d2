#pragma once
#include <memory>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollerBar.h"

class TweenController;
class WeiMianZhanRoleVo;

// One page of the selection board: an opponent, the player's best of today against him and
// the best score of the player's camp.
class WeiMianZhanXuanBaBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(WeiMianZhanXuanBaBar)
    static constexpr const char* kEffects = "Effects/WeiMianZhan/D_WeiMianZhanXuanBa/";

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;

    void ShowView();
    void ShowLight();
    void PlayAnim();
    void FinishAnim();
    void ResetAnim();
    // The light effect of a board position: positions share one by pairs up to 7.
    static std::string LightOf(int position);
    // The position's stage sprite, "img_01_leitai" to "img_10_leitai".
    static std::string LevelSprite(int position);

    std::shared_ptr<WeiMianZhanRoleVo> roleVo;
    int index = -1;
    plat::Ref<plat::UILabel> txtName, txtSelfJiFen, txtZhenYingJiFen, txtZhenYing;
    plat::Ref<plat::UISprite> imgLevel;
    plat::Ref<plat::UITexture> texHead;
    plat::Ref<plat::GameObject> heroTrans1, heroTrans2, heroTrans3, eftTrans, eftTrans1, btnZuiJia;
    plat::Ref<TweenController> tc;

protected:
    void Start() override;
};
