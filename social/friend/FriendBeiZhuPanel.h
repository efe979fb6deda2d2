#pragma once
#include <memory>
#include <string>

#include "platform/runtime/Math.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UIInput;
class UILabel;
} // namespace plat
class FriendVo;

// The private remark about a friend, kept on the device and shown in the friend row in place
// of the name.
class FriendBeiZhuPanel : public BasePanel {
public:
    PLAT_COMPONENT(FriendBeiZhuPanel)
    static constexpr size_t kMaxLength = 6;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    // pos: where the row's level label stands in the world; the panel keeps its own place.
    void Create(const plat::Vec3& pos, const std::shared_ptr<FriendVo>& friendVo);
    void OnOK();
    // The first banned word inside the text (any substring), or empty.
    static std::string BannedWord(const std::string& text);

    plat::Ref<plat::UIInput> txtBeiZhu;
    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::GameObject> btnOK;
    std::string roleId;
};
