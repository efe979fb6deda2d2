#pragma once
#include <cstdint>
#include <memory>
#include <string>

class HeroVo;
struct StaticJueXingVo;

// The rules the awakening list's rows and cells share.
class JueXingUi {
public:
    enum class Marker { YiJueXing, RenWuZhong, WeiJueXing, WeiHuoDe };

    // The owned copy shown for a template: highest rank, then highest power; none when no copy
    // is owned. Rows and cells choose alike, so the rank check on starting sees the copy shown.
    static std::shared_ptr<HeroVo> ChooseCopy(int32_t templateId);
    static Marker MarkerOf(int32_t templateId, bool owned);
    // A press on a row or cell: the refusal tip, else the awakening panel of the chosen copy.
    static void Press(const StaticJueXingVo& row);
    // 1 "附加技能", 2 "被动技能", 3 "防御技能"; empty for another type.
    static std::string SkillTypeLabel(int32_t skillType);
};
