/*
 * Shared drawing, timing and request helpers for the knockout screens. The functions keep no state
 * of their own: callers pass the bracket model and the server time in milliseconds, and the time
 * rules compare that with the moments from XueZhanYaZhuPanel::getTargetTime, where stage 1 opens
 * betting, 2 closes it and 3 starts the fights. Requests pass through Ask, which picks the packet
 * by asking whether the model is the one the player data holds for this server.
 */
#include "pvp/arena/knockout/XueZhanUi.h"

#include <algorithm>

#include "core/DataPool.h"
#include "hero/attr/HeroTables.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/arena/knockout/XueZhanYaZhuPanel.h"
#include "pvp/arena/model/XueZhanBiWuPacket.h"
#include "pvp/arena/model/XueZhanQuanMingPacket.h"
#include "pvp/arena/panels/XueZhanJJCPanel.h"
#include "pvp/arena/model/XueZhanBiWuVo.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "ui/text/AITool.h"

// Ask puts one operation number into either packet, so the build has to stop if the two
// enumerations drift apart.
static_assert(XueZhanBiWuPacket::LUXIANG == XueZhanQuanMingPacket::LUXIANG &&
              XueZhanBiWuPacket::GETALLDATA == XueZhanQuanMingPacket::GETALLDATA &&
              XueZhanBiWuPacket::GETONEDATA == XueZhanQuanMingPacket::GETONEDATA);

namespace {
// An awakened hero wears its awakening skin's picture; a missing row keeps the hero's own.
void AwakenedLook(HeroIcon* icon, int32_t templateId, const std::vector<int32_t>& awakened) {
    if (!icon || templateId == 0 || std::find(awakened.begin(), awakened.end(), templateId) == awakened.end()) return;
    const StaticPiFuVo* skin = HeroTables::JueXingSkin(templateId);
    if (skin && icon->icon) icon->icon->SetTexture("PicRes/heroIcon/" + skin->icon);
}
} // namespace

namespace XueZhanUi {

void ShowHero(HeroIcon* icon, int32_t templateId, const std::vector<int32_t>& awakened) {
    if (!icon) return;
    auto simple = std::make_shared<SimpleHeroVo>();
    simple->templateId = templateId;
    icon->CreateRankIcon(std::move(simple));
    // Runs after CreateRankIcon so that the skin's picture replaces the one the plain template
    // gave.
    AwakenedLook(icon, templateId, awakened);
}

void Kong(plat::UITexture* tex) {
    if (!tex) return;
    const AssetPtr a = ResourceManager::GetPicRes("kong");
    // Falls back to the plain path when the resource lookup returns nothing, so the old head never
    // stays on a reused widget.
    tex->SetTexture(a ? a->name : std::string("PicRes/kong"));
}

void Head(plat::UITexture* tex, int32_t templateId) {
    if (!tex) return;
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroVo* hero = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
    if (hero) tex->SetTexture("PicRes/heroIcon/" + hero->icon);
    else Kong(tex);
}

int Winner(const XueZhanBiWuVo& vo) {
    // A side without a player has an empty role id too, so an undecided bout would otherwise count
    // as won by that side.
    if (vo.winId.empty()) return 0;
    if (vo.winId == vo.roleId1) return 1;
    if (vo.winId == vo.roleId2) return 2;
    return 0;
}

// The comparison is strict: exactly 180000 ms after the fights start the result is still held
// back, one millisecond later it may show.
bool FightsRevealed(int32_t round, int64_t now) { return XueZhanYaZhuPanel::getTargetTime(round, 3, now) + 180000 < now; }

bool Revealed(int32_t round, int64_t now) {
    return FightsRevealed(round, now) || now < XueZhanYaZhuPanel::getTargetTime(32, 1, now);
}

bool BetOpen(int32_t round, int64_t now) {
    // Both ends are exclusive, so a bet is refused at the exact opening and closing moments.
    return XueZhanYaZhuPanel::getTargetTime(round, 1, now) < now && now < XueZhanYaZhuPanel::getTargetTime(round, 2, now);
}

bool StakedInLatestRound(const XueZhanModel& m, int64_t now) {
    // A final with index 0 counts as not drawn yet, and the search goes on to the earlier rounds.
    if (m.biwu2 && m.biwu2->index != 0) return m.biwu2->ya1 + m.biwu2->ya2 != 0 && BetOpen(2, now);
    for (int32_t r : {4, 8, 16, 32}) {
        const XueZhanModel::Bouts* list = m.Round(r);
        if (!list || list->empty()) continue;
        const bool any = std::any_of(list->begin(), list->end(), [](const auto& b) { return b && b->ya1 + b->ya2 != 0; });
        // The first round that has bouts decides alone. With rounds 8 and 16 both filled, a stake
        // left in round 16 is ignored and the answer rests on round 8 and its window.
        return any && BetOpen(r, now);
    }
    return false;
}

void Line(plat::GameObject* line, bool white) {
    if (!line) return;
    const plat::Color c = white ? plat::Color{1, 1, 1, 1} : plat::Color{63 / 255.f, 63 / 255.f, 63 / 255.f, 1};
    for (auto* s : line->GetComponentsInChildren<plat::UISprite>(true)) s->SetColor(c);
}

void Grey(plat::GameObject* side, bool grey) { AITool::SetImgGrey(side, grey); }

bool OwnModel(const XueZhanModel* m) {
    const DataPool* pool = DataPool::instance;
    return pool && m && m == pool->xueZhanModel.get();
}

void Handicap(plat::GameObject* group, plat::UILabel* text, const XueZhanModel* m, const std::string& roleId) {
    const int32_t wins = m ? m->GetLastWinNum(roleId) : 0;
    if (group) group->SetActive(wins != 0);
    // A run of 3 gives "-30%". At 0 the old text stays, hidden with its group.
    if (text && wins != 0) text->SetText("-" + std::to_string(10 * wins) + "%");
}

// Any model other than this server's own, null included, goes to the all-server request.
void Ask(const XueZhanModel* m, int operate, int32_t index, int32_t round) {
    // Both requests number their shared operations alike (replay 2, whole bracket 3, one bout 4).
    if (OwnModel(m)) {
        XueZhanBiWuPacket pkt;
        pkt.operate = operate;
        pkt.index = index;
        pkt.rank = round;
        ScreenKit::Send(pkt);
    } else {
        XueZhanQuanMingPacket pkt;
        pkt.operate = operate;
        pkt.index = index;
        pkt.rank = round;
        ScreenKit::Send(pkt);
    }
}

void Replay(const XueZhanModel* m, int32_t index, int32_t round) {
    Ask(m, XueZhanBiWuPacket::LUXIANG, index, round);
    // The replay answer is shown elsewhere, so the round is left in this static for that screen to
    // read.
    XueZhanJJCPanel::NowBattleType = round;
}

// The whole-bracket operation names no bout, hence index and round 0.
void FetchAll(const XueZhanModel* m) { Ask(m, XueZhanBiWuPacket::GETALLDATA, 0, 0); }

} // namespace XueZhanUi
