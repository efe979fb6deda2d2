#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"

namespace plat {
class GameObject;
class UITexture;
} // namespace plat
class DropItem;
struct StaticAchievementVo;
struct StaticTitleVo;

// What the achievement views share: the series of a tab, the title a series grants, its
// picture, and reward icons.
namespace AchievementUi {
using Series = std::vector<const StaticAchievementVo*>;

// The tab's series: rows grouped by `type` in the order the types first appear, steps in file order.
std::vector<Series> SeriesOf(int32_t tab);
// The title row of the step's `titleId`, or nothing.
const StaticTitleVo* TitleOf(const StaticAchievementVo& step);
// A picture of the title folder. A name that could leave the folder ("..", "/" or "\") is
// not used (logged): table text never picks another file.
void SetPicture(const plat::Ref<plat::UITexture>& ref, const std::string& name);
// Hides every icon, then fills one per "#"-separated reward while icons remain.
void FillRewards(const std::vector<plat::Ref<DropItem>>& drops, const std::string& rewards, bool ifBi);
// Destroys every child (at the end of the frame, as destruction goes).
void ClearChildren(plat::GameObject* go);
} // namespace AchievementUi
