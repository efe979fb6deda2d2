#pragma once
#include <vector>

#include "platform/runtime/Component.h"

namespace plat {
class Widget;
}

// Lays out a row of widgets from right to left by their widths, skipping hidden ones, and hangs
// the rope at the last of them.
class BattleBuffFit : public plat::Component {
public:
    PLAT_COMPONENT(BattleBuffFit)

    void Fields(plat::FieldVisitor& v) override;
    void Fit();

    std::vector<plat::Ref<plat::Widget>> widgets;
    plat::Ref<plat::Widget> rope;
};
