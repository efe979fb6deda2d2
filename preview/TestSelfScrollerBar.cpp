/*
 * Writes a row's number into its label after the base class has taken the data.
 */
#include "preview/TestSelfScrollerBar.h"

#include <string>

#include "platform/runtime/Log.h"

void TestSelfScrollerBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txt", txt);
}

void TestSelfScrollerBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null on another type instead of throwing; only an exact
    // int passes.
    const int* n = std::any_cast<int>(&data);
    if (!n) {
        plat::Log::Error("TestSelfScrollerBar: row data is not a number, row " + std::to_string(index));
        return;
    }
    if (txt) txt->SetText(std::to_string(*n));
}
