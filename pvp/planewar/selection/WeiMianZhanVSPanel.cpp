#include "pvp/planewar/selection/WeiMianZhanVSPanel.h"

#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/selection/WeiMianZhanVSBar.h"

namespace {
// Bar j shows the server's j-th warrior (the model holds them reversed); bars past the list keep theirs.
void Fill(const std::vector<plat::Ref<WeiMianZhanVSBar>>& bars, const std::vector<std::shared_ptr<WeiMianZhanRoleVo>>& roles) {
    for (size_t j = 0; j < bars.size() && j < roles.size(); ++j)
        if (WeiMianZhanVSBar* bar = bars[j].Get()) bar->Create(roles[roles.size() - 1 - j]);
}
} // namespace

void WeiMianZhanVSPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("bar1", bar1);
    v.Field("bar2", bar2);
}

void WeiMianZhanVSPanel::Start() {
    BasePanel::Start();
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (!m) return;
    const bool tianQi = m->data.zhenying == 1;
    Fill(bar1, tianQi ? m->data.rolesSelf : m->data.roles);
    Fill(bar2, tianQi ? m->data.roles : m->data.rolesSelf);
}
