#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/widgets/UITexture.h"

class JiaYuanModel;
struct StaticJiaYuanNongTianVo;

// One field on the home stage, own or visited: its soil and what stands on it. Taps are the
// home screen's.
class JiaYuanNongTianCell : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanNongTianCell)
    static constexpr const char* kNoSoil = "_0076_nongtian0";

    void Fields(plat::FieldVisitor& v) override;
    // `model` is the shown home; DataPool owns it for the session.
    void Create(int32_t index, const JiaYuanModel* model);
    void ShowView();
    static std::string GetNongTianImageName(int32_t kind);

    int32_t index = 0;
    const JiaYuanModel* nowModel = nullptr;
    const StaticJiaYuanNongTianVo* staticNongTianVo = nullptr;
    std::string reward;
    int64_t endtime = 0;
    plat::Ref<plat::UITexture> imgTuDi;
    plat::Ref<plat::GameObject> group2, group4, group6, group8, group9;
};
