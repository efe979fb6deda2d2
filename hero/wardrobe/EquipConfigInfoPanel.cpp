/*
 * Edits one saved configuration on a copy and sends the result to the server as a list of piece
 * indexes. Show copies the saved pieces into tempVo and the bag into tempPackage; Toggle then
 * moves pieces between the two, and saveVo is only read. Edits arrive as events at UpdateBody,
 * which toggles, recounts the totals and rebuilds the bag rows. The picker works beside this: a
 * choice springs its list, the movement finds the entry nearest the marker, and that entry's
 * position filters the bag. Create must supply the configuration first, as the redraws return
 * early without one.
 */
#include "hero/wardrobe/EquipConfigInfoPanel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "equip/info/EquipPanelUi.h"
#include "equip/model/EquipModel.h"
#include "equip/save/EquipSaveModel.h"
#include "equip/save/EquipSavePacket.h"
#include "equip/save/EquipSaveVo.h"
#include "hero/model/HeroVo.h"
#include "hero/view/SpineHeroView.h"
#include "hero/wardrobe/EquipConfigBodyCell.h"
#include "hero/wardrobe/EquipConfigUi.h"
#include "hero/wardrobe/EquipConfigEquipBar.h"
#include "hero/wardrobe/EquipConfigPosBar.h"
#include "hero/wardrobe/EquipNameEditPanel.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIPanel.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectDataCallBack.h"

namespace {
using Pieces = std::vector<std::shared_ptr<EquipVo>>;

// Matches by pointer, not by index or template; a piece that isn't in the list is no error.
void Drop(Pieces& list, const std::shared_ptr<EquipVo>& p) {
    auto it = std::find(list.begin(), list.end(), p);
    if (it != list.end()) list.erase(it);
}

// Keeps list order and skips nulls. Order counts in OnSaves, which compares two such lists: {3, 7}
// and {7, 3} differ although the same pieces are worn.
std::vector<int32_t> IndexesOf(const Pieces& list) {
    std::vector<int32_t> out;
    for (const auto& e : list)
        if (e) out.push_back(e->index);
    return out;
}

// Null pieces go behind real ones and two nulls count as equal, as a strict ordering requires. The
// stable sort keeps pieces that SortEquipLess ranks equal in their previous order.
void SortBag(Pieces& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a && b ? AITool::SortEquipLess(*a, *b) : bool(a) && !b;
    });
}

// Returns a copy of the list, so Toggle can change tempPackage without altering the model. The
// pieces themselves stay shared.
Pieces BagPieces() {
    const DataPool* d = DataPool::instance;
    return d && d->equipModel ? d->equipModel->items : Pieces{};
}

// Positions of the picker, a blank spacer at each end and "all" in the middle.
constexpr int kPickerPos[] = {0, 1, 2, 3, 4, -1, 5, 6, 7, 8, 0};
} // namespace

void EquipConfigInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("topPanel", topPanel);
    v.Field("myscroller", myscroller);
    v.Field("tsScroller", tsScroller);
    v.Field("tsSelect", tsSelect);
    v.Field("inputName", inputName);
    v.Field("btnEditName", btnEditName);
    v.Field("btnSave", btnSave);
    v.Field("txtNowWare", txtNowWare);
    v.Field("bg", bg);
    v.Field("groupHero", groupHero);
    v.Field("txtLiLiang", txtLiLiang);
    v.Field("txtMinJie", txtMinJie);
    v.Field("txtZhiLi", txtZhiLi);
    v.Field("txtRenXing", txtRenXing);
    v.Field("txtTiZhi", txtTiZhi);
    v.Field("txtShengMing", txtShengMing);
    v.Field("txtWuGong", txtWuGong);
    v.Field("txtWuFang", txtWuFang);
    v.Field("txtSuDu", txtSuDu);
    v.Field("txtFaGong", txtFaGong);
    v.Field("txtFaFang", txtFaFang);
    v.Field("txtShiFaLv", txtShiFaLv);
    v.Field("txtKangBaoLv", txtKangBaoLv);
    v.Field("txtBaoJiLv", txtBaoJiLv);
    v.Field("equips", equips);
}

