#pragma once
#include <cstdint>
#include <string>

// The prices recruitment shows and checks before it sends. The ten price follows the shop's
// double arithmetic (a discounted price may keep its decimals); the hundred pull's unit is
// floored in single precision, as the server charges it.
class ZhaoMuPrice {
public:
    static constexpr int32_t kTicket = 4300027;

    // The ten price as shown: price - R, or price x 0.9 - R while the discount holds.
    static std::string TenText(int32_t price, int32_t shilianchou, bool discount);
    // The diamonds a ten pull needs (double): compared with the diamonds held.
    static double TenCost(int32_t price, int32_t shilianchou, bool discount);

    struct Hundred {
        int32_t unit = 0;        // diamonds per paid ten pull before the talent
        int32_t price = 0;       // diamonds for the paid pulls
        int32_t costItemNum = 0; // tickets used, 0 to 10
    };
    static Hundred HundredPrice(int32_t price, int32_t shilianchou, bool discount, int32_t tickets);
    static std::string HundredQuestion(const Hundred& h);

    // A double in its shortest general form: no decimals when whole.
    static std::string Number(double v);
};
