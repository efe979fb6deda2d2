/*
 * Works on one message at a time. AddLabels stores the message, takes its shown text from
 * GetString, which also sets the label style, and cuts it through Tokens into result, with vos
 * holding the emoji row, or null for text, at the same index. Everything after that reads those
 * two lists, so AddLabels has to run first. Except may then thin them out; GetSize measures them
 * with tempLabel, while Initialize builds real objects under containerInside. Both cut text with
 * Pieces and wrap by the same rule in the two Fit overloads, which leave the outcome in size.
 */
#include "social/chat/ChatDescSorter.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Runtime.h"
#include "platform/text/ParseWhole.h"
#include "platform/text/Split.h"
#include "platform/text/Utf.h"
#include "platform/widgets/TextMeasurer.h"
#include "social/chat/ChatDefine.h"
#include "startup/config/StaticBiaoQingPool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/text/AITool.h"

namespace {

// Null means plain text: the token lacks one of its brackets, the tables are not loaded, or no row
// has this string.
const StaticBiaoQingVo* Emoji(const std::string& token) {
    if (token.size() < 2 || token.front() != '[' || token.back() != ']') return nullptr;
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticBiaoQingPool ? t->staticBiaoQingPool->GetStaticDataVoByChatString(token) : nullptr;
}

} // namespace

void ChatDescSorter::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("pivot", pivot, plat::kPivotEnum);
    v.Field("containerOutside", containerOutside);
    v.Field("containerInside", containerInside);
    v.Field("tempLabel", tempLabel);
    v.Field("supportEncoding", supportEncoding);
    v.Field("effectStyle", effectStyle, plat::kLabelEffectEnum);
    v.Field("color", color);
}

// The prefix alone is not enough: "groupyaoqing" without a '#' stays an ordinary message.
bool ChatDescSorter::IsInvite(const std::string& msg) {
    return msg.starts_with(kInvitePrefix) && msg.find('#') != std::string::npos;
}

std::vector<std::string> ChatDescSorter::InvitePieces(const std::string& msg) {
    return IsInvite(msg) ? plat::Split(msg, "#") : std::vector<std::string>{};
}

std::string ChatDescSorter::GetString() {
    std::string shown = chatVo.msg;
    if (IsInvite(shown)) {
        // Only prefix, name and id make a readable invite: "groupyaoqing#Wolves#12" shows Wolves,
        // while any other number of pieces shows an empty text.
        const std::vector<std::string> pieces = InvitePieces(shown);
        // The squad name is another player's text inside our markup: escaped, it prints as typed.
        shown = pieces.size() == 3 ? "诚邀加入[u]" + plat::TextMeasurer::EscapeMarkup(pieces[1]) + "[/u](点击申请)小队" : "";
        supportEncoding = true;
    } else {
        // With markup off, tags a player typed into an ordinary message print as typed.
        supportEncoding = false;
    }
    if (chatVo.msgType == ChatDefine::MSG_TYPE_EQUIP) {
        int32_t id = 0;
        const StaticDataPool* t = StaticDataPool::instance;
        // An equipment message carries only the item's id as its text. If that is not a whole
        // number or has no row, the raw text is shown.
        const StaticEquipVo* row = plat::ParseWhole(chatVo.msg, id) && t && t->staticEquipPool
                                       ? t->staticEquipPool->GetStaticDataVo(id)
                                       : nullptr;
        if (row) {
            // A row named Sword with zhuangdeng 5 reads "[Sword R.5]". Tokens cuts this out as a
            // bracket token too, and it stays text as long as no emoji has that string.
            shown = "[" + row->name + " R." + std::to_string(row->zhuangdeng) + "]";
            color = AITool::GetRareColor(row->color);
            effectStyle = plat::LabelEffect::Outline;
        }
    } else if (chatVo.msgType == ChatDefine::MSG_TYPE_NORMAL) {
        effectStyle = plat::LabelEffect::None;
    }
    return shown;
}

// Text outside brackets grows the last token; text inside waits in buffer until a bracket ends it.
// A second '[' ends it as well as ']', so "[[x]" gives "[[" and "x]".
std::vector<std::string> ChatDescSorter::Tokens(const std::string& text) {
    std::vector<std::string> tokens{""};
    std::string buffer;
    auto push = [&](std::string tok) {
        // Filling an empty last token instead of adding one keeps "[x][y]" at exactly two tokens.
        if (tokens.back().empty()) tokens.back() = std::move(tok);
        else tokens.push_back(std::move(tok));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (buffer.empty()) {
            if (c == '[') buffer = "[";
            else tokens.back() += c;
        } else if (c == ']' || c == '[') {
            push(buffer + c);
            if (i + 1 < text.size()) tokens.emplace_back();
            buffer.clear();
        } else {
            buffer += c;
        }
    }
    // A bracket that never closes is ordinary text: "hi[ab" comes back as the single token
    // "hi[ab".
    if (!buffer.empty()) {
        if (tokens.empty()) tokens.emplace_back();
        tokens.back() += buffer;
    }
    return tokens;
}