void EquipConfigInfoPanel::Start() {
    for (auto* b : {btnEditName.Get(), btnSave.Get()})
        if (b) BindClick(b, "ClickBtn", &EquipConfigInfoPanel::ClickBtn);
    if (EventCenter* ev = EventCenter::instance; ev && !listening_) {
        ev->AddListener(GameEventTypeDefine::EquipConfig, CallBackFunctionWithObject(this, &EquipConfigInfoPanel::UpdateBody));
        ev->AddListener(EquipSaveModel::kPd, CallBackFunctionWithObject(this, &EquipConfigInfoPanel::OnSaves));
        listening_ = true;
    }
    // This reaches UpdatePackage, which does nothing while saveVo is null, so Start may run before
    // Create or after it.
    ShowPosBar();
}

void EquipConfigInfoPanel::Remove() {
    if (EventCenter* ev = EventCenter::instance; ev && listening_) {
        ev->RemoveListener(GameEventTypeDefine::EquipConfig, CallBackFunctionWithObject(this, &EquipConfigInfoPanel::UpdateBody));
        ev->RemoveListener(EquipSaveModel::kPd, CallBackFunctionWithObject(this, &EquipConfigInfoPanel::OnSaves));
    }
    listening_ = false;
}

void EquipConfigInfoPanel::Create(std::shared_ptr<EquipSaveVo> save) {
    saveVo = std::move(save);
    Show(EventParam());
}

void EquipConfigInfoPanel::OnSaves(const EventParam& obj) {
    if (!saveVo) return;
    // Unsaved edits survive a reorder in the list and a message about another configuration.
    bool lists = false;
    // The event holds a pointer to the message, hence the double indirection. An event of another
    // type gives null and leaves only the list comparison below.
    if (auto* const* msg = std::any_cast<const nlohmann::json*>(&obj); msg && *msg) {
        const nlohmann::json& m = **msg;
        if (auto it = m.find("als"); it != m.end() && it->is_array())
            for (const auto& a : *it) {
                // A missing index is 0, as before; one of another type names no configuration.
                const nlohmann::json* at = plat::GetMember(a, "index");
                int32_t index = 0;
                if (a.is_object() && (!at || plat::AsInt32(*at, index)) && index == saveVo->index) lists = true;
            }
    }
    // Show discards the working copy, so it runs only if the message lists this configuration or
    // its piece indexes differ from those noted at the last Show. With startIndexs {3, 7}, a saved
    // list of {3, 9} reloads, while an unchanged one redraws just the hero.
    if (lists || IndexesOf(saveVo->equips) != startIndexs) Show(EventParam());
    else ShowHero();
}

void EquipConfigInfoPanel::Show(const EventParam&) {
    if (!saveVo) return;
    if (auto* in = inputName.Get()) in->SetValue(saveVo->pageName);
    ShowHero();
    tempPackage = BagPieces();
    tempVo = std::make_shared<EquipSaveVo>();
    tempVo->index = saveVo->index;
    tempVo->pageName = tempVo->name = saveVo->pageName;
    // Copies the vector, so wearing or taking off a piece leaves saveVo's list intact.
    tempVo->equips = saveVo->equips;
    // Has to be noted together with the copy: a stale list would make OnSaves reload on an
    // unrelated message and drop the edits.
    startIndexs = IndexesOf(saveVo->equips);
    UpdateBody(EventParam());
}

void EquipConfigInfoPanel::ShowHero() {
    if (!saveVo) return;
    auto hero = EquipConfigUi::BoundHero(saveVo->index);
    plat::GameObject* holder = groupHero.Get();
    // A view of another hero or another pifuId is destroyed, not updated. The reference is cleared
    // with it because the code below creates a view only when it finds none.
    if (heroView.Get() && (!hero || heroView.Get()->heroId != hero->templateId || heroView.Get()->pifuId != hero->pifuId)) {
        if (plat::Runtime* rt = heroView.Get()->gameObject()->runtime()) rt->Destroy(heroView.Get()->gameObject());
        heroView = {};
    }
    if (!hero) {
        if (auto* l = txtNowWare.Get()) l->SetText("");
        if (holder) holder->SetActive(false);
        return;
    }
    if (holder) holder->SetActive(true);
    if (holder && !heroView.Get())
        if (plat::GameObject* go = PanelLoader::Instantiate(kHeroViewPath, holder)) {
            go->SetLocalPosition({0, 0, 0});
            go->SetLocalScale({1, 1, 1});
            if (auto* v = go->GetComponent<SpineHeroView>()) {
                v->Create(hero->templateId, 1, hero->pifuId);
                v->ChangeRanderQ(3);
                heroView = plat::Ref<SpineHeroView>(v);
            }
        }
    if (auto* l = txtNowWare.Get()) l->SetText(EquipConfigUi::WearerName(*hero));
    if (auto* t = bg.Get()) {
        const std::string name = EquipConfigUi::RaceBg(*hero);
        auto a = ResourceManager::GetBigPic(name);
        t->SetTexture(a ? a->name : "BigPic/" + name);
    }
}

