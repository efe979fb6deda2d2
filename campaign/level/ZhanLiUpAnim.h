#pragma once
#include <cstdint>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/widgets/UILabel.h"

// A stand-alone power number that appears after `delayTime`, counts up and removes itself
// after `destroyTime`; `ZhanLiAddTotal` replaces the number shown.
class ZhanLiUpAnim : public plat::Component {
public:
    PLAT_COMPONENT(ZhanLiUpAnim)

    void Fields(plat::FieldVisitor& v) override;
    void Update() override;
    void Create(int32_t zhanli);
    void AddZhanLi(const EventParam& arg);

    float destroyTime = 1.0f;
    float delayTime = 0;
    plat::Ref<plat::UILabel> txtZhanLi;
    int32_t zhanli = 0;
    bool ifUpdate = false;
    float startTime = 0;
    float nowSpeedIndex = 0;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void DestroySelf(const EventParam& = {});
};
