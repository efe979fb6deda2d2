#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "home/model/JieQuRoleVo.h"
#include "platform/runtime/Component.h"
#include "platform/widgets/UITexture.h"

struct StaticJiaYuanNongTianVo;

// One field of a home on a street plot, drawn small: soil and one crop picture, the "-0" set.
class JiaYuanNongTianSmallCell : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanNongTianSmallCell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(int32_t index, const JieQuRoleVo& home);
    void ShowView();

    int32_t index = 0;
    std::optional<JieQuRoleVo> jieQuRoleVo;
    const StaticJiaYuanNongTianVo* staticNongTianVo = nullptr;
    std::string reward;
    int64_t endtime = 0;
    plat::Ref<plat::UITexture> imgTuDi, imgZuoWu;
};
