#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"

class TanSuoResultBar;

// The result of one collection (235): gold and experience, the other rewards merged into one
// icon per kind, the time away and every hero's experience bar. Opens once per collection.
class TanSuoResultPanel : public BasePanel {
public:
    PLAT_COMPONENT(TanSuoResultPanel)
    static constexpr int kColumns = 4;

    struct Item {
        int32_t type = 0;
        int32_t key = 0;
        int64_t count = 0;
        bool operator==(const Item&) const = default;
    };
    // The reward list without gold, merged; `gold` gets the gold total.
    static std::vector<Item> Merge(const std::string& reward, int64_t& gold);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    plat::Ref<plat::UILabel> txtExp, txtGold, txtTime;
    plat::Ref<plat::GameObject> groupBottom, itemParent;
    plat::Ref<plat::UISprite> imgListBg, imgBg;
    std::vector<plat::Ref<TanSuoResultBar>> heroBars;

protected:
    void OnDestroyed() override;

private:
    void Layout(size_t n);
};
