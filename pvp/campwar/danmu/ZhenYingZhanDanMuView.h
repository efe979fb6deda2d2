#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/widgets/UIWidget.h"

// An area the bullet comments fly over, right to left, in lanes `height` apart that fill
// evenly. Every view that exists shows every released text.
class ZhenYingZhanDanMuView : public plat::Component {
public:
    PLAT_COMPONENT(ZhenYingZhanDanMuView)
    static constexpr const char* kTemplate = "UI/ZhenYingZhanPanel/ZhenYingZhanDanMuView";
    static constexpr const char* kCell = "UI/ZhenYingZhanPanel/ZhenYingZhanDanMuCell";
    static constexpr int kBusy = 99;

    void Fields(plat::FieldVisitor& v) override;
    void OnCreated() override;
    void OnDestroyed() override;

    void ShowDanMu(const EventParam& text);
    void OnLeave(int line);
    // The first of the least busy lanes; lane 0 once every lane holds kBusy or more.
    static int ChooseLine(const std::vector<int>& lines);
    // The comments over a replayed camp-war battle, made in the battle view's holder after the
    // view took its depths: lifted just above its highest one, still below the next screen
    // (which starts 50 higher), such as the round result.
    static void CreateInBattle(plat::GameObject* holder);

    plat::Ref<plat::UIWidget> widget;
    float height = 20;
    float deltaX = 2;
    std::vector<int> lines;

private:
    BusListeners listeners_;
};
