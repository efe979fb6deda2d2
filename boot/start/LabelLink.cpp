/*
 * Turns a touch on a label into the address printed there and passes http and https addresses on
 * as an open request. LinkAtLastTouch converts the last pointer position to UI space, LinkAt walks
 * from the point to a line and then to a character, and AddressAround widens that character to the
 * whole address. OpenInBrowser asks IsWebAddress itself, so callers may hand it whatever LinkAt
 * found. An empty string means no link throughout.
 */
#include "boot/start/LabelLink.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "core/MobileMessageTool.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/TextMeasurer.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"

namespace {

bool AddressChar(char c) { return c > ' ' && c < 0x7F && c != '[' && c != ']' && c != '"' && c != '<' && c != '>'; }

// The address around byte `at` of a line, or empty.
std::string AddressAround(const std::string& line, size_t at) {
    if (at >= line.size() || !AddressChar(line[at])) return {};
    size_t b = at, e = at;
    while (b > 0 && AddressChar(line[b - 1])) --b;
    while (e < line.size() && AddressChar(line[e])) ++e;
    std::string token = line.substr(b, e - b);
    // A scheme: a letter, then letters, digits, "+", "-" or ".", then ":".
    size_t colon = token.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(token[0]))) return {};
    for (size_t i = 1; i < colon; ++i) {
        const char c = token[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    }
    while (!token.empty() && (token.back() == '.' || token.back() == ',' || token.back() == ')')) token.pop_back();
    // A bare scheme such as "http:" is as long as colon + 1 and counts as no address.
    return token.size() > colon + 1 ? token : std::string();
}

} // namespace

std::string LabelLink::LinkAt(plat::UILabel& label, plat::Vec2 uiPoint) {
    const std::string& printed = label.printedText();
    if (printed.empty()) return {};
    const plat::Vec3 local = label.gameObject()->InverseTransformPoint(plat::Vec3(uiPoint.x, uiPoint.y, 0));
    const plat::Rect rect = label.LocalRect();
    const int size = label.finalFontSize();
    const float lineHeight = float(size + label.spacingY());
    // A line height of zero or less would break the division below. Points below the last line
    // pass here and are caught by the index check.
    if (lineHeight <= 0 || local.y > rect.yMax() || local.x < rect.x || local.x > rect.x + rect.width) return {};

    std::vector<std::string> lines;
    for (size_t at = 0;;) {
        const size_t nl = printed.find('\n', at);
        lines.push_back(printed.substr(at, nl == std::string::npos ? std::string::npos : nl - at));
        if (nl == std::string::npos) break;
        at = nl + 1;
    }
    // Lines count down from the top edge: with a line height of 24, a point 30 below the top gives
    // floor(1.25) = 1, the second line.
    const int index = int(std::floor((rect.yMax() - local.y) / lineHeight));
    if (index < 0 || index >= int(lines.size())) return {};
    const std::string& line = lines[size_t(index)];
    const float width = plat::TextMeasurer::LineWidth(line, size, label.spacingX());
    // The pivot shares out the spare width: a line of 120 in a rect of 200 with an offset of 0.5
    // starts 40 from the left edge.
    float x = rect.x + (rect.width - width) * plat::PivotOffset(label.pivot()).x;
    for (size_t i = 0; i < line.size();) {
        const size_t start = i;
        // NextCodePoint moves i past the whole character, so start keeps its first byte for
        // AddressAround.
        const float cell = plat::TextMeasurer::Advance(plat::TextMeasurer::NextCodePoint(line, i), size);
        if (local.x >= x && local.x < x + cell) return AddressAround(line, start);
        x += cell + float(label.spacingX());
    }
    return {};
}

std::string LabelLink::LinkAtLastTouch(plat::UILabel& label) {
    plat::Runtime* rt = label.gameObject()->runtime();
    if (!rt) return {};
    return LinkAt(label, plat::UICamera::ScreenToUI(rt->input(), rt->input().pointerPosition()));
}

bool LabelLink::IsWebAddress(const std::string& url) {
    std::string scheme;
    for (char c : url.substr(0, url.find(':'))) scheme += char(std::tolower(static_cast<unsigned char>(c)));
    return (scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0 && url.size() > scheme.size() + 3;
}

bool LabelLink::OpenInBrowser(const std::string& url) {
    if (!IsWebAddress(url)) {
        plat::Log::Error("Link not opened, not a web address: " + plat::HttpClient::Redact(url));
        return false;
    }
    MobileMessageTool::SendMessage(MobileMessageTool::Request_OpenUrl, url);
    return true;
}
