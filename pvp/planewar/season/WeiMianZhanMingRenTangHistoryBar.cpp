/*
 * Shows a past season's title and date in the season list and hands its number to the panel's
 * callback on a click.
 */
#include "pvp/planewar/season/WeiMianZhanMingRenTangHistoryBar.h"

#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/season/WeiMianZhanMingRenTangPanel.h"

void WeiMianZhanMingRenTangHistoryBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtTitle", txtTitle);
    v.Field("txtTime", txtTime);
}

void WeiMianZhanMingRenTangHistoryBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    const auto* args = std::any_cast<Args>(&data);
    ind = args ? args->ind : 0;
    cb = args ? args->cb : nullptr;
    std::string title, date;
    // ind and cb are set before this return, so a row whose season has no known date still answers
    // clicks.
    if (!WeiMianZhanMingRenTangPanel::SeasonTexts(ind, title, date)) return;
    ScreenKit::Text(txtTitle, title);
    ScreenKit::Text(txtTime, date);
}

void WeiMianZhanMingRenTangHistoryBar::BtnClick(plat::GameObject* obj) {
    EndlessScrollerBar::BtnClick(obj);
    if (cb) cb(ind);
}
