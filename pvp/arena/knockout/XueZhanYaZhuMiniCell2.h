#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Object.h"

namespace plat {
class UITexture;
}
class XueZhanBiWuVo;

// A bout on the compact overview: the two head pictures and the winner's line, shown only once
// this week's fights of its round are three minutes old.
class XueZhanYaZhuMiniCell2 : public plat::Component {
public:
    PLAT_COMPONENT(XueZhanYaZhuMiniCell2)
    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<XueZhanBiWuVo> vo, int32_t rank);

    plat::Ref<plat::GameObject> group0, group1;
    plat::Ref<plat::UITexture> icon0, icon1;
    std::vector<plat::Ref<plat::GameObject>> lineUp, lineDown;
    std::shared_ptr<XueZhanBiWuVo> xuezhanVo;
    int32_t rank = 0;
};
