#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/TaozhuangAttributeVo.h"

struct StaticEquipVo;

// One bonus step of the set pop-up: "N件 name +value", grey beyond the worn count.
class TaoZhuangTip : public plat::Component {
public:
    PLAT_COMPONENT(TaoZhuangTip)

    static constexpr int kBeyond = 1;     // more pieces than worn now
    static constexpr int kReached = 2;    // reached before the change
    static constexpr int kNewlyReached = 3;
    static constexpr const char* kEffect = "Effects/zhanlishuxing/lvguang";

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticEquipVo* equipVo, const TaozhuangAttributeVo& att, int type);
    void ShowEft();

    plat::Ref<plat::UILabel> txtDesc;
    plat::Color colorGrey{0.5f, 0.5f, 0.5f, 1};
    plat::Color colorActive{0.14f, 0.87f, 0.51f, 1};
    int type = 0; // the display type of the last Create
};
