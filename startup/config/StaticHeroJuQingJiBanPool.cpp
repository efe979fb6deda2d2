/*
 * Reads bond stories, found by hero id and bond level together, and folds the trailing columns
 * into banter lines.
 */
#include "startup/config/StaticHeroJuQingJiBanPool.h"

#include "startup/config/TableLookup.h"

StaticHeroJuQingJiBanVo::StaticHeroJuQingJiBanVo(const TableCells& c) {
    id = c.Int(0);
    jibanIndex = c.Int(1);
    juqing = c.Text(2);
    answer1 = c.Text(3);
    answer2 = c.Text(4);
    reward1 = c.Text(5);
    reward2 = c.Text(6);
    juqing2 = TableCells::TextListOf(c.At(7), '#', false);
    // Groups of three cells from column 8; a group starting with "0" ends the list.
    if (c.Count() > 8) talks.reserve((c.Count() - 8 + 2) / 3);
    // A group of "12", "a#b" and "null" gives "12|a#b". The second exchange is looked at only when
    // the first is not "null", so a talk can be the partner alone.
    for (size_t col = 8; col < c.Count(); col += 3) {
        std::string_view partner = c.At(col);
        if (partner == "0") break;
        std::string talk(partner);
        if (std::string_view first = c.At(col + 1); first != "null") {
            talk.append("|").append(first);
            if (std::string_view second = c.At(col + 2); second != "null") talk.append("|").append(second);
        }
        talks.push_back(std::move(talk));
    }
    // The right answer has no column of its own: it is 1 when reward1 contains "100" anywhere,
    // otherwise 2.
    trueAnswer = reward1.find("100") != std::string::npos ? 1 : 2;
}

const StaticHeroJuQingJiBanVo* StaticHeroJuQingJiBanPool::GetStaticDataVo(int32_t id, int32_t index) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticHeroJuQingJiBanVo& r) { return r.id == id && r.jibanIndex == index; });
}
