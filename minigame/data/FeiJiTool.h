#pragma once
#include <string>
#include <vector>

#include "startup/config/StaticFeiJiPiFuPool.h"

namespace plat {
class GameObject;
}

// Skin-bonus arithmetic and texts, and the locked look of skin cells and achievement rows.
class FeiJiTool {
public:
    // The bonus one entry adds to a base quantity: addType 1 value percent of it, 0 the value
    // itself; any other addType adds the base once more.
    static float GetAddValue(const FeiJiAttributeVo& arrVo, float originValue);
    // The sum of GetAddValue over the entries of kind `att` (a skin's bonuses of one kind).
    static float GetAddValues(const std::vector<FeiJiAttributeVo>& arr, int32_t att, float originValue);
    // "磁铁持续时间+20%" and the like; kind 6 names itself without a value, kind 0 is empty.
    static std::string GetDesc(const FeiJiAttributeVo& attVo);
    // Black (locked) or white, every sprite and texture under obj, inactive ones included.
    static void SetImgGrey(plat::GameObject* obj, bool bl);
};
