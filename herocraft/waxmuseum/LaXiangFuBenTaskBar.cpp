/*
 * Paints one row of the dungeon task list and sends the claim for it. The list passes a table row
 * in a std::any, Create unpacks it, and Show sets the texts and buttons from it. The state comes
 * from LaXiangFuBenTaskPanel::Rank, so the row's look and the list's order follow one rule. A tap
 * only sends the request and leaves the row as it is.
 */
#include "herocraft/waxmuseum/LaXiangFuBenTaskBar.h"

#include "hero/skill/SkillUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/waxmuseum/LaXiangFuBenPacket.h"
#include "herocraft/waxmuseum/LaXiangFuBenTaskPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangTables.h"
#include "startup/config/StaticLaXiangRenWuPool.h"

void LaXiangFuBenTaskBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("btnGet", btnGet);
    v.Field("imgTitle", imgTitle);
    v.Field("imgPt", imgPt);
    v.Field("dropNum", dropNum);
    v.Field("yilingqu", yilingqu);
}

void LaXiangFuBenTaskBar::Start() {
    EndlessScrollerBar::Start();
    if (plat::GameObject* b = btnGet.Get())
        BindTap(this, b, "ClickBtn", &LaXiangFuBenTaskBar::ClickBtn);
}

void LaXiangFuBenTaskBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    const auto* row = std::any_cast<const StaticLaXiangRenWuVo*>(&data);
    // The cast succeeds only for the exact pointer type the panel wraps; otherwise staticVo is
    // null, and Show and ClickBtn return at once.
    staticVo = row ? *row : nullptr;
    Show();
}

void LaXiangFuBenTaskBar::Show() {
    if (!staticVo) return;
    const LaXiangModel* m = LaXiangTables::Model();
    taskVo = m ? m->GetTask(staticVo->id) : nullptr;
    ScreenKit::Text(imgTitle, staticVo->desc);
    const int rank = LaXiangFuBenTaskPanel::Rank(*staticVo);
    ScreenKit::Show(btnGet, rank == 2);
    ScreenKit::Show(imgPt, rank == 2);
    ScreenKit::Show(yilingqu, rank == 0);
    std::string count;
    if (!staticVo->drop.empty()) {
        const std::string& first = staticVo->drop.front();
        const size_t a = first.find('|');
        const size_t b = a == std::string::npos ? a : first.find('|', a + 1);
        // Takes the third '|' field of the first drop. For "5|12|300", a is 1 and b is 4; with no
        // third bar the length is huge and substr stops at the end, giving "300". Fewer than three
        // fields leave the count empty.
        if (b != std::string::npos) count = first.substr(b + 1, first.find('|', b + 1) - b - 1);
    }
    ScreenKit::Text(dropNum, count);
}

void LaXiangFuBenTaskBar::ClickBtn(plat::GameObject*) {
    if (!staticVo) return;
    LaXiangFuBenPacket pkt(LaXiangFuBenPacket::OPERATE_CLAIM);
    pkt.taskId = staticVo->id;
    ScreenKit::Send(pkt);
}
