#pragma once
#include <memory>

#include "core/CallBack.h"
#include "platform/runtime/Math.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UISprite;
}
struct ChatVo;

// The menu on a chat sender's head: view, add friend, private chat, visit home, blacklist, and
// for moderators mute and unmute. A sender of another server can only be blacklisted.
class ChatSubListPanel : public BasePanel {
public:
    PLAT_COMPONENT(ChatSubListPanel)
    static constexpr int32_t kModeratorTitle = 100045;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const std::shared_ptr<ChatVo>& chatVo, plat::Vec3 pos);
    void ShowView();
    void BtnClick(plat::GameObject* btn);
    void OnPingBiConfirm(const EventParam& obj);
    static bool IsModerator();

    plat::Ref<plat::GameObject> btnChaKan, btnAdd, btnChat, btnJiaYuan, btnPingBi, btnJingYan, btnJieJin;
    plat::Ref<plat::GameObject> group, anchorTs;
    plat::Ref<plat::UISprite> bg;
    plat::Vec3 pos{};
    std::shared_ptr<ChatVo> chatVo;

private:
    void Close();
    void JingYan(int operate, const std::string& word);
};
