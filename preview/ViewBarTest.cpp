/*
 * Turns the record given to a list cell into label text; a record it cannot read leaves the label
 * empty and logs an error.
 */
#include "preview/ViewBarTest.h"

#include <string>

#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"

namespace {
// False leaves out untouched, and Create passes in an empty string for that case. An empty record
// or a null C string counts as readable, so neither is logged.
bool TextOf(const EventParam& obj, std::string& out) {
    if (const auto* s = std::any_cast<std::string>(&obj)) out = *s;
    else if (const auto* c = std::any_cast<const char*>(&obj)) out = *c ? *c : "";
    else if (const auto* i = std::any_cast<int>(&obj)) out = std::to_string(*i);
    else if (!obj.has_value()) out.clear();
    else return false;
    return true;
}
} // namespace

void ViewBarTest::Fields(plat::FieldVisitor& v) {
    SelfScrollBar::Fields(v);
    v.Field("txt", txt);
}

void ViewBarTest::Create(const EventParam& obj) {
    std::string text;
    if (!TextOf(obj, text))
        plat::Log::Error(std::string("ViewBarTest: a record of type ") + obj.type().name() + " has no text");
    if (plat::UILabel* label = txt.Get()) label->SetText(text);
}
