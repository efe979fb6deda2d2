#pragma once
#include <string>

#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat

// A row of the channel chooser: a channel, or a private partner on the private channel.
class ChatChannelBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ChatChannelBar)
    static constexpr int kSquadProgress = 1100;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show();
    void BtnClick(plat::GameObject* goObj) override;

    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::UISprite> imgBg;
    plat::Ref<plat::GameObject> tip;
    int chatType = 0;
    std::string roleName;
};