// Takes P off if the working copy holds it; otherwise wears it and returns whatever it displaces
// to tempPackage. A piece without an equipment row is refused before either list changes, since
// its position is unknown.
void EquipConfigInfoPanel::Toggle(const std::shared_ptr<EquipVo>& p) {
    if (!p || !tempVo) return;
    const StaticEquipVo* s = EquipPanelUi::Row(p->equipTemlateId);
    if (!s) {
        plat::Log::Error("EquipConfigInfoPanel: piece " + std::to_string(p->index) + " has no equipment row");
        return;
    }
    Pieces& eq = tempVo->equips;
    if (eq.empty()) {
        eq.push_back(p);
        Drop(tempPackage, p);
        return;
    }
    bool placed = false;
    // Runs backwards because the body erases at i and may append. Entries still to visit lie below
    // i and keep their places, and an appended P lands at i or above, so it isn't met again and
    // taken off.
    for (int i = int(eq.size()) - 1; i >= 0; --i) {
        if (i >= int(eq.size())) continue;
        std::shared_ptr<EquipVo> q = eq[i];
        if (q == p) {
            eq.erase(eq.begin() + i);
            tempPackage.push_back(q);
            return;
        }
        const StaticEquipVo* r = q ? EquipPanelUi::Row(q->equipTemlateId) : nullptr;
        if (!r) continue;
        // wareType 9 excludes 7 and 8 even where the positions differ. Putting on a 9 over a worn
        // 7 and 8 sends the 8 back here, and the 7 by the position test if it shares the 9's
        // warePos. This branch leaves placed false, so P is added after the loop unless a position
        // match adds it first.
        const bool twoOverOff = s->wareType == 9 && r->wareType == 8;
        const bool handOverTwo = (s->wareType == 7 || s->wareType == 8) && r->wareType == 9;
        if (twoOverOff || handOverTwo) {
            tempPackage.push_back(q);
            eq.erase(eq.begin() + i);
        } else if (s->warePos == r->warePos) {
            Drop(tempPackage, p);
            tempPackage.push_back(q);
            eq.erase(eq.begin() + i);
            // A copy holding two pieces of one position gives both back but wears P once.
            if (!placed) eq.push_back(p);
            placed = true;
        }
    }
    if (!placed) {
        eq.push_back(p);
        Drop(tempPackage, p);
    }
}

void EquipConfigInfoPanel::UpdateBody(const EventParam& obj) {
    if (!tempVo) return;
    // Only a parameter that holds a shared pointer to EquipVo toggles; an empty one, as Show
    // passes, just redraws.
    if (auto* p = std::any_cast<std::shared_ptr<EquipVo>>(&obj); p && *p) Toggle(*p);
    // ChangeAdd only adds, so without this reset each redraw would count the whole outfit again.
    liliang = minjie = zhili = tizhi = shengming = wugong = wufang = sudu = fagong = fafang = renxing = shifalv =
        kangbaolv = baojilv = 0;
    EquipConfigUi::FillBody(equips, tempVo, tempVo->equips, true);
    std::vector<std::pair<int32_t, int>> sets; // in order of first appearance
    for (const auto& e : tempVo->equips) {
        const StaticEquipVo* row = e ? EquipPanelUi::Row(e->equipTemlateId) : nullptr;
        if (!row || row->warePos < 1 || row->warePos > 8) continue; // logged by FillBody
        ChangeAdd(e->attributes, true, e->strengLevel);
        if (row->taozhuangId == 0) continue;
        auto it = std::find_if(sets.begin(), sets.end(), [&](const auto& s) { return s.first == row->taozhuangId; });
        if (it == sets.end()) sets.emplace_back(row->taozhuangId, 1);
        else ++it->second;
    }
    const StaticDataPool* t = StaticDataPool::instance;
    for (const auto& [id, n] : sets) {
        const StaticEquipTaoZhuangVo* set = t && t->staticEquipTaoZhuangPool ? t->staticEquipTaoZhuangPool->GetStaticDataVo(id) : nullptr;
        if (!set) continue;
        std::vector<AttributeVo> atts;
        const std::optional<std::vector<AttributeVo>>* bonuses[] = {&set->att2, &set->att3, &set->att4, &set->att5,
                                                                   &set->att6, &set->att7, &set->att8};
        // Bonuses add up, with k standing for k + 2 pieces: three pieces of a set collect att2 and
        // att3, a single piece gets nothing.
        for (int k = 0; k < 7; ++k)
            if (n >= k + 2 && *bonuses[k]) atts.insert(atts.end(), (*bonuses[k])->begin(), (*bonuses[k])->end());
        // False keeps set bonuses at face value; the level scales only a piece's own first
        // attribute.
        ChangeAdd(atts, false, 1);
    }
    UpdatePackage();
    ShowTotals();
}

