#pragma once
#include "GrowthFixture.h"

#include <string>

#include "platform/widgets/UILabel.h"

class HeroVo;

// The growth fixture with the pill, split and bond screens registered and the tables they read.
class BondsTest : public GrowthTest {
protected:
    BondsTest();
    ~BondsTest() override;

    void SetJiBan(int64_t value);
    // A pd 1025 carrying only "rId" (no hero changes).
    void HeroPush(int rId);
    // The clicks of one object, through its listener.
    void Click(plat::GameObject* go);
    template <class R>
    void Click(const R& ref) {
        Click(ref.Get() ? ref.Get()->gameObject() : nullptr);
    }
    void Click(const plat::Ref<plat::GameObject>& ref) { Click(ref.Get()); }
    std::string Text(const plat::Ref<plat::UILabel>& ref);
};
