#pragma once
#include <cstdint>
#include <vector>

#include "herocraft/artifact/ShenQiFilterPanel.h"
#include "ui/panels/args/ShenQiListArgs.h"

struct StaticShenQiVo;

// The artifact list (298): every artifact of the table (the main role's unlock entry, not its
// three) as a strip of cards 192 apart and as a filtered grid of hero cells, with their badges.
// A card or cell opens the artifact's screen.
class ShenQiListPanel : public ShenQiFilterPanel {
public:
    PLAT_COMPONENT(ShenQiListPanel)

    static constexpr float kCardPitch = 192;

    void Start() override;
    void OnDestroyed() override;

    // Scrolls the cards to the artifact and opens its screen.
    void OpenShenQi(int32_t templateId);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const ShenQiListArgs& record);
    using BasePanel::Show;
    void Show(const EventParam&);
    // A state message: the cards, then the grid at its scroll position.
    void Redraw(const EventParam& = {});
    void MoveList(const EventParam& templateId);
    void MoveList(int32_t templateId);

    std::vector<const StaticShenQiVo*> shenqiList;

protected:
    void FillGrid() override;
};