// The first attribute grows by 1% per level, and each contribution is floored before it is added.
// A first attribute with attLogic 1 and value 101 at level 50 counts as 151.5: liliang gains 151,
// wugong 863 (from 863.55) and fafang 30 (from 30.3). Flooring the finished sums instead would
// give other totals.
void EquipConfigInfoPanel::ChangeAdd(const std::vector<AttributeVo>& atts, bool ifFirst, int level) {
    for (size_t k = 0; k < atts.size(); ++k) {
        const float b = ifFirst && k == 0 ? 1.0f + 0.01f * float(level) : 1.0f;
        const float v = float(atts[k].attValue);
        auto add = [b, v](float& total, float m) { total += std::floor(b * v * m); };
        switch (atts[k].attLogic) {
        case 1: add(liliang, 1); add(wugong, 5.7f); add(fafang, 0.2f); break;
        case 2: add(minjie, 1); add(sudu, 0.3f); break;
        case 3: add(zhili, 1); add(fagong, 5.7f); add(fafang, 1.85f); break;
        case 4: add(tizhi, 1); add(shengming, 34); add(fafang, 0.4f); break;
        case 6: add(shengming, 1); break;
        case 9: add(fagong, 1); break;
        case 11: add(wufang, 1); break;
        case 12: add(baojilv, 1); break;
        case 14: add(sudu, 1); break;
        case 26: add(shifalv, 1); break;
        case 35: add(wugong, 1); break;
        case 36: add(fafang, 1); break;
        case 37: add(kangbaolv, 1); break;
        case 38: add(renxing, 1); add(fafang, 0.4f); break;
        default: break;
        }
    }
}

// Indexes 0 to 10 are whole numbers and 11 to 13 percentages, taken from rates[k - 11]. A wugong
// of 863 is k 5 and reads "+863"; a kangbaolv of 12 is k 12 and reads "+12.0%". Other indexes give
// an empty string.
std::string EquipConfigInfoPanel::TotalText(int k) const {
    const float whole[] = {liliang, minjie, zhili, tizhi, shengming, wugong, wufang, sudu, fagong, fafang, renxing};
    const float rates[] = {shifalv, kangbaolv, baojilv};
    if (k >= 0 && k < 11) return "+" + std::to_string(static_cast<long long>(std::floor(whole[k])));
    if (k < 11 || k >= 14) return "";
    char buf[48];
    std::snprintf(buf, sizeof buf, "+%.1f%%", double(rates[k - 11]));
    return buf;
}

void EquipConfigInfoPanel::ShowTotals() {
    // Must follow the index order of TotalText, which differs from the order in Fields; otherwise
    // a total lands on the wrong label.
    plat::UILabel* labels[] = {txtLiLiang.Get(), txtMinJie.Get(), txtZhiLi.Get(), txtTiZhi.Get(), txtShengMing.Get(),
                               txtWuGong.Get(),  txtWuFang.Get(), txtSuDu.Get(),  txtFaGong.Get(), txtFaFang.Get(),
                               txtRenXing.Get(), txtShiFaLv.Get(), txtKangBaoLv.Get(), txtBaoJiLv.Get()};
    for (int k = 0; k < 14; ++k)
        if (labels[k]) labels[k]->SetText(TotalText(k));
}

