#pragma once
#include <functional>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/TweenPosition.h"

class EndlessScrollView;
class SelectGroup;

// The decoration menu that slides up in decoration mode: the player's decorations of one
// theme, owned or placed, three to a line. The yard screen and the house both use it.
class JiaYuanZhuangBanMenu : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanZhuangBanMenu)
    static constexpr float kHiddenY = -588, kButtonsOutY = -490;

    void Fields(plat::FieldVisitor& v) override;
    // Opens the menu; `cb` runs when the player leaves decoration mode with btnBack.
    void Init(std::function<void()> cb);
    void ShowView(const EventParam& = {});
    void ChangeSelect(int index);
    void OnDrag(const EventParam& flag);
    void BtnClick(plat::GameObject* btn);
    void Hide();
    bool Listening() const { return listening_; }

    plat::Ref<plat::GameObject> btnHide, btnShow, btnBack;
    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<plat::TweenPosition> ts, tsBtn;
    plat::Ref<SelectGroup> selectGroup;
    std::function<void()> cb;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void Play(plat::TweenPosition* tween, float startY, bool forward);
    BusListeners listeners_;
    bool listening_ = false;
};
