#pragma once
#include "startup/config/AttributeVo.h"
#include "startup/config/SkillAttributeVo.h"
#include "startup/config/TaozhuangAttributeVo.h"

#include <cstdint>
#include <string>
#include <vector>

#include <functional>

#include "platform/runtime/Math.h"

namespace plat {
class GameObject;
}
class EquipVo;
struct StaticEquipVo;

// Stateless text helpers shared by the hero, talent and equipment screens. Main thread only.
class AITool {
public:
    // The player-facing name of an attribute id; empty for an id without one.
    static std::string GetAttributeDesc(int32_t attLogic);
    // Rounds toward minus infinity. Values beyond int32 saturate and NaN gives 0, so that no
    // table value can make the conversion undefined.
    static int32_t changeNoDecimal(float x);

    // A talent's bonus at `lv` (level minus 1, 0 when not learned): the entries' texts joined
    // with nothing between them.
    static std::string GetStaticAttribute(const std::vector<SkillAttributeVo>& atts, int32_t lv);
    // The text of a talent entry with an id GetStaticAttribute does not know: empty, unless a
    // script fills the slot "AITool.GetOtherStaticAttribute", which is called with
    // (type, startValue, growValue) and whose returned text is used.
    static std::string GetOtherStaticAttribute(const SkillAttributeVo& att);

    // One line per known id (1 to 38), each ending in "\n"; with ifBaifenbi every line carries "%".
    static std::string GetAttribute(const std::vector<AttributeVo>& atts, bool ifBaifenbi);
    // The first list as GetAttribute with shorter labels, then the second list under its own
    // labels (percent only for rate ids). Nothing is summed.
    static std::string GetAttributeAdd(const std::vector<AttributeVo>& atts, const std::vector<AttributeVo>& atts2,
                                       bool ifBaifenbi);
    // Exactly one text per attribute, empty for an id without a label, values truncated.
    static std::vector<std::string> GetAttributeArr(const std::vector<AttributeVo>& atts);

    // Equipment texts. A piece whose equipment row is missing is logged and shows nothing.
    // The label and the value text of one attribute of a piece (null: no piece), with the
    // strengthening bonus (never for a set bonus) and the cut of a sealed piece worn below its
    // level requirement; empty for an id the equipment screens do not show.
    static std::vector<std::string> GetAttributeArr(const AttributeVo& atts, const EquipVo* vo, bool ifTaoZhuang);
    // One line per shown attribute of the piece.
    static std::string GetEquipAttribute(const EquipVo& vo);
    // "N件  label+value", or empty for an id not shown.
    static std::string GetTaozhuangAttribute(const TaozhuangAttributeVo& atts);

    // Equipment orders: -1 when h1 sorts first, 1 when after, 0 when the keys tie. Pieces
    // without an equipment row sort after those with one.
    static int SortEquip(const EquipVo& h1, const EquipVo& h2);
    static int SortEquipDesc(const EquipVo& h1, const EquipVo& h2);
    static int SortByZhuangDeng(const EquipVo& h1, const EquipVo& h2);
    static int SortEquipByStrenth(const EquipVo& h1, const EquipVo& h2);
    static int SortEquipByZhanLi(const EquipVo& h1, const EquipVo& h2);
    // SortEquip's keys with the strengthen level as a proper last key (higher first): a strict
    // weak order for std::sort and std::stable_sort. SortEquip itself never yields -1 on that key.
    static bool SortEquipLess(const EquipVo& h1, const EquipVo& h2);
    // One-click equipping's choice among one slot's candidates; nullptr for an empty list.
    static EquipVo* GetPowerfulEquip(const std::vector<EquipVo*>& arr);
    static std::string GetBodyWareType(const StaticEquipVo& staticEquip);
    static std::string GetBodyWareSprite(int type);
    // The frame prefix of a body slot 1..8 ("img_zuo2_" for the helmet ...); empty for any other.
    static std::string GetBodyFramePrefix(int pos);
    // The frame colour word of a quality 1..7 ("bai" ... "yin"); empty for any other.
    static std::string GetFrameColorWord(int color);

    // A well-formed resident identity number: 18 characters (with its check character) or the
    // older 15-digit form; any other length is false.
    static bool CheckIDCard(const std::string& idNumber);
    static bool CheckIDCard15(const std::string& idNumber);
    static bool CheckIDCard18(const std::string& idNumber);

    // Display helpers.
    // The store-channel name of this build.
    static std::string GetPlatName();
    // Tints every sprite and texture under obj, inactive ones too: black (locked) or white.
    static void SetImgGrey(plat::GameObject* obj, bool bl);
    // Colours every active sprite and texture under obj.
    static void SetImgColor(plat::GameObject* obj, const plat::Color& color);
    // Quality frame sprite by colour grade; empty for an unknown grade.
    static std::string GetColorBg(int color);
    // Set pieces take the set frames, other pieces GetColorBg of their colour.
    static std::string GetEquipColorBg(const StaticEquipVo& staticEquip);
    static std::string GetHeroTypeIcon(int type);
    static plat::Color GetHeroNameColor(int color);
    static plat::Color GetRareColor(int rare);
    // Short texts with "万" or "亿" from six characters on.
    static std::string ZipNumber(int32_t num);
    static std::string ZipNumber(int64_t num);
    // "," between groups of three digits.
    static std::string SplitNumber(int64_t num);
    // A single character gets a leading "0".
    static std::string SetNumTo2Lenth(int num);
    static std::string GetMapName(int charpterId);
    // Midnight of the last day of the month before (server date in `timezone` + deltaMonth
    // months), in ms since the epoch.
    static int64_t GetDay1Tick(int deltaMonth, int timezone);
    // Runs action and logs "tag : N ms".
    static void LogCallBackCostTime(const std::function<void()>& action, const std::string& tag);
};
