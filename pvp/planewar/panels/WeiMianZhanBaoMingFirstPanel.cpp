/*
 * Types two strings into a pair of labels, one more character per step, over a scene effect chosen
 * by the player's side. Start settles which side's labels and object are used, Update decides when
 * a step is due, and Step writes the next prefix. One counter, nowIndex, runs through both
 * strings, so the second begins when the first is complete. Closing the panel leads on to the hub.
 */
#include "pvp/planewar/panels/WeiMianZhanBaoMingFirstPanel.h"

#include "core/TimeLine.h"
#include "core/Tools.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/text/Utf.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "ui/panels/UIManager.h"

void WeiMianZhanBaoMingFirstPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtTianQi1", txtTianQi1);
    v.Field("txtTianQi2", txtTianQi2);
    v.Field("txtFeiLun1", txtFeiLun1);
    v.Field("txtFeiLun2", txtFeiLun2);
    v.Field("objTianQi", objTianQi);
    v.Field("objFeiLun", objFeiLun);
    v.Field("originStr1", originStr1);
    v.Field("originStr2", originStr2);
}

void WeiMianZhanBaoMingFirstPanel::Start() {
    BasePanel::Start();
    ScreenKit::Show(objTianQi, false);
    ScreenKit::Show(objFeiLun, false);
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    // Without a model the Fei_Lun side is shown.
    const bool tianQi = m && m->data.zhenying == 1;
    Tools::CreateSceneObject(tianQi ? "Effects/WeiMianZhan/C_BaoMianCanZhan/Tian_Qi" : "Effects/WeiMianZhan/C_BaoMianCanZhan/Fei_Lun",
                             gameObject(), {0, 0, 0}, {1, 1, 1});
    txtWord1 = tianQi ? txtTianQi1 : txtFeiLun1;
    txtWord2 = tianQi ? txtTianQi2 : txtFeiLun2;
    ScreenKit::Show(tianQi ? objTianQi : objFeiLun, true);
}

// The first step runs at once, then one every kStep seconds of game time.
void WeiMianZhanBaoMingFirstPanel::Update() {
    if (nowIndex == 0 || GameTimeNow() - lastTime > kStep) Step();
}

void WeiMianZhanBaoMingFirstPanel::Step() {
    const int l1 = int(plat::Utf::Utf16Length(originStr1));
    const int l2 = int(plat::Utf::Utf16Length(originStr2));
    // With lengths 4 and 3, indexes 0 to 4 write prefixes of the first string and 5 to 7 write one
    // to three characters of the second. From 8 on nothing is written. Length and cut both count
    // UTF-16 units, so they must be changed together.
    if (nowIndex <= l1) ScreenKit::Text(txtWord1, plat::Utf::Utf16Substring(originStr1, 0, size_t(nowIndex)));
    else if (nowIndex - l1 <= l2) ScreenKit::Text(txtWord2, plat::Utf::Utf16Substring(originStr2, 0, size_t(nowIndex - l1)));
    ++nowIndex;
    lastTime = GameTimeNow();
}

void WeiMianZhanBaoMingFirstPanel::OnDestroyed() {
    // Not while the scene and its panel manager go away with it.
    const UIManager* ui = UIManager::instance;
    const plat::GameObject* up = gameObject()->parent();
    if (ui && !ui->gameObject()->IsDestroying() && !(up && up->IsDestroying()))
        ScreenKit::Open(PANEL_ID::WeiMianZhanBaoMingPanel);
    BasePanel::OnDestroyed();
}
