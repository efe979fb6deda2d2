#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/CallBack.h"

#include "platform/runtime/GameObject.h"
#include "ui/panels/PANEL_ID.h"

namespace plat {
class UISprite;
} // namespace plat
struct StaticHeroVo;
struct ZhanChangHeroVo;
class StaticHeroPool;
class EndlessScrollView;

// The few steps every battlefield screen repeats.
namespace ZhanChangUi {
bool IsOpen(PANEL_ID id);
// A local key: login name, server id and the word.
std::string Key(const std::string& word);
// 1 = Monday ... 7 = Sunday, of the server clock in UTC+8.
int Weekday();
bool Weekend();
// The hero icon of a run hero: its awakened skin's when awakened, else its row's; empty when
// the template id has no row.
std::string HeroIcon(const StaticHeroPool* pool, const ZhanChangHeroVo& hero);
// The skin id an awakened hero wears, 0 when none.
int32_t JueXingSkin(int32_t templateId);
// The shortest text that reads back as the same float ("0.3", "20", "15").
std::string ShortFloat(float v);
// A list emptied and filled with one row of `bar` per entry, back at the scroll offset it had.
void Refill(EndlessScrollView* list, const char* bar, std::vector<std::any> rows);
// The component C on the object a bus event (PnClose, a slot's tap) was raised with.
template <class C>
C* Of(const EventParam& arg) {
    const plat::ObjRef* ref = std::any_cast<plat::ObjRef>(&arg);
    auto* go = ref ? static_cast<plat::GameObject*>(ref->Get()) : nullptr;
    return go ? go->GetComponent<C>() : nullptr;
}
// The run's row of gems: a won battle lights the win gem of its progress entry, a lost one the
// next loss gem. Indexes the server sends outside the gems light nothing.
struct Gems {
    int losses = 0;
    int lastWinGem = 0; // the gem of the last won battle
};
Gems ShowGems(const std::vector<int32_t>& progressList, const std::vector<bool>& winLoseList,
              const std::vector<plat::Ref<plat::UISprite>>& win, const std::vector<plat::Ref<plat::UISprite>>& fail);
} // namespace ZhanChangUi
