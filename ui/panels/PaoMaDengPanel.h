#pragma once
#include <string>

#include "core/CallBack.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"

// One marquee strip: scrolls its text across at 90 units a second and asks for the next text
// six seconds before it has left.
class PaoMaDengPanel : public BasePanel {
public:
    PLAT_COMPONENT(PaoMaDengPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::string& desc, const CallFunction& cb);
    void ShowNext(const EventParam& = {});

    plat::Ref<plat::Widget> container;
    plat::Ref<plat::UISprite> spBg;
    plat::Ref<plat::UILabel> txtDesc;
    plat::Ref<plat::TweenPosition> tp;
    float waitTime = 0;
    float nextTime = 1;
    CallFunction cb;

protected:
    void OnDestroyed() override;

private:
    void DestroySelf(const EventParam&);
};
