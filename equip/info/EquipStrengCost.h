#pragma once
#include <cstdint>
#include <string>

class EquipVo;

// The gold that strengthening a piece costs, as the detail and compare panels show and charge
// it. Sums are 64-bit integers and the 90 % discount is floor(total x 9 / 10), so large sums
// stay exact.
class EquipStrengCost {
public:
    struct Limit {
        int levels = 0;      // levels the to-the-limit button asks for
        int64_t charged = 0; // what those levels cost, discount applied
    };

    static int64_t Discounted(int64_t total, bool discount) { return discount ? total * 9 / 10 : total; }
    // The next level's price; false when the table has no row for it.
    static bool NextPrice(const EquipVo& vo, int64_t& price);
    // The next level's price text ("0" without a row).
    static std::string OnePriceText(const EquipVo& vo, bool discount);
    // Up to the role level, level by level while the charged total stays within the gold; a
    // level without a price row costs nothing and still counts.
    static Limit ToLimit(const EquipVo& vo, int roleLevel, int64_t gold, bool discount);
    // The to-the-limit price shown beside the button: the undiscounted walk stops after the
    // first level the gold cannot pay, so it shows what one more level would take; the
    // discount is applied to that total.
    static int64_t LimitPreview(const EquipVo& vo, int roleLevel, int64_t gold, bool discount);
    // The red dot of the detail panels (gold at least the price) and of the body slots (more
    // than the price): a next row, below the role level, not strengthen-locked.
    static bool PanelDot(const EquipVo& vo, int roleLevel, int64_t gold);
    static bool BodyDot(const EquipVo& vo, int roleLevel, int64_t gold);
};
