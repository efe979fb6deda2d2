#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {
class GameObject;
class UILabel;
class UITexture;
} // namespace plat
class HeroIcon;
class XueZhanBiWuVo;
class XueZhanModel;

// What every knockout screen draws alike: head pictures, the winner of a bout, when a round's
// result may be shown, greyed sides and the lines towards the next round.
namespace XueZhanUi {
// The hero's head picture, or "kong" when the hero table has no such row.
void Head(plat::UITexture* tex, int32_t templateId);
void Kong(plat::UITexture* tex);
// A line-up icon of a hero template at star and grade 0 (0 draws the empty look); an awakened
// hero wears its awakening skin's picture where the tables have one.
void ShowHero(HeroIcon* icon, int32_t templateId, const std::vector<int32_t>& awakened);
// 1 or 2 when a non-empty winner id names that side, else 0.
int Winner(const XueZhanBiWuVo& vo);
// fights(round) + 180 s has passed, or this week's knockout has not opened (last week's shows).
bool Revealed(int32_t round, int64_t now);
bool FightsRevealed(int32_t round, int64_t now); // the first clause only
bool BetOpen(int32_t round, int64_t now);
// Whether the player staked in the latest round of the model, inside its bet window.
bool StakedInLatestRound(const XueZhanModel& m, int64_t now);
// Every sprite under a line object grey (63/255) or white.
void Line(plat::GameObject* line, bool white);
void Grey(plat::GameObject* side, bool grey);
bool OwnModel(const XueZhanModel* m);
// A side's champion handicap: the group shown with "-" + 10 x run + "%" when the run is not 0.
void Handicap(plat::GameObject* group, plat::UILabel* text, const XueZhanModel* m, const std::string& roleId);
// Sends a bracket operation to the request of the model's bracket (271, or 282 all-server).
void Ask(const XueZhanModel* m, int operate, int32_t index, int32_t round);
// Asks for a bout's replay (271, or 282 for the all-server bracket) and names its round for the
// replay's title and result.
void Replay(const XueZhanModel* m, int32_t index, int32_t round);
// Asks for the whole bracket the model stands for (271, or 282 for the all-server one).
void FetchAll(const XueZhanModel* m);
} // namespace XueZhanUi
