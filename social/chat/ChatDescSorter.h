#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "social/chat/ChatVo.h"

struct StaticBiaoQingVo;

// Turns one chat message into what the player reads: the shown text of its type (plain,
// equipment link, squad invite), cut into text and emoji segments, then measured or built as
// a flow of labels and emoji that wraps inside containerInside's width.
class ChatDescSorter : public plat::Component {
public:
    PLAT_COMPONENT(ChatDescSorter)
    static constexpr size_t kPieceLength = 20; // characters per label
    static constexpr const char* kInvitePrefix = "groupyaoqing";

    void Fields(plat::FieldVisitor& v) override;

    std::string GetString();
    void AddLabels(const ChatVo& vo);
    // Drops emoji that are neither free nor in `unlocked`; the remaining segments joined.
    std::string Except(const std::vector<int>& unlocked);
    plat::Vec2 GetSize();
    void Initialize();
    void Fit(const std::vector<plat::Vec2>& sizes);
    void Fit(const std::vector<plat::Widget*>& pieces);

    // The pieces of "groupyaoqing#name#id"; empty unless the text is an invite.
    static std::vector<std::string> InvitePieces(const std::string& msg);
    static bool IsInvite(const std::string& msg);
    // The token pass: ab[x]cd gives ab, [x], cd.
    static std::vector<std::string> Tokens(const std::string& text);
    // 20-character pieces of a text segment; with markup on, a cut never falls inside a tag.
    static std::vector<std::string> Pieces(const std::string& segment, bool markup);

    plat::Pivot pivot = plat::Pivot::Left;
    plat::Ref<plat::Widget> containerOutside;
    plat::Ref<plat::Widget> containerInside;
    plat::Ref<plat::UILabel> tempLabel;
    bool supportEncoding = true;
    plat::LabelEffect effectStyle = plat::LabelEffect::None;
    plat::Color color = plat::Color::White();
    plat::Vec2 size{};
    std::vector<std::string> result;
    std::vector<const StaticBiaoQingVo*> vos;
    ChatVo chatVo;

private:
    float Wrap() const;
};
