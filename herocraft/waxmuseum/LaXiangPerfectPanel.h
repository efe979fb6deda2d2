#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class SpineHeroView;

// The super museum (1343): its level and experience, the attributes of that level, and a grid
// of every feedable figure copy; copies are chosen by hand or by the one-click choice, the
// preview shows the levels gained and the bond points needed, and the feed goes out as
// request 263 operate 6. The answering pd 1093 redraws it.
class LaXiangPerfectPanel : public BasePanel {
public:
    PLAT_COMPONENT(LaXiangPerfectPanel)

    static constexpr const char* kBarTemplate = "UI/LaXiangGuanPanel/LaXiangPerfect/LaXiangPerfectBar";
    static constexpr int kPerRow = 5;
    static constexpr int kMinRows = 4;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    // However the super museum goes (the back key closes it alone), the museum under it shows
    // its own tab again, so a next tap on the super tab opens it anew.
    void RemovePanel() override;

    void ShowView(const EventParam& = {});
    void UpdateDataGroup(const EventParam& = {});
    void ShowViewHope();
    void ClickBtn(plat::GameObject* btn);
    void YiJianXuanQu();

    plat::Ref<plat::GameObject> HeroSkill, bntCloseLaXiang, btnXianJi, btnYiJian, btnYiJianQuXiao, btnInfo;
    plat::Ref<plat::GameObject> topPoint, btmPoint;
    plat::Ref<plat::Widget> bg, di01, di02;
    plat::Ref<plat::UILabel> txtName, txtLevel, txtProgress, txtAddLevel, txtExp, txtNeedJiBan;
    plat::Ref<plat::UILabel> txtHp, txtSpeed, txtAttack, txtSkillLevel, txtDefence, txtSkillDefence;
    plat::Ref<plat::UISprite> progressPre, progress;
    plat::Ref<EndlessScrollView> itemScroller;
    int32_t tempAddlevel = 0;
    bool ifScroll = false;

protected:
    void OnDestroyed() override;

private:
    void Layout();
    void Fill(const plat::Ref<plat::UISprite>& bar, float amount);
    plat::Ref<SpineHeroView> heroView_;
    BusListeners listeners_;
};
