#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"

class JiaYuanModel;
class JiaYuanZhuangBanPos;

// The part slots of a home picture, one decoration shown per part.
class JiaYuanZhuangBan : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanZhuangBan)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const JiaYuanModel* jiayuanModel);
    void Show(const EventParam& = {});
    // A decoration row to preview (const StaticJiaYuanZhuangBanVo*), or nothing to end it.
    void Preview(const EventParam& obj);
    void SelectPos(int id);

    std::vector<plat::Ref<JiaYuanZhuangBanPos>> poses;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    // The own home or the visited one, looked up on each use.
    const JiaYuanModel* NowModel() const;
    bool visited_ = false;
    BusListeners listeners_;
};
