#pragma once
#include <cstdint>

struct StaticVipVo;

class VipTool {
public:
    // The VIP row an amount in yuan reaches: the last whose threshold it meets; none below the first.
    static const StaticVipVo* GetVip(int32_t rmb);
};
