#pragma once
#include "core/BusListeners.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
}
class DropItem;
struct StaticSpecialFubenVo;

// The unfolded difficulty row of a special dungeon: the next difficulty and the highest cleared
// one with their rewards, the fight and sweep-once buttons. Its row data is the dungeon type.
class SpecialFubenDifficultBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(SpecialFubenDifficultBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show(const EventParam& param = {});
    void ClickBtn(plat::GameObject* button);
    void OnSaoDangConfirm(const EventParam& param);
    void OnBuyConfirm(int count);

    plat::Ref<plat::UILabel> txtNanDu, txtNanDuLast;
    plat::Ref<DropItem> iconDrop, iconDropLast;
    plat::Ref<plat::GameObject> groupLast, shuangbei0, shuangbei1, btnAttack, btnSaoDang, txtTime;
    int fubenType = 0;
    int level = 0;
    int time = 0;
    int buyTime = 0;
    const StaticSpecialFubenVo* vo = nullptr;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