std::vector<std::shared_ptr<EquipVo>> EquipConfigInfoPanel::GetEquipByPos(const Pieces& allEquips, int warePos) {
    Pieces out;
    for (const auto& e : allEquips) {
        const StaticEquipVo* row = e ? EquipPanelUi::Row(e->equipTemlateId) : nullptr;
        if (row && row->warePos == warePos) out.push_back(e);
    }
    return out;
}

void EquipConfigInfoPanel::UpdatePackage(const EventParam&) {
    if (!saveVo) return;
    if (tempPackage.empty()) {
        tempPackage = BagPieces();
        SortBag(tempPackage);
    }
    Pieces filtered;
    // With -1, shown is tempPackage itself, which the sort then reorders in place. filtered is
    // declared outside so that it lives as long as the reference.
    Pieces& shown = nowSortPos == -1 ? tempPackage : (filtered = GetEquipByPos(tempPackage, nowSortPos));
    SortBag(shown);
    // Free places stay null: 7 pieces give 4 rows with 13 blanks. The piece at j = 20 is the first
    // to need another row (20 % 5 is 0, 20 / 5 is 4), so 23 pieces give 5 rows.
    std::vector<EquipConfigEquipBar::Data> rows(kMinRows);
    for (auto& r : rows) r.save = saveVo, r.temp = tempVo;
    for (size_t j = 0; j < shown.size(); ++j) {
        if (j % kPerRow == 0 && j / kPerRow >= size_t(kMinRows)) {
            rows.emplace_back();
            rows.back().save = saveVo;
            rows.back().temp = tempVo;
        }
        rows[j / kPerRow].equips[j % kPerRow] = shown[j];
    }
    EndlessScrollView* list = myscroller.Get();
    if (!list) return;
    // Read before Remove and restored after Init, so the bag keeps its scroll position when a
    // piece is worn or taken off.
    const plat::Vec2 offset = list->panel.Get() ? list->panel.Get()->clipOffset() : plat::Vec2{};
    list->Remove();
    for (auto& r : rows) list->AddChild(kBarPath, r);
    list->Init();
    list->MoveToOffset(offset);
}

void EquipConfigInfoPanel::ShowPosBar() {
    EndlessScrollView* list = tsScroller.Get();
    if (!list) return;
    list->Remove();
    for (int pos : kPickerPos)
        list->AddChild(pos == 0 ? kPosBarEmptyPath : kPosBarPath,
                       SelectDataCallBack{pos, CallBackFunctionWithObject(this, &EquipConfigInfoPanel::ChangeSelect)});
    list->Init();
    list->MoveToIndex(3);
    // Selects "all" before the handler below is installed, so that handler can't change the filter
    // while the list is being set up.
    SpringOnFinished(-1);
    if (plat::UIPanel* p = list->panel.Get()) {
        // The assignment below replaces the handler, so the old one is kept and run first. The
        // lambda holds a Ref and tests it on each move, which skips a panel that is gone.
        auto before = p->onClipMove;
        plat::Ref<EquipConfigInfoPanel> self(this);
        p->onClipMove = [before, self](plat::UIPanel& panel) {
            if (before) before(panel);
            if (EquipConfigInfoPanel* me = self.Get()) me->OnClicpMove(&panel);
        };
    }
}

// Sets the filter and notes the chosen entry's local y, from which ChangeSelect measures.
// UpdatePackage comes last because it reads the new nowSortPos.
void EquipConfigInfoPanel::SpringOnFinished(int pos) {
    nowSortPos = pos;
    if (EndlessScrollView* list = tsScroller.Get())
        for (const auto& b : list->bars)
            if (auto* e = dynamic_cast<EquipConfigPosBar*>(b.Get())) {
                e->SetSelect(pos);
                if (e->pos == pos) nowPos_y = e->gameObject()->localPosition().y;
            }
    UpdatePackage();
}

// Only springs the list; the filter follows in OnClicpMove once another entry is nearest the
// marker. With nowPos_y at -200, a y of -350 springs it by -150.
void EquipConfigInfoPanel::ChangeSelect(const EventParam& obj) {
    const int* y = std::any_cast<int>(&obj);
    EndlessScrollView* list = tsScroller.Get();
    if (!y || !list) return;
    list->SpringOffset({0, float(*y) - nowPos_y}, 0.3f);
}

