#pragma once
#include <functional>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
class EndlessScrollView;
class SelectGroup;
struct StaticAchievementVo;
struct StaticTitleVo;

// The achievement screen (panel 53): the series of one tab, each a cell that expands into its
// steps, and how many series of the tab are completed. It only reads the progress; the server
// grants the rewards.
class AchievementPanel : public BasePanel {
public:
    PLAT_COMPONENT(AchievementPanel)
    static constexpr const char* kCellTemplate = "UI/AchievementPanel/AchievementCell";
    static constexpr const char* kStepTemplate = "UI/AchievementPanel/AchievementSmallBar";

    void Fields(plat::FieldVisitor& v) override;
    void ChangePage(int tab);
    // The param is the last step of the series to expand, or empty to collapse.
    void ShowAchievement(const EventParam& param = {});
    // The tab's title, or nothing for a tab that keeps the text shown.
    static const char* TabTitle(int tab);
    // Opens the title preview (1191) on the title.
    static void OpenPreview(const StaticTitleVo* title);

    plat::Ref<plat::UILabel> txtAchTitle, txtProgress;
    plat::Ref<plat::UISprite> imgProgress;
    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<EndlessScrollView> scroller;
    int lastIndex = 0;
    bool ifScroll = false;
    int nowTab = 1;
    // The last step of the expanded series; kept across redraws.
    static const StaticAchievementVo* NowVo;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
