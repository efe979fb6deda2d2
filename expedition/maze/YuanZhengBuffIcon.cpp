/*
 * Draws one effect from two sources: the live record, which supplies the count, and its static
 * row, which supplies text, picture and frame. Create copies the record and goes through Show,
 * while CreateStatic starts from a row alone; both end in Draw.
 */
#include "expedition/maze/YuanZhengBuffIcon.h"

#include <string>

#include "expedition/maze/MazeUi.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticYuanZhengBuffPool.h"

void YuanZhengBuffIcon::Fields(plat::FieldVisitor& v) {
    v.Field("imgIcon", imgIcon);
    v.Field("imgdi", imgdi);
    v.Field("txtDesc", txtDesc);
    v.Field("txtRound", txtRound);
}

const char* YuanZhengBuffIcon::Frame(int type) {
    switch (type) {
    case 3: case 6: case 10: case 11: case 12: return "migong (35)";
    case 1: case 2: case 8: case 9: return "migong (36)";
    case 4: case 5: case 7: return "migong (37)";
    default: return "migong (38)";
    }
}

void YuanZhengBuffIcon::Create(const YuanZhengEftVo* buff) {
    gameObject()->SetActive(buff != nullptr);
    if (!buff) return;
    // Copied, because Show reads buffVo again and must not depend on the caller's pointer staying
    // valid.
    buffVo = *buff;
    Show();
}

void YuanZhengBuffIcon::Show() {
    staticVo = MazeUi::BuffRow(buffVo.eftId);
    // The count appears only when canBuShu is 99 or more; otherwise the label is emptied, so a
    // reused icon does not keep an old count.
    ScreenKit::Text(txtRound, buffVo.canBuShu >= 99 ? "×" + std::to_string(buffVo.num) : std::string());
    Draw();
}

void YuanZhengBuffIcon::CreateStatic(const StaticYuanZhengBuffVo* row) {
    staticVo = row;
    ScreenKit::Text(txtRound, "");
    Draw();
}

void YuanZhengBuffIcon::Draw() {
    if (!staticVo) return; // an effect without its row keeps the template's look
    ScreenKit::Text(txtDesc, staticVo->desc);
    MazeUi::BuffPicture(imgIcon, staticVo->icon);
    MazeUi::Sprite(imgdi, Frame(staticVo->type));
}
