#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
} // namespace plat
struct StaticEquipVo;
struct StaticHeroVo;
struct StaticItemVo;

// The looks the shop cell and the purchase dialog share: currency icons, the goods table of
// currency rewards, the hero grade and stars, the quality frame and its effect; and the diamonds
// held, which the purchase dialogs weigh a price against.
namespace ShopUi {
// Public icon of a price; empty keeps the icon shown (the dialog's "unchanged" entries).
std::string CellCostIcon(int type);
std::string CellCost0Icon(int type);
std::string DialogCostIcon(int type);
std::string DialogCost0Icon(int type);
// Icon and name of goods that are a currency or resource; false for other types.
bool CurrencyGoods(int type, std::string& icon, std::string& name);
// The grade sprite of a hero colour; empty for other colours.
std::string GradeSprite(int color);
// Sets a public icon, loading it only when it differs from the one `shown` names (a missing
// picture is not looked for again on every redraw).
void SetPublicIcon(const plat::Ref<plat::UITexture>& tex, std::string& shown, const std::string& name);
// The same for an equipment or hero picture; `shown` records it as "equip/NAME" or "hero/NAME".
void SetEquipIcon(const plat::Ref<plat::UITexture>& tex, std::string& shown, const std::string& icon);
void SetHeroIcon(const plat::Ref<plat::UITexture>& tex, std::string& shown, const std::string& icon);
// The first `star` of the star objects shown, the rest hidden.
void ShowStars(const std::vector<plat::Ref<plat::GameObject>>& xx, int star);
// A hero's grade group: shown, its stars and its grade sprite at natural size.
void ShowHeroGrade(const plat::Ref<plat::GameObject>& heroGroup, const std::vector<plat::Ref<plat::GameObject>>& xx,
                   const plat::Ref<plat::UISprite>& colorImage, const StaticHeroVo& hero);
// The frame of equipment of colour 8 and above: switched off, its effect created under it.
void EffectFrame(plat::UISprite* frame, int color, bool centredOrigin);
void DestroyChildren(plat::GameObject* go);
const StaticEquipVo* Equip(int id);
const StaticHeroVo* Hero(int id);
const StaticItemVo* Item(int id);
// The role's diamonds; 0 without the player data.
int64_t Diamonds();
} // namespace ShopUi
