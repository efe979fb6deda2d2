/*
 * Fills the reward icons for eleven rank groups when the panel starts. Each number in kRanks is
 * looked up through WeiMianZhanBenFuRankPanel::RewardOf, and the row's reward text is split at "#"
 * into one item per icon.
 */
#include "pvp/planewar/season/WeiMianZhanRankRewardPanel.h"

#include "platform/text/Split.h"
#include "pvp/planewar/season/WeiMianZhanBenFuRankPanel.h"
#include "startup/config/StaticWeiMianZhanRankRewardPool.h"
#include "ui/rewards/DropItem.h"

void WeiMianZhanRankRewardPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("itemObj1", itemObj1);
    v.Field("itemObj2", itemObj2);
    v.Field("itemObj3", itemObj3);
    v.Field("itemObj4", itemObj4);
    v.Field("itemObj5", itemObj5);
    v.Field("itemObj6", itemObj6);
    v.Field("itemObj7", itemObj7);
    v.Field("itemObj8", itemObj8);
    v.Field("itemObj9", itemObj9);
    v.Field("itemObj10", itemObj10);
    v.Field("itemObj11", itemObj11);
}

void WeiMianZhanRankRewardPanel::Start() {
    BasePanel::Start();
    // The order must follow kRanks, since both are read with the same index: kRanks[4] is 11, so
    // itemObj5 shows the reward found for rank 11. A new rank needs a new icon group here.
    const std::vector<plat::Ref<DropItem>>* groups[] = {&itemObj1, &itemObj2, &itemObj3, &itemObj4, &itemObj5, &itemObj6,
                                                        &itemObj7, &itemObj8, &itemObj9, &itemObj10, &itemObj11};
    for (size_t g = 0; g < std::size(kRanks); ++g) {
        const StaticWeiMianZhanRankRewardVo* row = WeiMianZhanBenFuRankPanel::RewardOf(kRanks[g]);
        const std::vector<std::string> items = row ? plat::Split(row->reward, "#") : std::vector<std::string>{};
        const auto& icons = *groups[g];
        for (size_t i = 0; i < 4 && i < icons.size(); ++i) {
            DropItem* icon = icons[i].Get();
            if (!icon) continue;
            // A reward of two items shows the first two icons and hides the other two. A missing
            // row gives an empty list, which hides the whole group.
            const bool shown = i < items.size() && !items[i].empty();
            icon->gameObject()->SetActive(shown);
            if (shown) icon->Create(items[i], false);
        }
    }
}
