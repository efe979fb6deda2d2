/*
 * Shows what a reincarnation step gave: the texts and stars for the present count, and an icon for
 * each reward. The rewards are not passed in but read from the pool's tipData.param2, so the
 * opener must fill that before Start runs.
 */
#include "herocraft/rebirth/ZhuanShengRewardPanel.h"

#include "core/DataPool.h"
#include "core/Tools.h"
#include "hero/view/HeroStarComponent.h"
#include "startup/config/TableCodec.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/UITool.h"

void ZhuanShengRewardPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("rewardGroup", rewardGroup);
    v.Field("descs", descs);
    v.Field("desc150", desc150);
    v.Field("desc160", desc160);
    v.Field("desc170", desc170);
    v.Field("heroStar", heroStar);
}

void ZhuanShengRewardPanel::Start() {
    BasePanel::Start();
    const int32_t count = ZhuanShenModel::Count();
    ScreenKit::Show(desc150, count == 1);
    ScreenKit::Show(desc160, count == 2);
    ScreenKit::Show(desc170, count == 3);
    // descs is indexed from 0 and the count from 1: count 2 shows descs[1], and count 0 shows
    // none.
    for (size_t i = 0; i < descs.size(); ++i) ScreenKit::Show(descs[i], int32_t(i) == count - 1);
    if (HeroStarComponent* star = heroStar.Get()) star->Create(count);
    const DataPool* pool = DataPool::instance;
    dropReward = pool ? pool->tipData.param2 : std::string();
    // With no rewards, or no player data, the panel closes instead of showing an empty group.
    if (dropReward.empty()) {
        if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::ZhuanShengRewardPanel);
        return;
    }
    std::vector<plat::Widget*> icons;
    plat::GameObject* group = rewardGroup.Get() ? rewardGroup.Get()->gameObject() : nullptr;
    size_t i = 0;
    TableCodec::SplitEach(dropReward, '#', [&](std::string_view reward) {
        // Empty pieces do not use up a place: "a##b" puts two icons at 0 and kIconStep.
        if (reward.empty()) return;
        plat::GameObject* go = Tools::CreateSceneObject(kDropItem, group, {kIconStep * float(i++), 0, 0}, {1, 1, 1});
        auto* item = go ? go->GetComponent<DropItem>() : nullptr;
        if (!item) return;
        item->Create(std::string(reward), false);
        if (plat::Widget* w = item->widget.Get()) icons.push_back(w);
    });
    UITool::SetWidgetCenter(rewardGroup.Get(), icons, true, 10);
}
