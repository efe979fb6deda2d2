#pragma once
#include <memory>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "social/chat/ChatVo.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
class Widget;
} // namespace plat
struct StaticServerListVo;

// One half of a chat row (others' layout or the player's own): head, badge, title, name and
// tags over the speech bubble that holds the message content.
class ChatBarView : public plat::Component {
public:
    PLAT_COMPONENT(ChatBarView)
    static constexpr float kBubblePad = 61;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::shared_ptr<ChatVo>& vo);
    void ShowView();
    void ShowZhuanShengEft(const EventParam& obj);

    plat::Ref<plat::Widget> titleContainer;
    plat::Ref<plat::Widget> descContainer;
    plat::Ref<plat::UISprite> imgBg, imgBgIconZX, imgBgIconYX, imgBgIconYS;
    plat::Ref<plat::GameObject> objTeamLeader;
    plat::Ref<plat::UITexture> imgHead;
    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::Widget> imgTitle;
    plat::Ref<plat::UISprite> imgZhenYing;
    plat::Ref<plat::UILabel> txtSiLiao;
    plat::Ref<plat::Widget> objTeamMember;
    plat::Ref<plat::UILabel> txtServer, txtZhanQu;
    plat::Ref<plat::Widget> widgetZhanQu;
    plat::Ref<plat::UITexture> zhuanshengTex;
    plat::Ref<plat::GameObject> tsHeadZhuanSheng;

    std::shared_ptr<ChatVo> chatVo;
    const StaticServerListVo* staticServerVo = nullptr;
    bool blMe = false;
    // The bubble content built for the message.
    plat::Ref<plat::GameObject> desc;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void ShowBadge();
    void ShowTitle();
    void LayOutHeader(float& headerWidth);
    bool listening_ = false;
};
