#pragma once
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/widgets/UILabel.h"

// One bullet comment: moves left a few units each frame (frames, not seconds: a slow phone
// shows slower comments) until it has passed the view's width beyond its start.
class ZhenYingZhanDanMuCell : public plat::Component {
public:
    PLAT_COMPONENT(ZhenYingZhanDanMuCell)

    void Fields(plat::FieldVisitor& v) override;
    void Update() override;

    void Create(const std::string& str, float speed, int screenWidth, int line, CallBackFunctionWithInt cb);

    plat::Ref<plat::UILabel> txtDesc;
    float speed = 0;
    int screenWidth = 0;
    int line = 0;
    CallBackFunctionWithInt cb;
    bool ifUpdate = false;
};
