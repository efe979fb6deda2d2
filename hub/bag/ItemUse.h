#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "hub/bag/PackageVo.h"

struct StaticItemVo;

// What the two item dialogs share: the amount stepper and the use button.
class ItemUse {
public:
    static constexpr int32_t kHomeItemFirst = 4200001;
    static constexpr int32_t kHomeItemLast = 4200009;

    static bool IsHomeItem(int32_t itemId) { return itemId >= kHomeItemFirst && itemId <= kHomeItemLast; }

    // The stepper's buttons ("btnMax", "btnMin", "btnSmall", "btnBig"); false for another name.
    static bool Step(const std::string& button, int32_t& nowNum, int32_t maxNum);

    struct Outcome {
        bool closed = false; // the dialog was closed
        int32_t sent = 0;    // the amount request 3 asked for; 0 when none was sent
    };
    // The use button of a dialog (its own panel id `dialogId`). A home item opens the home
    // screens; otherwise the role's level is checked and request 3 sent with the amount kept
    // within what the entry holds now.
    static Outcome Use(int dialogId, const std::shared_ptr<PackageVo>& entry, const StaticItemVo& row, int32_t nowNum);

private:
    static void UseHomeItem(int dialogId, int32_t itemId);
};
