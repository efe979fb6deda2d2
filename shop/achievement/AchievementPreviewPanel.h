#pragma once
#include <vector>

#include "ui/panels/BasePanel.h"
#include "ui/panels/args/AchievementPreviewArgs.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
} // namespace plat
struct StaticTitleVo;

// The title preview (panel 1191): the title as it would look on the player, with the hero head,
// the badge, the role name and the chat-bubble frames, its attributes and where it is obtained.
class AchievementPreviewPanel : public BasePanel {
public:
    PLAT_COMPONENT(AchievementPreviewPanel)
    static constexpr const char* kNoSource = "相关系统或者活动获得";

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticTitleVo* title);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const AchievementPreviewArgs& record);
    void ShowView();

    plat::Ref<plat::UITexture> headIcon, titleIcon;
    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::UISprite> chatBar, imgBarZX, imgBarYX, imgBarYS;
    std::vector<plat::Ref<plat::UISprite>> attIcons;
    std::vector<plat::Ref<plat::UILabel>> attValues;
    plat::Ref<plat::UILabel> txtGetWay, txtDesc;
    const StaticTitleVo* staticVo = nullptr; // a row of the title table, which outlives the panel
};
