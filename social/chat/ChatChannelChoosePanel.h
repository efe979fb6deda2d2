#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class TweenPosition;
}
class EndlessScrollView;

// The channel chooser that slides into the chat strip: one row per private partner (on the
// private channel) and per other open channel.
class ChatChannelChoosePanel : public plat::Component {
public:
    PLAT_COMPONENT(ChatChannelChoosePanel)
    static constexpr const char* kBarPath = "UI/ChatPanel/ChatChannelBar";

    void Fields(plat::FieldVisitor& v) override;
    void Create(int state);
    void ShowView(const EventParam& obj = {});
    void Hide(const EventParam& obj = {});

    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<plat::TweenPosition> tw;
    bool open = false;
    int nowState = 0;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    bool listening_ = false;
};
