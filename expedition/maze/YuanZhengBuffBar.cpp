/*
 * Hands each of the three icons a pointer to its effect, or null where the row's data is empty,
 * too short or of another type, so that the icon hides itself.
 */
#include "expedition/maze/YuanZhengBuffBar.h"

#include <optional>
#include <vector>

#include "expedition/maze/YuanZhengBuffIcon.h"

void YuanZhengBuffBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("buff0", buff0);
    v.Field("buff1", buff1);
    v.Field("buff2", buff2);
}

void YuanZhengBuffBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    const auto* row = std::any_cast<std::vector<std::optional<YuanZhengEftVo>>>(&data);
    plat::Ref<YuanZhengBuffIcon>* icons[] = {&buff0, &buff1, &buff2};
    for (size_t i = 0; i < 3; ++i)
        if (YuanZhengBuffIcon* icon = icons[i]->Get())
            icon->Create(row && i < row->size() && (*row)[i] ? &*(*row)[i] : nullptr);
}
