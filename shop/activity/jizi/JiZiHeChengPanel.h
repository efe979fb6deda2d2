#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class TweenPosition;
class TweenScale;
class UILabel;
class UITexture;
} // namespace plat
class DropItem;

// Synthesis (panel 1152): 100 fragments become one word the server picks; the word pops in
// and flies to its icon, which then shows the new count.
class JiZiHeChengPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiZiHeChengPanel)
    static constexpr float kEft01Delay = 2.2f;

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& = {});
    void ShowItem();
    void BtnClick(plat::GameObject* button);
    void ShowResult(const EventParam& msg);
    void ShowItemEft();
    void ShowEft01(const EventParam& = {});
    bool Playing() const { return playing_; }

    plat::Ref<plat::UILabel> txtSuiPian;
    plat::Ref<plat::GameObject> btnHeCheng, btnCloseResult, groupResult, eftGroup, eft01, tsBottom;
    std::vector<plat::Ref<DropItem>> items;
    plat::Ref<plat::UITexture> imgResult;
    plat::Ref<plat::TweenPosition> tp;
    plat::Ref<plat::TweenScale> ts;
    plat::Ref<plat::GameObject> eft02;
    plat::Ref<plat::GameObject> tsItemEft;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void Cancel();

    BusListeners listeners_;
    TimeLineCall eft01Call_;
    bool playing_ = false;
};
