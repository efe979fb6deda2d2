#pragma once
#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

class EndlessScrollView;

// One tab of the friend screen. It listens from its first opening and drops every list
// message while it is not the open tab.
class FriendTabView : public plat::Component {
public:
    void Fields(plat::FieldVisitor& v) override;
    // Opens the tab: asks the server for its list.
    void Init();
    void Clear();
    void ShowView(const EventParam& obj = {});

    plat::Ref<EndlessScrollView> scroller;
    bool init = false;

protected:
    virtual int Request() const = 0;
    // Each opening starts from a fresh state.
    virtual void OnOpen() {}
    virtual void Listen(BusListeners& on) = 0;
    virtual void Draw(EndlessScrollView& list) = 0;
    void OnDestroyed() override { listeners_.RemoveAll(); }

private:
    BusListeners listeners_;
    bool listening_ = false;
};
