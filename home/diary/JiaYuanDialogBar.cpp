/*
 * Turns one diary entry into a list row of two labels, a date and a sentence. Create receives the
 * entry as std::any, keeps a copy and draws it. Sentence picks the wording by the entry's type and
 * cuts the rest out of its data string: an outing kind, a visitor's name, an item id or a reward.
 * The pet's name is read from the own home model at drawing time.
 */
#include "home/diary/JiaYuanDialogBar.h"

#include <any>
#include <chrono>
#include <cstdio>

#include "home/model/JiaYuanModel.h"
#include "platform/runtime/FieldVisitor.h"
#include "ui/rewards/GetRewardTips.h"
#include "ui/widgets/ScreenKit.h"

namespace {

std::string FirstRewardLine(const std::string& data) {
    const std::vector<std::string> lines = GetRewardTips::GetItemDesc(data);
    return lines.empty() ? std::string() : lines.front();
}

std::string Outing(int kind) {
    switch (kind) {
    case 1: return "出门后到处卖萌，被心花怒放的姑娘们奖赏了很多金币";
    case 3: return "在旅行途中发现奸商夏洛克的钱包，劫富济贫，带回";
    case 6: return "出门闲逛，去隔壁铁匠老王家里卖萌，乘其不备将老王打晕，顺手带走装备一件";
    case 18: return "出门与朋友玩耍，将朋友打得屁滚尿流，获得";
    case 19: return "在旅行途中被吸入一个秘境，聆听到了光明女神的神谕，还带回了";
    case 32: return "在旅行途中发现一处神明战场，破损的神器散落一地，带回了";
    default: return "";
    }
}

std::string VisitorItem(const std::string& id) {
    if (id == "57000001") return "给你的家园里送来了爱心。";
    if (id == "57000002") return "给你的家园里送来了鲜花。";
    if (id == "57000003") return "给你的家园里送来了蛋糕。";
    if (id == "57000004") return "在你的家园里丢了粑粑。";
    if (id == "57000005") return "在你的家园倒了污水。";
    if (id == "57000006") return "在你的家园放了虫子。";
    return "";
}

} // namespace

void JiaYuanDialogBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtTime", txtTime);
    v.Field("txtDesc", txtDesc);
}

void JiaYuanDialogBar::Create(const std::any& data) {
    // The pointer form of any_cast gives null instead of throwing, so data of another type leaves
    // the row as it was.
    const auto* log = std::any_cast<LogVo>(&data);
    if (!log) return;
    logVo = *log;
    ShowView();
}

std::string JiaYuanDialogBar::Date(int64_t timeMs) {
    using namespace std::chrono;
    // The eight hours are added to the time itself, so the calendar split needs no time zone data:
    // 1709597220000 ms is 00:07 UTC on 5 March 2024 and prints as 08:07.
    const sys_seconds at{seconds{timeMs / 1000 + 8 * 3600}};
    const sys_days day = floor<days>(at);
    const year_month_day ymd{day};
    const hh_mm_ss hms{at - day};
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", int(hms.hours().count()), int(hms.minutes().count()));
    return std::to_string(int(ymd.year())) + "年" + std::to_string(unsigned(ymd.month())) + "月" +
           std::to_string(unsigned(ymd.day())) + "日 " + clock;
}

std::string JiaYuanDialogBar::Sentence(const LogVo& log, const std::string& petName) {
    const std::string pet = "您的宠物" + petName;
    switch (log.logType) {
    case 1: return log.data + "来到你的家园拜访，并给你点赞";
    case 2: {
        // The outing kind stands before the first '|', so "18|0|5" gives 18; without a '|' the
        // whole string is tried. Text that does not start with a number, or a number too large for
        // int, makes stoi throw and yields no sentence.
        const std::string kindText = log.data.substr(0, log.data.find('|'));
        int kind = 0;
        try {
            kind = std::stoi(kindText);
        } catch (...) {
            return "";
        }
        const std::string text = Outing(kind);
        if (text.empty()) return "";
        // Gold and the piece of equipment are told in words; the others name what came back.
        if (kind == 1 || kind == 6) return pet + text;
        return pet + text + FirstRewardLine(log.data);
    }
    case 3: return pet + "在深山探险时不慎跌入峡谷，居然找到了一处山洞并发现了" + FirstRewardLine(log.data);
    case LogVo::kItemLeft: {
        // The data is a visitor's name, '#', then an item id: "abc#57000002" becomes abc followed
        // by the flowers line. An unknown id empties the whole sentence, name included.
        const size_t hash = log.data.find('#');
        if (hash == std::string::npos) return "";
        const std::string text = VisitorItem(log.data.substr(hash + 1));
        return text.empty() ? "" : log.data.substr(0, hash) + text;
    }
    default: return "";
    }
}

void JiaYuanDialogBar::ShowView() {
    const JiaYuanModel* own = JiaYuanModel::Own();
    ScreenKit::Text(txtTime, Date(logVo.time));
    // Names are other players' typing: printed as they stand.
    ScreenKit::Literal(txtDesc, Sentence(logVo, own ? own->chongwuName : std::string()));
}
