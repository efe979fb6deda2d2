#pragma once
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class TweenPosition;
class Widget;
} // namespace plat

// A collapsible group of main-screen buttons: a row and a six-wide grid inside a container that
// slides open and closed. It closes by itself 5 s after it was opened, or after a panel opened
// from it closes, unless a button inside it is clicked meanwhile.
class MainPanelBtnFit : public plat::Component {
public:
    PLAT_COMPONENT(MainPanelBtnFit)

    static constexpr float kCloseDelay = 5.0f;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Init();
    void Fit();
    void BtnClick(plat::GameObject* btn);
    void Open(const EventParam& = {});
    void Close(const EventParam& = {});
    void DelayClose(const EventParam& = {});
    void DelayCloseOff(const EventParam& = {});

    plat::Ref<plat::Widget> container, container1, container2, bg;
    std::vector<plat::Ref<plat::Widget>> btns1, btns2;
    plat::Ref<plat::GameObject> btnOpen, btnClose;
    plat::Ref<plat::TweenPosition> tw;
    plat::Ref<plat::GameObject> ptContainer, pt;
    bool ifOpen = false;

protected:
    void OnDestroyed() override;

private:
    bool listening_ = false;
};
