#pragma once
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "shop/achievement/ChengJiuVo.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
class Widget;
} // namespace plat
class DropItem;
struct StaticTitleVo;

// One layout of the reached-step pop-up: the step with its rewards, then either the next and
// final steps of its series with their progress, or the title the series grants.
class AchievementProgressCell : public plat::Component {
public:
    PLAT_COMPONENT(AchievementProgressCell)
    static constexpr const char* kDropTemplate = "UI/PublicPanel/DropItem";
    static constexpr const char* kTitleReached = "获得称号";

    void Fields(plat::FieldVisitor& v) override;
    void Create(const ChengJiuVo& entry);
    void ShowView();
    // The reward icons fly to the main menu as the pop-up closes.
    void ShowEft();
    // Shows one attribute per slot while slots remain; the rest stay hidden.
    static void ShowAttributes(const StaticTitleVo& title, const std::vector<plat::Ref<plat::UISprite>>& icons,
                               const std::vector<plat::Ref<plat::UILabel>>& values);

    plat::Ref<plat::UILabel> txtAchievement, txtNextAchievement, txtFinalAchievement;
    plat::Ref<plat::Widget> titleBg1, titleBg2, titleBg3;
    plat::Ref<plat::UILabel> txtDesc, nextDesc, txtFinalDesc;
    plat::Ref<plat::Widget> rewardGroup;
    plat::Ref<plat::UILabel> txtProgress, txtFinalProgress;
    plat::Ref<plat::UISprite> imgProgress, imgFinalProgress;
    plat::Ref<plat::UITexture> imgIcon;
    std::vector<plat::Ref<plat::UISprite>> attIcons;
    std::vector<plat::Ref<plat::UILabel>> attValues;
    plat::Ref<plat::Widget> centerWidget1, centerWidget2;
    std::vector<plat::Ref<plat::Widget>> widgets1, widgets2;
    ChengJiuVo chengjiuVo;
    bool hasEntry = false;
    std::vector<plat::Ref<DropItem>> items;
};
