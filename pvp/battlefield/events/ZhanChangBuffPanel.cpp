/*
 * Runs the screen where one of three offered buffs is taken, with its cards, list rows and result
 * popup. The panel reads offers and held buffs from the run model, draws the offers as cards and
 * packs the held ones three to a row for the scroll list. A tap on an offer sets nowSelectBuffId
 * and redraws through UpdateBuff; the confirm button opens the popup and sends the id to the
 * server. Cards find their texts and values in the static buff table by id.
 */
#include "pvp/battlefield/events/ZhanChangBuffPanel.h"

#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/WidgetAlign.h"

template <class T>
void ZhanChangBuffCellT<T>::Fields(plat::FieldVisitor& v) {
    v.Field("container", container);
    v.Field("txtName", txtName);
    v.Field("txtDesc", txtDesc);
    v.Field("txtAdd1", txtAdd1);
    v.Field("txtAdd2", txtAdd2);
    v.Field("txtContainer", txtContainer);
    v.Field("tsEft", tsEft);
    v.Field("imgIcon", imgIcon);
    v.Field("imgIconDi", imgIconDi);
}

// Any background other than the two named here gets the last colour, so a new one needs its own
// line to stand out.
template <class T>
plat::Color ZhanChangBuffCellT<T>::NameColor(const std::string& iconDi) {
    if (iconDi == "cqzcbfxz_06") return plat::Color::FromBytes(255, 148, 165);
    if (iconDi == "cqzcbfxz_07") return plat::Color::FromBytes(251, 211, 131);
    return plat::Color::FromBytes(228, 154, 255);
}

template <class T>
void ZhanChangBuffCellT<T>::Create(const std::optional<BuffVo>& buff, int tempId) {
    zhanChangBuffVo = buff;
    nowSelectId = tempId;
    ShowView();
}

// Moves the selection but keeps the stored buff, so a tap can change the highlight without
// reloading the offers.
template <class T>
void ZhanChangBuffCellT<T>::CreateBySelectId(int tempId) {
    nowSelectId = tempId;
    ShowView();
}

template <class T>
void ZhanChangBuffCellT<T>::ShowView() {
    // Hidden first, so a card redrawn for another buff does not keep the old rise; it comes back
    // below only for a selected card with a level.
    ScreenKit::Show(txtAdd2, false);
    const StaticZhanChangBuffPool* pool = T::BuffPool();
    const StaticZhanChangBuffVo* row = zhanChangBuffVo && pool ? pool->GetStaticDataVo(zhanChangBuffVo->id) : nullptr;
    // A buff the table lacks shows as an empty place rather than a card of blanks.
    ScreenKit::Show(container, row != nullptr);
    if (!row) {
        staticZhanChangBuffVo.reset();
        return;
    }
    staticZhanChangBuffVo = *row;
    if (plat::UILabel* name = txtName.Get()) {
        name->SetText(row->name);
        name->SetColor(NameColor(row->iconDi));
    }
    ScreenKit::Text(txtDesc, row->desc);
    if (plat::UISprite* s = imgIcon.Get()) s->SetSpriteName(row->icon);
    // The name colour goes by iconDi even on cards that draw iconDi2, so a buff has one colour in
    // both places.
    if (plat::UISprite* s = imgIconDi.Get()) s->SetSpriteName(ifHeight ? row->iconDi : row->iconDi2);
    const float value = row->atts.empty() ? 0.f : float(row->atts.front().attValue);
    const int level = zhanChangBuffVo->level;
    // With a first attribute of 5, level 3 shows 15%, and an offer at level 0 counts as level 1
    // and shows 5%.
    ScreenKit::Text(txtAdd1, ZhanChangUi::ShortFloat(value * float(level == 0 ? 1 : level)) + "%");
    const bool selected = zhanChangBuffVo->id == nowSelectId;
    ScreenKit::Show(tsEft, selected);
    // A held buff of value 5 at level 3 reads 15% and +5%. At level 0 the value is itself the
    // gain, so no rise is added.
    if (selected && txtAdd2 && level != 0) {
        ScreenKit::Show(txtAdd2, true);
        ScreenKit::Text(txtAdd2, "+" + ZhanChangUi::ShortFloat(value) + "%");
    }
    // Only the labels shown are centred: a hidden rise would push the value off centre.
    if (plat::Widget* box = txtContainer.Get())
        if (auto* align = box->gameObject()->GetComponent<WidgetAlign>()) {
            // Emptied first because this runs on each redraw and would otherwise add the same
            // labels again.
            align->items.clear();
            for (plat::UILabel* l : {txtAdd1.Get(), txtAdd2.Get()})
                if (l && l->gameObject()->activeSelf()) align->items.emplace_back(l);
            align->SetCenter(true, 0);
        }
}

template <class T>
void ZhanChangBuffBarT<T>::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cells", cells);
}

template <class T>
void ZhanChangBuffBarT<T>::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null when data is not this exact Row type; the cells are
    // then cleared.
    const Row* row = std::any_cast<Row>(&data);
    for (size_t i = 0; i < cells.size(); ++i)
        if (auto* c = cells[i].Get()) c->Create(row && i < row->buffs.size() ? row->buffs[i] : std::nullopt, row ? row->selectId : 0);
}

template <class T>
void ZhanChangBuffPanelT<T>::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("cells", cells);
    v.Field("btnChoose", btnChoose);
    v.Field("btnPreview", btnPreview);
    v.Field("scrollView", scrollView);
}

