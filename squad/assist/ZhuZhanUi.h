#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct AttributeVo;
class EndlessScrollView;
class HeroVo;
struct StaticHeroVo;
struct StaticZhuZhanVo;
namespace plat {
class GameObject;
class Tween;
}

// Small steps the assist screens share.
class ZhuZhanUi {
public:
    // The "Config/ZhuZhan" row of a main hero; none (logged once per template) when missing.
    static const StaticZhuZhanVo* Row(int32_t templateId);
    // The first attribute of a slot; none when the row has none there.
    static const AttributeVo* SlotAtt(const StaticZhuZhanVo* row, int32_t pos);
    // The attribute's name without "百分比".
    static std::string AttName(int32_t attLogic);
    static std::string Strip(std::string text);
    // A percent of an attribute value: the percent / 100 in single precision times the value,
    // cut toward zero, as the player is shown it.
    static int64_t Value(int32_t percent, double attValue);
    // The exclusive hero of slot `pos` (1 to 4), 0 for none.
    static int32_t ZhuanShu(const StaticZhuZhanVo* row, int32_t pos);
    // Rows of five places: at least eight, one more for each further five.
    static size_t GridRows(size_t entries);
    // Empties the list and adds GridRows(entries) rows of `bar`, each made by `row` from the index
    // of its first entry, then shows the list from the top.
    static void FillGrid(EndlessScrollView* list, const char* bar, size_t entries, const std::function<std::any(size_t)>& row);
    // The filter tabs of both hero lists.
    static bool CheckSelect(int tab, const StaticHeroVo& hero);
    static int32_t Color(int32_t templateId);
    // A talk bubble: shown, its tween plays in from the start; hidden, back at the start.
    static void Bubble(plat::GameObject* bubble, plat::Tween* tween, bool show);
};
