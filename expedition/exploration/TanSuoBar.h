#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

class TanSuoCell;
struct TanSuoVo;

// One squad on the exploration screen: its six slots, the power and the yield, the countdown of
// a run and the start and collect buttons. Redraws every frame while a run counts down.
class TanSuoBar : public plat::Component {
public:
    PLAT_COMPONENT(TanSuoBar)
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void Create(int32_t groupId);
    void Show(const EventParam& = {});
    void FrameTime(int64_t now);
    void BtnClick(plat::GameObject* go);
    void Collect();
    // Whether the start button is up (open and at home), as start-all asks.
    bool CanStart() const;

    // Hours, two-digit minutes and seconds; hours not padded.
    static std::string TimeText(int64_t seconds);

    int32_t groupId = 0;
    bool open = false;
    bool ifFrame = false;
    std::vector<plat::Ref<TanSuoCell>> heroIcons;
    plat::Ref<plat::UILabel> txtName, txtZhanLi, txtExp, txtGold, txtTime, txtHui, txtMask;
    plat::Ref<plat::GameObject> btnStart, btnGet, btnGetNow, btnGetting, imgHui, imgMask, groupInfo, imgGaiLv,
        imgHuoDe, pt;

private:
    const TanSuoVo* Vo() const;
    void ShowChoice();
    void UpdatePts(const EventParam& = {});
    void OnPick(const EventParam& p);
    void StartOne();
    void SetTexts(int64_t exp, int64_t gold);
    // What the last frame drew, so that a frame within the same second rewrites nothing.
    struct Shown {
        int64_t second = -1;
        int state = -1;
        bool locked = false;
        bool operator==(const Shown&) const = default;
    } shown_;
    BusListeners listeners_;
};
