#pragma once
#include <cstdint>
#include <vector>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class ShenQiLevelUpCell;
struct ShenQiVo;
struct StaticShenQiVo;

// What the hero's artifact screen (1029) and the main role's (1039) share: the currencies,
// the four component cells, experience, skill, level, the bonus icons and the one-click
// level-up that spends the currencies on all four components.
class ShenQiScreen : public BasePanel {
public:
    PLAT_COMPONENT(ShenQiScreen)

    static constexpr int32_t kMaxShenQiLevel = 10;

    void Fields(plat::FieldVisitor& v) override;

    // Levels the one-click gives position `pos` of the shown artifact, its costs added to
    // needSuiPian and needJiBan; never spends the last shard or bond point. Stops at a missing
    // level row.
    int32_t LevelUp(int32_t pos);
    // The artifact level `total` component levels of experience lead to (one point each),
    // stopping at a missing row or a need of 0; at most 10.
    static int32_t PredictLevel(const ShenQiVo& vo, int64_t total);

    plat::Ref<plat::UILabel> txtJiBan, txtShenQiSUiPian, txtDesc, txtLevel, txtProgress, txtTitle;
    plat::Ref<plat::UITexture> imgSkill;
    plat::Ref<plat::UISprite> imgProgress;
    plat::Ref<ShenQiLevelUpCell> shenqicell0, shenqicell1, shenqicell2, shenqicell3;
    std::vector<plat::Ref<plat::GameObject>> imgAdds;
    plat::Ref<plat::GameObject> btnYiJianUp;
    int64_t needJiBan = 0, needSuiPian = 0;
    int32_t upLevel1 = 0, upLevel2 = 0, upLevel3 = 0, upLevel4 = 0;
    const StaticShenQiVo* staticShenQiVo = nullptr;

protected:
    // The artifact the screen shows now (re-read from the model each time).
    virtual const ShenQiVo* Shown() const { return nullptr; }
    void BindIcons();
    void ShowCurrencies();
    // Cells, experience, skill, level text and bonus icons of `vo` with its row.
    void ShowBody(const ShenQiVo& vo, const StaticShenQiVo& row);
    void ImgClick(plat::GameObject* icon);
    // The one-click button: counts, then the tip or the confirmation that sends op 3 per
    // position with levels, in order.
    void YiJian(int32_t templateId);
};
