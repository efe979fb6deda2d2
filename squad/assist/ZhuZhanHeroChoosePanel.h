/*
 * Declares a panel that keeps a copy of an assist record together with a bare pointer to its
 * static row and a slot number. Open and Create take these same three values, and a grid Entry
 * carries them beside one hero.
 */
#pragma once
#include "squad/assist/ZhuZhanVo.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class SelectGroup;
struct StaticHeroVo;
struct StaticZhuZhanVo;

// The heroes that may go into one open slot (334): idle SS and SSS heroes.
class ZhuZhanHeroChoosePanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhuZhanHeroChoosePanel)
    static constexpr const char* kBar = "UI/ZhuZhanPanel/ZhuZhanHeroBar";

    // One slot's entry of the grid.
    struct Entry {
        std::shared_ptr<HeroVo> heroVo;
        ZhuZhanVo zhuzhanVo;
        // Not owned: the row has to outlive the entry. It is null until filled in.
        const StaticZhuZhanVo* staticZhuZhanVo = nullptr;
        int32_t pos = 1;
    };

    static void Open(const ZhuZhanVo& vo, const StaticZhuZhanVo* row, int32_t pos);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const ZhuZhanVo& vo, const StaticZhuZhanVo* row, int32_t pos);
    void ShowView();
    void OnSelect(int index);
    bool CheckSelect(const StaticHeroVo& hero) const;

    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<EndlessScrollView> myScroller;
    int nowselect = 1;
    // Held by value, so a later change of the model's record does not reach it by itself.
    ZhuZhanVo zhuzhanVo;
    const StaticZhuZhanVo* staticZhuZhanVo = nullptr;
    int32_t pos = 1;
};
