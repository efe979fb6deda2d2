#pragma once
#include <cstdint>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Object.h"

class XueZhanModel;
class XueZhanYaZhuMiniCell;

// A bracket page of round 32, 16 or 8: a quarter (or half) of the round in the first column and
// the bouts they feed in the second, whose buttons never show.
class XueZhanYaZhu32Cell : public plat::Component {
public:
    PLAT_COMPONENT(XueZhanYaZhu32Cell)
    void Fields(plat::FieldVisitor& v) override;
    void Create(int index, int32_t rank, XueZhanModel* model);

    std::vector<plat::Ref<XueZhanYaZhuMiniCell>> cells0, cells1;
};

// The page of the semi-finals and the final.
class XueZhanYaZhu4Cell : public plat::Component {
public:
    PLAT_COMPONENT(XueZhanYaZhu4Cell)
    void Fields(plat::FieldVisitor& v) override;
    void ShowView(XueZhanModel* model);

    plat::Ref<XueZhanYaZhuMiniCell> cell0, cell1, cell2;
};
