#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class DropItem;

// The herb choice of the quiz exchange (panel 1024): the five herbs with the counts the bag
// holds; a tap hands the herb to the caller.
class YaoCaoChoosePanel : public BasePanel {
public:
    PLAT_COMPONENT(YaoCaoChoosePanel)

    static constexpr int32_t kHerbs[5] = {4000001, 4000002, 4000003, 4000004, 4000019};
    // How many of an item the bag holds (0 when none).
    static int64_t BagCount(int32_t itemId);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(std::function<void(int32_t itemId)> choice);
    void ShowView(const EventParam& = {});

    std::vector<plat::Ref<DropItem>> drops;
    std::function<void(int32_t)> func;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