// Keeps result and vos the same length. For "hi[x]" with [x] a known emoji, result becomes "hi",
// "[x]" and vos becomes null, row.
void ChatDescSorter::AddLabels(const ChatVo& vo) {
    chatVo = vo;
    const std::string shown = GetString();
    const std::vector<std::string> tokens = Tokens(shown);
    result.assign(1, "");
    vos.clear();
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (const StaticBiaoQingVo* row = Emoji(tokens[i])) {
            if (result.back().empty()) {
                result.back() = tokens[i];
                if (vos.size() < result.size()) vos.push_back(row);
                else vos.back() = row;
            } else {
                result.push_back(tokens[i]);
                vos.push_back(row);
            }
            // Opens a fresh slot so that following text does not join the emoji's segment. After
            // the last token none is opened, or a closing emoji would be followed by an empty
            // label.
            if (i + 1 < tokens.size()) result.emplace_back();
            continue;
        }
        if (result.back().empty() && vos.size() < result.size()) vos.push_back(nullptr);
        // Neighbouring text tokens merge again, so an unknown "[q]" in "a[q]b" leaves one segment,
        // "a[q]b".
        result.back() += tokens[i];
    }
    // An empty message still has its one (empty) text segment.
    while (vos.size() < result.size()) vos.push_back(nullptr);
}

// Changes result and vos themselves, so a later GetSize or Initialize also goes without the
// dropped emoji. The index stays put after an erase because the next segment has moved into it.
std::string ChatDescSorter::Except(const std::vector<int>& unlocked) {
    std::string joined;
    for (size_t i = 0; i < result.size();) {
        const StaticBiaoQingVo* row = vos[i];
        if (row && !row->free && std::find(unlocked.begin(), unlocked.end(), row->id) == unlocked.end()) {
            result.erase(result.begin() + long(i));
            vos.erase(vos.begin() + long(i));
            continue;
        }
        joined += result[i++];
    }
    return joined;
}

// Counts in UTF-16 units but cuts the UTF-8 bytes; at maps each unit to its byte offset. A segment
// of 45 plain characters gives pieces of 20, 20 and 5.
std::vector<std::string> ChatDescSorter::Pieces(const std::string& segment, bool markup) {
    std::vector<std::string> out;
    const std::u16string units = plat::Utf::ToUtf16(segment);
    // One empty piece, so an empty message still gets a label.
    if (units.empty()) return {""};
    // Where each unit starts in the UTF-8 text, so a cut can be moved past a tag.
    std::vector<size_t> at;
    for (size_t i = 0; i < segment.size();) {
        const size_t start = i;
        const char32_t cp = plat::Utf::Decode(segment, i);
        at.push_back(start);
        // Both halves of a surrogate pair point to the character's first byte. A cut between them
        // therefore sends the whole character to the next piece instead of splitting its bytes.
        if (cp > 0xFFFF) at.push_back(start);
    }
    // The end offset lets at[end] be read when end equals the number of units.
    at.push_back(segment.size());
    size_t unit = 0;
    while (unit < units.size()) {
        size_t end = std::min(unit + kPieceLength, units.size());
        if (markup) {
            // A tag that starts before the cut and ends after it goes whole into this piece.
            for (size_t u = unit; u < end; ++u) {
                size_t len = plat::TextMeasurer::MarkupTagLength(segment, at[u]);
                if (!len && segment.compare(at[u], 4, "[[~]") == 0) len = 4; // an escaped bracket
                // In an invite with a ten-letter squad name, [/u] covers units 17 to 20, so the
                // cut moves from 20 to 21. One tag at most can span the cut, hence the break.
                if (len && at[u] + len > at[end]) {
                    while (end < units.size() && at[end] < at[u] + len) ++end;
                    break;
                }
            }
        }
        out.push_back(segment.substr(at[unit], at[end] - at[unit]));
        unit = end;
    }
    return out;
}

float ChatDescSorter::Wrap() const { return containerInside ? float(containerInside->width()) : 0.f; }

// Must cut and order the pieces just as Initialize does, or the measured size would not match what
// gets built. Emoji take their size from the table row here, from the built widget there.
plat::Vec2 ChatDescSorter::GetSize() {
    std::vector<plat::Vec2> sizes;
    for (size_t i = 0; i < result.size(); ++i) {
        if (const StaticBiaoQingVo* row = vos[i]) {
            sizes.push_back({float(row->width), float(row->height)});
            continue;
        }
        for (const std::string& piece : Pieces(result[i], supportEncoding)) {
            // Without the measuring label, text counts as zero size and only emoji take room.
            if (!tempLabel) {
                sizes.push_back({});
                continue;
            }
            tempLabel->SetSupportEncoding(supportEncoding);
            tempLabel->SetText(piece);
            tempLabel->printedSize();
            sizes.push_back({float(tempLabel->width()), float(tempLabel->height())});
        }
    }
    Fit(sizes);
    return size;
}

