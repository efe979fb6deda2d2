/*
 * Fills a full bracket from one model, which may be the player's own or another. Create keeps the
 * model and requests its data, and every model event then has Show refill all the cards, the title
 * and the champion. The champion's head and name are copied from the final's card, so that card
 * has to be filled first.
 */
#include "pvp/arena/knockout/XueZhanZongLanPanel.h"

#include "core/MyDateTime.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "pvp/arena/ArenaUi.h"
#include "pvp/arena/knockout/XueZhanUi.h"
#include "pvp/arena/knockout/XueZhanYaZhuMiniCell.h"
#include "pvp/arena/knockout/XueZhanYaZhuPanel.h"
#include "pvp/arena/knockout/XueZhanZongLanSmallPanel.h"
#include "pvp/arena/model/XueZhanBiWuVo.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "ui/widgets/ScreenKit.h"
#include "core/DataPool.h"

namespace {

// Cards past the end of the list get a null bout instead of being skipped: with 16 cards and 10
// bouts, cards 10 to 15 receive null.
void Fill(const std::vector<plat::Ref<XueZhanYaZhuMiniCell>>& cells, const XueZhanModel::Bouts* list, int32_t round,
          XueZhanModel* m) {
    for (size_t i = 0; i < cells.size(); ++i)
        if (XueZhanYaZhuMiniCell* c = cells[i].Get()) c->Create(list && i < list->size() ? (*list)[i] : nullptr, round, m);
}

} // namespace

std::string XueZhanZongLanPanel::SeasonTitle(int64_t nowMs) {
    const MyDateTime t(nowMs / 1000, 8);
    const int day = t.dayOfWeek();
    // The switch falls at the moment bets for round 32 open in the popup's schedule, so the two
    // must change together. Friday 14:59 still gives the first title, Friday 15:00 the second.
    return day <= 4 || (day == 5 && t.Hour() < 15) ? "上赛季" : "本赛季";
}

void XueZhanZongLanPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("imgTitle", imgTitle);
    v.Field("cells0", cells0);
    v.Field("cells1", cells1);
    v.Field("cells2", cells2);
    v.Field("cells3", cells3);
    v.Field("cellsChampion", cellsChampion);
    v.Field("championHead", championHead);
    v.Field("championName", championName);
    v.Field("btnSmall", btnSmall);
}

void XueZhanZongLanPanel::Start() {
    if (plat::GameObject* go = btnSmall.Get()) BindClick(go, "BtnClick", &XueZhanZongLanPanel::BtnClick);
    listeners_.Add(XueZhanModel::kPdBiWu, RefCallback(this, &XueZhanZongLanPanel::Show));
    listeners_.Add(XueZhanModel::kPdQuanMing, RefCallback(this, &XueZhanZongLanPanel::Show));
    // Stays hidden until Show runs with a model, so unfilled cards are not seen.
    ScreenKit::Show(scroller, false);
}

void XueZhanZongLanPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void XueZhanZongLanPanel::Create(XueZhanModel* model) {
    // Set before the request, because Show gives up while the model is null.
    nowXueZhanModel = model;
    XueZhanUi::FetchAll(model);
}

void XueZhanZongLanPanel::Show(const EventParam&) {
    Dispatch("Show(EventParam)", [&] {
        XueZhanModel* m = nowXueZhanModel;
        if (!m) return;
        const int64_t now = DataPool::ServerNow();
        if (plat::UILabel* t = imgTitle.Get()) {
            t->gameObject()->SetActive(!m->biwu32.empty());
            t->SetText(SeasonTitle(now));
        }
        ScreenKit::Show(scroller, true);
        Fill(cells0, &m->biwu32, 32, m);
        Fill(cells1, &m->biwu16, 16, m);
        Fill(cells2, &m->biwu8, 8, m);
        Fill(cells3, &m->biwu4, 4, m);
        XueZhanYaZhuMiniCell* fin = cellsChampion.Get();
        if (fin) fin->Create(m->biwu2, 2, m);
        const int winner = m->biwu2 ? XueZhanUi::Winner(*m->biwu2) : 0;
        // If the card is missing, no winner exists or the result may not be shown yet, control
        // falls through to the unknown champion below.
        if (fin && winner != 0 && XueZhanUi::Revealed(2, now)) {
            const plat::UITexture* pic = (winner == 1 ? fin->icon0 : fin->icon1).Get();
            const plat::UILabel* name = (winner == 1 ? fin->txtName0 : fin->txtName1).Get();
            if (plat::UITexture* head = championHead.Get(); head && pic) head->SetTexture(pic->texture());
            if (plat::UILabel* l = championName.Get()) {
                // Names are typed by players, so markup in them must not be interpreted.
                l->SetSupportEncoding(false);
                l->SetText(name ? name->text() : std::string());
            }
            return;
        }
        XueZhanUi::Kong(championHead.Get());
        ScreenKit::Text(championName, "？？？");
    });
}

void XueZhanZongLanPanel::BtnClick(plat::GameObject* obj) {
    if (!obj) return;
    const std::string& name = obj->name();
    // Here final is an ordinary variable name. The replay and support branches need this bout and
    // do nothing without it; the 2 they pass is the final's round.
    const auto final = nowXueZhanModel ? nowXueZhanModel->biwu2 : nullptr;
    if (name == "btnSmall") {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::XueZhanZongLanSmallPanel);
        if (auto* p = go ? go->GetComponent<XueZhanZongLanSmallPanel>() : nullptr) p->Create(nowXueZhanModel);
    } else if (name == "btnVedio" && final) {
        XueZhanUi::Replay(nowXueZhanModel, final->index, 2);
    } else if (name == "btnZhiChi" && final) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::XueZhanYaZhuPanel);
        if (auto* p = go ? go->GetComponent<XueZhanYaZhuPanel>() : nullptr) p->Create(final, 2, nowXueZhanModel);
    }
}
