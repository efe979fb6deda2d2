#pragma once
#include <memory>

#include "ui/lists/EndlessScrollerBar.h"

class ChatBarView;
struct ChatVo;

// A row of the chat list: the player's own messages on the right, everyone else's on the
// left. The bubble follows the message's link; the head opens the player menu.
class ChatBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ChatBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show();
    void BtnClick(plat::GameObject* goObj) override;
    // The invite's squad application, with its waits and confirmation.
    static void ApplyToSquad(const ChatVo& vo);

    plat::Ref<ChatBarView> groupHe, groupMe;
    plat::Ref<plat::GameObject> btnList;
    std::shared_ptr<ChatVo> chatVo;

protected:
    void Start() override;
};
