/*
 * Declares a bar that remembers its line, so that a server response can redraw the same cells
 * without a new Create.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

class YuanZhengEventCell;

// One line of nodes on the maze map; -1 hides the bar.
class YuanZhengEventBar : public plat::Component {
public:
    PLAT_COMPONENT(YuanZhengEventBar)
    void Fields(plat::FieldVisitor& v) override;

    void Create(int32_t l);
    // The default argument lets one method serve both direct calls and the event callback.
    void Show(const EventParam& = {});

    int32_t line = -1;
    std::vector<plat::Ref<YuanZhengEventCell>> cells;

protected:
    void Start() override;

private:
    BusListeners listeners_;
    bool started_ = false;
};
