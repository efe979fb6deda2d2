/*
 * Declares the buff event's screen once, as templates over a battlefield's traits, and then names
 * a concrete set of classes for each battlefield. The panel owns the selection and hands it down:
 * directly to the offer cards, and inside each Row to the cards of the held list. Cards and bars
 * keep only what they were last given, so after a change of selection the panel has to redraw them
 * through UpdateBuff.
 */
#pragma once
#include <any>
#include <array>
#include <optional>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/events/ZhanChangGatedResultPanel.h"
#include "startup/config/StaticZhanChangBuffPool.h"
#include "ui/lists/EndlessScrollerBar.h"
#include "ui/panels/BasePanel.h"

// Only held through Ref here, so the full widget headers are left to the .cpp.
class EndlessScrollView;
namespace plat {
class UILabel;
class UISprite;
class Widget;
} // namespace plat

// One buff card: its value at its level (level 0, an offer, counts as one), and on the selected
// card the rise that taking it once more adds.
template <class T>
class ZhanChangBuffCellT : public plat::Component {
public:
    // The same text for both traits, so the named subclasses below are what tells the two
    // battlefields apart.
    static constexpr const char* kTypeName = "ZhanChangBuffCellT";
    using BuffVo = typename T::BuffVo;

    void Fields(plat::FieldVisitor& v) override;
    // An empty buff blanks the card. Both arguments are stored and drawn at once, so set ifHeight
    // beforehand or call ShowView again.
    void Create(const std::optional<BuffVo>& buff, int tempId);
    void CreateBySelectId(int tempId);
    // One way only: no method here sets the flag back, and it takes effect at the next ShowView.
    void SetHeightTrue() { ifHeight = true; }
    void ShowView();
    // The name colour a card background stands for.
    static plat::Color NameColor(const std::string& iconDi);

    plat::Ref<plat::GameObject> container, tsEft;
    plat::Ref<plat::UILabel> txtName, txtDesc, txtAdd1, txtAdd2;
    plat::Ref<plat::Widget> txtContainer;
    plat::Ref<plat::UISprite> imgIcon, imgIconDi;
    bool ifHeight = false;
    // Empty for a place without a buff, which also makes the panel ignore taps on that card.
    std::optional<BuffVo> zhanChangBuffVo;
    // A copy of the table row last drawn, cleared when the buff has no row.
    std::optional<StaticZhanChangBuffVo> staticZhanChangBuffVo;
    int nowSelectId = -1;
};

// Three held buffs a row; the fourth entry is the selected id when the rows were built.
template <class T>
class ZhanChangBuffBarT : public EndlessScrollerBar {
public:
    static constexpr const char* kTypeName = "ZhanChangBuffBarT";
    // Travels to the bar inside a std::any, so the bar must be built with the same traits as the
    // panel that fills it.
    struct Row {
        // Places past the last buff stay empty: with 4 buffs the second row has one filled place
        // and two empty ones.
        std::array<std::optional<typename T::BuffVo>, 3> buffs;
        int selectId = 0;
    };
    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    std::vector<plat::Ref<ZhanChangBuffCellT<T>>> cells; // cell0 to cell2
};

// The blessing event: three offered buffs, the held ones below; one is confirmed.
template <class T>
class ZhanChangBuffPanelT : public BasePanel {
public:
    static constexpr const char* kTypeName = "ZhanChangBuffPanelT";
    // The list has at least this many rows, with blank cards where there are no buffs, and grows
    // from the tenth buff on.
    static constexpr int kMinRows = 3;
    using Cell = ZhanChangBuffCellT<T>;
    using Bar = ZhanChangBuffBarT<T>;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    // Draws the offers only, and leaves them as they are unless the model has exactly three; the
    // list below is UpdateBuff's work.
    void ShowView(const EventParam& = {});
    void UpdateBuff();
    void BtnClick(plat::GameObject* btn);

    std::vector<plat::Ref<Cell>> cells; // cell0 to cell2: the offers
    plat::Ref<plat::GameObject> btnChoose, btnPreview;
    plat::Ref<EndlessScrollView> scrollView;
    // What the list shows: the selected buff first if it is not held yet, then the held ones.
    // Rebuilt on each UpdateBuff.
    std::vector<typename T::BuffVo> showbuffVos;
    // 0 means that nothing is chosen yet, and confirming then shows a tip instead of sending.
    int nowSelectBuffId = 0;
    size_t rowCount = 0;

protected:
    void OnDestroyed() override;
};

// The chosen buff; closes once the server has answered.
template <class T>
class ZhanChangBuffResultPanelT : public ZhanChangGatedResultPanelT<T, T::kBuff> {
public:
    static constexpr const char* kTypeName = "ZhanChangBuffResultPanelT";
    void Fields(plat::FieldVisitor& v) override;
    // Called by the buff panel right after opening the popup, with the id it is about to send.
    void Create(int buffId);

    plat::Ref<ZhanChangBuffCellT<T>> buff;
};

// Each use derives four plain classes from the templates, so that every battlefield has component
// types with names of their own. The macro is needed only for the two lines below it.
#define ZHANCHANG_BUFF_NAMES(Prefix, Traits)                                                                            \
    class Prefix##BuffCell : public ZhanChangBuffCellT<Traits> {                                                       \
    public:                                                                                                             \
        PLAT_COMPONENT(Prefix##BuffCell)                                                                                \
    };                                                                                                                  \
    class Prefix##BuffBar : public ZhanChangBuffBarT<Traits> {                                                         \
    public:                                                                                                             \
        PLAT_COMPONENT(Prefix##BuffBar)                                                                                 \
    };                                                                                                                  \
    class Prefix##BuffPanel : public ZhanChangBuffPanelT<Traits> {                                                     \
    public:                                                                                                             \
        PLAT_COMPONENT(Prefix##BuffPanel)                                                                               \
    };                                                                                                                  \
    class Prefix##BuffResultPanel : public ZhanChangBuffResultPanelT<Traits> {                                         \
    public:                                                                                                             \
        PLAT_COMPONENT(Prefix##BuffResultPanel)                                                                         \
    };
ZHANCHANG_BUFF_NAMES(ZhanChang, ZhanChangTraits)
ZHANCHANG_BUFF_NAMES(KuangYeZhanChang, KuangYeZhanChangTraits)
#undef ZHANCHANG_BUFF_NAMES
