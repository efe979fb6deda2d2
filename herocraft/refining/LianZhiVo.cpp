/*
 * Works out a batch's time left from its start and unit count, and turns it into a bar fill and a
 * clock text.
 */
#include "herocraft/refining/LianZhiVo.h"

#include "ui/text/AITool.h"

int64_t LianZhiVo::Remain(int64_t now) const {
    // C++ division truncates toward zero, as the shown seconds must.
    return (startTime - now) / 1000 + int64_t(num) * kUnitSeconds;
}

float LianZhiVo::Fill(int64_t now) const {
    if (num <= 0) return 0.f;
    const int64_t r = Remain(now);
    // Two units with 3600 seconds left give 3600 / 14400 = 0.25.
    return float(double(r > 0 ? r : 0) / (double(num) * 120 * 60.0));
}

std::string LianZhiVo::Clock(int64_t remain) {
    const int64_t r = remain > 0 ? remain : 0;
    return AITool::SetNumTo2Lenth(int(r / 3600)) + ":" + AITool::SetNumTo2Lenth(int(r % 3600 / 60)) + ":" +
           AITool::SetNumTo2Lenth(int(r % 60));
}
