#pragma once
#include <vector>

#include "core/CallBack.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/BasePanel.h"

struct StaticHeroVo;
class StaticHeroPool;
class StaticPiFuPool;

// The head picker (195): every hero the collection shows and every skin, five to a row.
class HeadSelectPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeadSelectPanel)

    static constexpr const char* kBarPath = "UI/SetPanel/HeadIconBar";
    static constexpr int kPerRow = 5;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    using BasePanel::Show;
    void Show(const EventParam& obj);

    // The heads in list order: the main character, collectable heroes, then the skins' rows.
    static std::vector<const StaticHeroVo*> Candidates(const StaticHeroPool* heroes, const StaticPiFuPool* skins);
    static std::vector<std::vector<const StaticHeroVo*>> Rows(const std::vector<const StaticHeroVo*>& all);

    plat::Ref<EndlessScrollView> myscroller;
};
