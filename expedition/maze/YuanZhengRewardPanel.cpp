/*
 * Adds up what the run's events paid out and draws one icon per merged entry. Gather walks the
 * lines, cuts each event's content into entries and sums those with the same key. Show places the
 * result on a grid and hands each entry to a DropItem as text of type, key and count.
 */
#include "expedition/maze/YuanZhengRewardPanel.h"

#include <string>

#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengModel.h"
#include "ui/panels/PanelLoader.h"
#include "ui/rewards/DropItem.h"

namespace {

// Kinds merged by type (currencies and the like), not by item id.
bool ByType(int32_t type) {
    for (int32_t t : {1, 2, 3, 4, 10, 14, 16, 18, 19, 26, 29, 30, 32})
        if (t == type) return true;
    return false;
}

bool ToInt(const std::string& s, int32_t& out) {
    // stoll throws on text without a leading number and on values beyond long long, and both end
    // as false. The length check turns down trailing text, as in 12a.
    try {
        size_t used = 0;
        const long long v = std::stoll(s, &used);
        if (used != s.size() || v < INT32_MIN || v > INT32_MAX) return false; // never wrapped
        out = int32_t(v);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void YuanZhengRewardPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("group", group);
}

std::vector<YuanZhengRewardPanel::Entry> YuanZhengRewardPanel::Gather() {
    std::vector<Entry> out;
    const YuanZhengModel* m = MazeUi::Model();
    if (!m) return out;
    // Only this run's lines: lines of an earlier run stay in the model under numbers beyond it.
    for (int32_t l = 1; l <= m->nowLine; ++l) {
        const YuanZhengLineVo* line = m->GetLine(l);
        if (!line) continue;
        for (const YuanZhengEventVo& e : line->evtList) {
            size_t at = 0;
            const std::string& c = e.content;
            // Entries are separated by '#'. In "1|0|5#7|3|2" the first ends at 5 and the second at
            // 11, the size; that sets at to 12 and ends the loop.
            while (!c.empty() && at <= c.size()) {
                size_t end = c.find('#', at);
                if (end == std::string::npos) end = c.size();
                const std::string entry = c.substr(at, end - at);
                at = end + 1;
                const size_t b1 = entry.find('|');
                const size_t b2 = b1 == std::string::npos ? b1 : entry.find('|', b1 + 1);
                // An entry needs exactly two bars. One that does not fit is skipped alone, and the
                // rest of the content still counts.
                if (entry.empty() || b2 == std::string::npos || entry.find('|', b2 + 1) != std::string::npos) continue;
                Entry got;
                int32_t id = 0, count = 0;
                if (!ToInt(entry.substr(0, b1), got.type) || !ToInt(entry.substr(b1 + 1, b2 - b1 - 1), id) ||
                    !ToInt(entry.substr(b2 + 1), count))
                    continue;
                got.count = count;
                if (got.type == 35) continue;
                // Negative keys keep kinds merged by type apart from positive item ids. Two
                // entries of type 26 with counts 100 and 50 share key -26 and become one of 150,
                // whatever their ids.
                got.key = ByType(got.type) ? -got.type : id;
                bool seen = false;
                for (Entry& o : out)
                    if (o.key == got.key) {
                        o.count += got.count;
                        seen = true;
                        break;
                    }
                if (!seen) out.push_back(got);
            }
        }
    }
    return out;
}

void YuanZhengRewardPanel::Show() {
    BasePanel::Show();
    plat::GameObject* parent = group.Get();
    if (!parent) return;
    const std::vector<Entry> entries = Gather();
    for (size_t k = 0; k < entries.size(); ++k) {
        plat::GameObject* go = PanelLoader::Instantiate("UI/PublicPanel/DropItem", parent);
        if (!go) return;
        const int col = int(k % 5), row = int(k / 5);
        // Rows grow downwards, hence the negative y. Entry 7 falls in column 2 of row 1, at x 230
        // and y -120.
        go->SetLocalPosition({float(col * 110 + 10), float(-(row * 110) - 10), 0});
        go->SetLocalScale({1, 1, 1});
        if (DropItem* item = go->GetComponent<DropItem>())
            item->Create(std::to_string(entries[k].type) + "|" + std::to_string(entries[k].key) + "|" +
                         std::to_string(entries[k].count));
    }
}