int EquipConfigInfoPanel::Nearest(const std::vector<plat::Vec3>& entries, plat::Vec3 target) {
    int best = -1;
    // Also a limit: an entry this far away or farther is not taken, so -1 can come back for a
    // non-empty list too.
    float bestDis = 999999;
    for (size_t i = 0; i < entries.size(); ++i) {
        const plat::Vec3 d{entries[i].x - target.x, entries[i].y - target.y, entries[i].z - target.z};
        const float dis = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (dis < bestDis) {
            bestDis = dis;
            best = int(i);
        }
    }
    return best;
}

void EquipConfigInfoPanel::OnClicpMove(plat::UIPanel*) {
    EndlessScrollView* list = tsScroller.Get();
    plat::GameObject* marker = tsSelect.Get();
    if (!list || !marker) return;
    // The two vectors grow together, so the index Nearest finds in one is valid in the other.
    std::vector<plat::Vec3> at;
    std::vector<int> poss;
    for (const auto& b : list->bars)
        if (auto* e = dynamic_cast<EquipConfigPosBar*>(b.Get()); e && e->gameObject()->activeInHierarchy()) {
            at.push_back(e->gameObject()->WorldPosition());
            poss.push_back(e->pos);
        }
    const int i = Nearest(at, marker->WorldPosition());
    // This runs on each clip movement, so the comparison with nowSortPos saves rebuilding the bag
    // until the nearest entry changes. A spacer, pos 0, leaves the filter as it was.
    if (i >= 0 && poss[i] != nowSortPos && poss[i] != 0) SpringOnFinished(poss[i]);
}

void EquipConfigInfoPanel::ClickBtn(plat::GameObject* go) {
    if (!go) return;
    if (go->name() == "btnEditName") {
        plat::GameObject* box = ScreenKit::Open(PANEL_ID::EquipNameEditPanel);
        auto* p = box ? box->GetComponent<EquipNameEditPanel>() : nullptr;
        editPanel = plat::Ref<EquipNameEditPanel>(p);
        if (p) p->CreateEdit(go->WorldPosition(), CallBackFunctionWithObject(this, &EquipConfigInfoPanel::OnEditCall), {}, "");
    } else if (go->name() == "btnSave") {
        if (!tempVo) return;
        EquipSavePacket pkt;
        pkt.operate = EquipSavePacket::ChangeEquips;
        pkt.index = tempVo->index;
        // An empty outfit sends an empty list. saveVo stays as it is here; OnSaves reloads the
        // panel when the saved list has changed.
        pkt.equipIndexs = IndexesOf(tempVo->equips);
        if (GameMain::instance) GameMain::instance->Send(pkt);
        // Raised at once, without waiting for an answer; the bag rows react in ShowEft.
        if (EventCenter* ev = EventCenter::instance)
            ev->CallEvent(GameEventTypeDefine::ShowConfigFlyEft, EventParam(plat::ObjRef(gameObject())));
    }
}

// Rejects an empty name, then asks for confirmation. The text isn't passed along: ChangeName reads
// the box again, so the name sent is the one in it at that moment.
void EquipConfigInfoPanel::OnEditCall(const EventParam&) {
    EquipNameEditPanel* box = editPanel.Get();
    UIManager* ui = UIManager::instance;
    if (!box || !ui) return;
    if (box->Text().empty()) {
        ui->CreateTipsPanel("名称不能为空");
        return;
    }
    ui->CreateConfirmPanel("是否修改配置名称?", CallBackFunctionWithObject(this, &EquipConfigInfoPanel::ChangeName));
}

void EquipConfigInfoPanel::ChangeName(const EventParam&) {
    EquipNameEditPanel* box = editPanel.Get();
    if (!box) return;
    const std::string typed = box->Text();
    // An unchanged name sends nothing, but the box still closes.
    if (saveVo && typed != saveVo->pageName && GameMain::instance) {
        EquipSavePacket pkt;
        pkt.operate = EquipSavePacket::ChangeName;
        pkt.index = saveVo->index;
        pkt.name = typed;
        GameMain::instance->Send(pkt);
    }
    if (UIManager* ui = UIManager::instance) ui->Destroy(box->panelId);
    // Makes a repeated confirmation return at the top.
    editPanel = {};
}
