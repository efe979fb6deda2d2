#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "startup/config/StaticHeroPool.h"

class SelectGroup;
class SpineHeroView;
namespace plat {
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UISpriteAnimation;
class UILabel;
class UISprite;
class UITexture;
} // namespace plat

// The steps the battlefield's draft and the event copy's picks share: the offered heroes'
// figures, the highlight of the one selected, its details and the spark that flies to the row.
namespace ZhanChangDraftSteps {
using Spots = std::vector<plat::Ref<plat::TweenScale>>;

// The offer slots' click areas and the group's taps, off while a pick flies.
void SetSlotsEnabled(SelectGroup* g, bool on);
// Rebuilds one figure per offer slot; a slot whose id is 0 or has no row stays empty (logged).
void BuildOffers(const std::vector<int32_t>& ids, const StaticHeroPool* pool, const Spots& tsHero,
                 const Spots& tsHeroParent, std::vector<std::optional<StaticHeroVo>>& rows,
                 std::vector<plat::Ref<SpineHeroView>>& views);
// The selected figure attacks and grows, the others stand grey.
void Highlight(const std::vector<plat::Ref<SpineHeroView>>& views, const Spots& tsHero, int index);
// A change of offer: the new slot's frame animation runs and the details fade out; `back` (the
// owner's fade-in) is due `wait` seconds after the last change of a burst of quick taps.
void FadeOutDetails(const std::vector<plat::Ref<plat::UISpriteAnimation>>& aniSprits, int pos,
                    const plat::Ref<plat::TweenAlpha>& alpha, const plat::Ref<plat::TweenPosition>& move,
                    const TimeLineCall& back, float wait, plat::GameObject* owner);
// The fade-in, with `back` no longer due.
void FadeInDetails(const plat::Ref<plat::TweenAlpha>& alpha, const plat::Ref<plat::TweenPosition>& move, const TimeLineCall& back);
// Name, duty on one line, role sprite and race icon of `hero`.
void ShowDetails(const StaticHeroVo& hero, const plat::Ref<plat::UILabel>& txtName,
                 const plat::Ref<plat::UILabel>& txtDuty, const plat::Ref<plat::UISprite>& imgType,
                 const plat::Ref<plat::UITexture>& imgZhongZu);
// The second and third choose effects: a spark under `parent` from `from` along a random curve
// to `to` (both in the parent's space), and the landing burst there.
void FlySpark(plat::GameObject* parent, plat::Vec3 from, plat::Vec3 to);
// Where the spark of the pick lands: the row's cell the pick fills, or its last cell once the
// run holds more heroes than the row shows at once.
plat::GameObject* EftTarget(const std::vector<plat::Ref<plat::GameObject>>& tsEftTarget, size_t held);
} // namespace ZhanChangDraftSteps
