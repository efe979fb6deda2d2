/*
 * Holds the state of one open assist screen: the chosen template id, a copy of its record and the
 * static row, from which Show redraws everything else. Show and ShowJuQing have the signature of
 * bus callbacks, and ShowJuQing also serves as the timed callback that moves a talk on.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "squad/assist/ZhuZhanVo.h"
#include "ui/panels/BasePanel.h"

class SpineHeroView;
namespace plat {
class Tween;
class Widget;
}
class ZhuZhanCell;
struct StaticHeroVo;
struct StaticZhuZhanVo;

// The assist screen (335): one main hero with its four slots, the exclusive-hero extras and the
// story talk of a hero just placed.
class ZhuZhanPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhuZhanPanel)
    static constexpr const char* kFigure = "UI/BattlePanel/SpineActiveView";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;
    void Create(const StaticHeroVo* hero);
    using BasePanel::Show;
    // Declaring this overload would hide BasePanel's own Show, hence the using line above it.
    void Show(const EventParam&);
    void AddSpineAnim(int32_t tempId, int32_t pifuId);
    void ShowJuQing(const EventParam& obj);
    void BtnClick(plat::GameObject* btn);

    // 0 means no hero chosen yet; Show then does nothing.
    int32_t templateId = 0;
    ZhuZhanVo zhuZhanVo;
    const StaticZhuZhanVo* staticZhuZhanVo = nullptr;
    std::vector<plat::Ref<ZhuZhanCell>> cells;
    std::vector<plat::Ref<plat::UILabel>> txtAdds;
    plat::Color colorLight{1, 0.85f, 0.3f, 1}, colorGrey{0.55f, 0.55f, 0.55f, 1};
    plat::Ref<plat::UISprite> imgColor;
    plat::Ref<plat::UILabel> txtName, txtTalk;
    plat::Ref<plat::GameObject> groupSkin, talk, btnInfo, btnZhuanShuInfo, btnList, btnAll;
    plat::Ref<plat::Tween> twTalk;
    plat::Ref<plat::Widget> bgTexture;
    plat::Ref<plat::GameObject> groupCenter, topPoint, btmPoint;
    plat::Ref<SpineHeroView> heroView;

private:
    void Layout();
    // The template heroView was built for. It counts only while heroView still points to a live
    // figure.
    int32_t viewTemplate_ = 0;
    BusListeners listeners_;
};
