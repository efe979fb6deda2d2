#pragma once
#include "core/BusListeners.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
}
class DropItem;
struct StaticFuBenVo;

// The unfolded difficulty row of a daily dungeon: the next difficulty and its reward, the highest
// cleared one, and the fight, sweep-once and buy buttons. Its row data is the dungeon type.
class EverydayFubenDifficultBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(EverydayFubenDifficultBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show(const EventParam& param = {});
    void ClickBtn(plat::GameObject* button);
    void OnSaoDangConfirm(const EventParam& param);
    void OnBuyConfirm(int count);

    plat::Ref<plat::UILabel> txtNanDu, txtNanDuLast, txtTime;
    plat::Ref<DropItem> iconDrop, iconDropLast;
    plat::Ref<plat::GameObject> groupLast, shuangbei0, shuangbei1, btnAttack, btnSaoDang;
    int fubenType = 0;
    int level = 0;
    int time = 0;
    int buyTime = 0;
    const StaticFuBenVo* vo = nullptr; // a table row; the tables outlive every screen

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
