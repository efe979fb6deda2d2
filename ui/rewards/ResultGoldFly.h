#pragma once
#include "platform/runtime/Component.h"
#include "platform/widgets/UILabel.h"

#include <cstdint>

// A label that counts up to a gold amount through random rising values, ending on it.
class ResultGoldFly : public plat::Component {
public:
    PLAT_COMPONENT(ResultGoldFly)

    void Fields(plat::FieldVisitor& v) override;
    void Update() override;

    void Create(int32_t goldNum);

    plat::Ref<plat::UILabel> txtGoldNum;
    float changeTime = 0.1f;
    float totalTime = 0.8f;
    int32_t nowNum = 0;
    int32_t toNum = 0;
    double startTime = 0;
    double originTime = 0;

private:
    void ShowNum(int32_t n);
    bool running_ = false;
};