template <class T>
void ZhanChangBuffPanelT<T>::Start() {
    BasePanel::Start();
    for (auto& c : cells)
        if (Cell* cell = c.Get()) BindClick(cell->gameObject(), "BtnClick", &ZhanChangBuffPanelT::BtnClick);
    for (plat::GameObject* b : {btnChoose.Get(), btnPreview.Get()})
        if (b) BindClick(b, "BtnClick", &ZhanChangBuffPanelT::BtnClick);
    // The offers are filled first, because UpdateBuff only redraws the buffs the cards already
    // hold.
    ShowView();
    UpdateBuff();
}

template <class T>
void ZhanChangBuffPanelT<T>::ShowView(const EventParam&) {
    const typename T::Model* m = T::GetModel();
    if (!m || m->nowSelectIds.size() != 3) return;
    showbuffVos.clear();
    for (size_t i = 0; i < cells.size() && i < 3; ++i)
        if (Cell* cell = cells[i].Get()) {
            typename T::BuffVo offer;
            offer.id = m->nowSelectIds[i];
            cell->Create(offer, nowSelectBuffId);
            // Create has already drawn the card, on the first pass with ifHeight still false, so
            // the second ShowView is needed to bring in the iconDi background.
            cell->SetHeightTrue();
            cell->ShowView();
        }
}

template <class T>
void ZhanChangBuffPanelT<T>::UpdateBuff() {
    for (auto& c : cells)
        if (Cell* cell = c.Get()) {
            cell->SetHeightTrue();
            cell->CreateBySelectId(nowSelectBuffId);
        }
    const typename T::Model* m = T::GetModel();
    showbuffVos.clear();
    // A selected buff that is not held yet leads the list as a preview. One already held is in
    // buffVos and would appear twice.
    if (nowSelectBuffId != 0 && m && !m->GetIFHadBuff(nowSelectBuffId)) {
        typename T::BuffVo fresh;
        fresh.id = nowSelectBuffId;
        showbuffVos.push_back(fresh);
    }
    if (m) showbuffVos.insert(showbuffVos.end(), m->buffVos.begin(), m->buffVos.end());
    // Starting with kMinRows empty rows pads a short list. Index 7 lands in row 2, place 1; index
    // 9 is the first to need a fourth row.
    std::vector<typename Bar::Row> rows(kMinRows);
    for (size_t j = 0; j < showbuffVos.size(); ++j) {
        if (j / 3 >= rows.size()) rows.emplace_back();
        rows[j / 3].buffs[j % 3] = showbuffVos[j];
    }
    rowCount = rows.size();
    std::vector<std::any> data;
    for (auto& r : rows) {
        r.selectId = nowSelectBuffId;
        data.emplace_back(std::move(r));
    }
    const char* bar = T::kEventCopy ? "UI/KuangYeZhanChangPanel/KuangYeZhanChangBuffPanel/KuangYeZhanChangBuffBar"
                                    : "UI/ZhanChangPanel/ZhanChangBuffPanel/ZhanChangBuffBar";
    ZhanChangUi::Refill(scrollView.Get(), bar, std::move(data));
}

template <class T>
void ZhanChangBuffPanelT<T>::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    for (auto& c : cells) {
        Cell* cell = c.Get();
        // A card without a buff is passed over, and when no card matches, the button checks below
        // take over.
        if (!cell || btn != cell->gameObject() || !cell->zhanChangBuffVo) continue;
        if (cell->zhanChangBuffVo->id == nowSelectBuffId) return;
        nowSelectBuffId = cell->zhanChangBuffVo->id;
        UpdateBuff();
        return;
    }
    if (btn == btnChoose.Get()) {
        if (nowSelectBuffId == 0) {
            ScreenKit::Tip("请选择一个BUFF");
            return;
        }
        // The popup opens before the request leaves, so it is already there when the answer comes.
        // If it cannot be opened, the request is still sent.
        plat::GameObject* popup = ScreenKit::Open(T::kBuffResult);
        if (auto* r = popup ? popup->GetComponent<ZhanChangBuffResultPanelT<T>>() : nullptr) r->Create(nowSelectBuffId);
        typename T::Packet pkt;
        pkt.operate = ZhanChangState::BUFF;
        pkt.id = nowSelectBuffId;
        ScreenKit::Send(pkt);
    } else if (btn == btnPreview.Get()) {
        ScreenKit::Open(T::kPreview);
    }
}

template <class T>
void ZhanChangBuffPanelT<T>::OnDestroyed() {
    showbuffVos.clear();
    BasePanel::OnDestroyed();
}

template <class T>
void ZhanChangBuffResultPanelT<T>::Fields(plat::FieldVisitor& v) {
    ZhanChangGatedResultPanelT<T, T::kBuff>::Fields(v);
    v.Field("buff", buff);
}

template <class T>
void ZhanChangBuffResultPanelT<T>::Create(int buffId) {
    ZhanChangBuffCellT<T>* card = buff.Get();
    if (!card) return;
    card->SetHeightTrue();
    typename T::BuffVo chosen;
    chosen.id = buffId;
    // With -1 as the selection, the card shows the plain value without highlight or rise.
    card->Create(chosen, -1);
}

// The template bodies are in this .cpp, so both battlefields are instantiated here; a third traits
// struct would need its own lines or fail to link.
template class ZhanChangBuffCellT<ZhanChangTraits>;
template class ZhanChangBuffCellT<KuangYeZhanChangTraits>;
template class ZhanChangBuffBarT<ZhanChangTraits>;
template class ZhanChangBuffBarT<KuangYeZhanChangTraits>;
template class ZhanChangBuffPanelT<ZhanChangTraits>;
template class ZhanChangBuffPanelT<KuangYeZhanChangTraits>;
template class ZhanChangBuffResultPanelT<ZhanChangTraits>;
template class ZhanChangBuffResultPanelT<KuangYeZhanChangTraits>;
