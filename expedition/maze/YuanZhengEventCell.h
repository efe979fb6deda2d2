#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

// One node of a maze line: marked by a first tap (previewing its reach on the next line), picked
// by a second, and opening its event's dialog once the server has taken the pick.
class YuanZhengEventCell : public plat::Component {
public:
    PLAT_COMPONENT(YuanZhengEventCell)
    static constexpr const char* kEft = "Effects/yuanzheng/xuanzhongkapai";
    void Fields(plat::FieldVisitor& v) override;

    void Create(int32_t pos, int32_t line);
    void Show();
    void BtnClick(plat::GameObject* go);
    void Choose(const EventParam& arg);
    void OpenPanel(const EventParam& = {});
    // Opens the dialog of the event at (line, pos) by its row type; false when it has none.
    static bool OpenEventPanel(int32_t pos, int32_t line);
    // The highlight takes the scale of the bar holding the cell (the lines above are drawn
    // smaller).
    void ChangeEftSizeBuyLine();

    int32_t pos = 0;
    int32_t line = -1;
    bool canSelect = false;
    bool Selected = false;
    bool lastChoose = false;
    bool greyed = false;
    plat::Vec3 from{1, 1, 1}, to{1.1f, 1.1f, 1};

    plat::Ref<plat::UISprite> imgBg;
    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::GameObject> btnChoose, groupEft;
    plat::Ref<plat::TweenScale> tw;

protected:
    void Start() override;

private:
    void Label(bool bright);
    void SetGrey(bool on);
    // Empties the highlight's container and, with `light`, gives it a fresh effect.
    void Highlight(bool light);
    BusListeners listeners_;
    BusListeners waitPick_;
    bool started_ = false;
};