// At width 100, sizes 60x20, 50x30 and 40x20 give a line of 60 and a line of 90, so size is 90 by
// 50.
void ChatDescSorter::Fit(const std::vector<plat::Vec2>& sizes) {
    const float W = Wrap();
    float x = 0, h = 0, w = 0, H = 0;
    for (const plat::Vec2& s : sizes) {
        if (x + s.x > W) x = 0, h = 0;
        // Still too wide on a fresh line: the piece adds neither width nor height.
        if (x + s.x > W) continue;
        // H grows only by what this piece adds to the tallest one so far on its line.
        if (s.y > h) H += s.y - h, h = s.y;
        x += s.x;
        w = std::max(w, x);
    }
    size = {w, H};
}

// Each call adds children to containerInside and removes none.
void ChatDescSorter::Initialize() {
    plat::Widget* inside = containerInside.Get();
    plat::UILabel* label = tempLabel.Get();
    if (!inside) return;
    // The style goes onto the template first, since the copies made below take it from there and
    // only get their text set.
    if (label) {
        label->SetSupportEncoding(supportEncoding);
        label->SetEffect(effectStyle, label->effectColor(), label->effectDistance());
        label->SetColor(color);
    }
    std::vector<plat::Widget*> pieces;
    for (size_t i = 0; i < result.size(); ++i) {
        if (const StaticBiaoQingVo* row = vos[i]) {
            plat::GameObject* go = PanelLoader::Instantiate("Effects/BiaoQing/" + row->icon, inside->gameObject());
            // An emoji that cannot be instantiated or has no widget stays out of the flow.
            if (plat::Widget* w = go ? go->GetComponent<plat::Widget>() : nullptr) pieces.push_back(w);
            continue;
        }
        if (!label) continue;
        for (const std::string& piece : Pieces(result[i], supportEncoding)) {
            plat::GameObject* go = gameObject()->runtime()->Instantiate(*label->gameObject(), inside->gameObject());
            // The number counts emoji as well: text, emoji, text gives piece0 and piece2.
            go->SetName("piece" + std::to_string(pieces.size()));
            go->SetActive(true);
            auto* l = go->GetComponent<plat::UILabel>();
            l->SetText(piece);
            l->printedSize();
            pieces.push_back(l);
        }
    }
    Fit(pieces);
}

// Places the pieces by the rule of the size overload, then sets the container heights and the
// alignment.
void ChatDescSorter::Fit(const std::vector<plat::Widget*>& pieces) {
    const float W = Wrap();
    float x = 0, h = 0, w = 0, H = 0;
    std::vector<plat::Widget*> line;
    int lines = 0;
    float lineWidth = 0;
    auto endLine = [&] {
        for (plat::Widget* p : line) {
            plat::Vec3 pos = p->gameObject()->localPosition();
            pos.y = -H;
            p->gameObject()->SetLocalPosition(pos);
        }
        if (!line.empty()) ++lines;
        lineWidth = x;
        line.clear();
    };
    for (plat::Widget* p : pieces) {
        const float pw = float(p->width()), ph = float(p->height());
        if (x + pw > W) {
            // Has to come before x is reset, because endLine keeps x as the line's width.
            endLine();
            x = 0, h = 0;
        }
        // Added before the width test, so an overwide piece still gets its line's y.
        line.push_back(p);
        if (x + pw > W) continue; // wider than the whole line: left where it was made
        plat::Vec3 pos = p->gameObject()->localPosition();
        // Pieces with a Center or Bottom pivot are placed by their middle: 40 wide at x 60 goes to
        // 80. Others are placed by their left edge.
        pos.x = x + (p->pivot() == plat::Pivot::Center || p->pivot() == plat::Pivot::Bottom ? pw / 2 : 0);
        pos.y = 0;
        p->gameObject()->SetLocalPosition(pos);
        if (ph > h) H += ph - h, h = ph;
        x += pw;
        w = std::max(w, x);
    }
    // The last line has no following piece to close it.
    endLine();
    if (containerInside) containerInside->SetHeight(int(H));
    if (containerOutside) containerOutside->SetHeight(int(H));
    if (pivot == plat::Pivot::Right) {
        // A single line moves flush right: 120 in a width of 200 shifts by 80. Several lines shift
        // together by the room the widest leaves, so their left edges stay aligned.
        const float shift = lines > 1 ? W - w : W - lineWidth;
        for (plat::Widget* p : pieces) {
            plat::Vec3 pos = p->gameObject()->localPosition();
            pos.x += shift;
            p->gameObject()->SetLocalPosition(pos);
        }
    }
    if (containerInside) {
        plat::Vec3 pos = containerInside->gameObject()->localPosition();
        // The lines run down from 0 to -H, so raising the container by half of H centres them on
        // its parent's origin.
        pos.y = H / 2;
        containerInside->gameObject()->SetLocalPosition(pos);
    }
    size = {w, H};
}
