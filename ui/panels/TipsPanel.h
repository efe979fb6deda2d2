#pragma once
#include <string>

#include "core/CallBack.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"

// A floating tip: rises and goes away by itself; not registered with the manager.
class TipsPanel : public BasePanel {
public:
    PLAT_COMPONENT(TipsPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const std::string& desc);
    static std::string GetTipsString(int id, const std::string& desc);

    plat::Ref<plat::UILabel> txtDesc;
    plat::Ref<plat::UISprite> spBg;
    plat::Ref<plat::TweenPosition> tp;
    float waitTime = 0;
    // How far it rises; a reward tip placed in a short band rises less.
    float rise = 150;
    // When it began to wait for room (game time, unscaled), and whether it then rose in the
    // shared slots over the screen, having found no band on it in time.
    double waitingSince = 0;
    bool waitedOut = false;

    // Shown at `at` (under the manager's centre), from where it rises by `rise`.
    void PlaceAt(const plat::Vec3& at, float riseBy);
    // Where it is and where its rise still takes it, in world space.
    plat::Rect Path() const;

protected:
    void OnDestroyed() override;

private:
    void DestroySelf(const EventParam&);

    float startY_ = 0;
};
