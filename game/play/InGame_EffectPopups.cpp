/*
 * Shows gains and losses as brief floating nodes borrowed from a pool. The spawning methods check
 * their anchor, take a node by name through Spawn, fill in its children and hand it to
 * RiseAndReturn, which animates it and gives it back. Nodes are reused, so whatever an earlier use
 * changed has to be set again each time. Without a pool or a parent node nothing appears. PlayPop
 * stands apart and works on a node that stays where it is.
 */
#include "game/play/InGame_EffectPopups.h"

#include "game/play/InGame_Pool.h"
#include "game/play/InGame_ViewKit.h"
#include "game/rules/TQ_Score.h"
#include "game/rules/TQ_Util.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Covers zero and gains: 1234 gives "+1,234" and 0 gives "+0". A loss gives an empty string, which
// blanks the text and leaves the number to AddScoreOopsText.
std::string InGame_EffectPopups::AddScoreText(int32_t add) {
    if (add < 0) return {};
    // Appending, not "+" + text: g++ 12 warns falsely about the literal concatenation.
    std::string text = "+";
    text += TQ_Util::GetThousandCommaText(add);
    return text;
}

// The counterpart for losses: -30 gives "-30", without thousands separators, and zero or a gain
// gives an empty string.
std::string InGame_EffectPopups::AddScoreOopsText(int32_t add) {
    return add < 0 ? std::to_string(add) : std::string();
}

// Tens come first, so 12 gives the sprites for 1 and 2, while 7 gives a single sprite that is both
// front and back. Hundreds are dropped: 105 gives 0 and 5.
std::vector<std::string> InGame_EffectPopups::BingoDigitSprites(int32_t lines) {
    std::vector<std::string> out;
    const auto digit = [](int32_t d) { return std::string("Ui/Game/bingo_num_").append(std::to_string(d)); };
    if (lines > 9) out.push_back(digit((lines / 10) % 10));
    out.push_back(digit(lines % 10));
    return out;
}

platform::Node* InGame_EffectPopups::Spawn(const char* name, platform::Node& parent) {
    if (_pool == nullptr) return nullptr;
    platform::NodePtr node = _pool->Spawn(name, parent);
    if (!node) return nullptr;
    // Counted only once the pool has really given a node.
    ++_spawnCount;
    // The fade of the previous use leaves alpha at 0, so a reused node would otherwise stay
    // invisible.
    if (auto* group = node->GetComponent<platform::CanvasGroup>()) group->alpha = 1;
    return node.get();
}

// Up and out, then back to the pool. The node's lifetime token ends the tween if the view goes.
void InGame_EffectPopups::RiseAndReturn(platform::Node& node, float rise) {
    using namespace InGame_ViewKit;
    // With POPUP_TIME at 0.8 seconds, the growth takes 0.24, the fade waits 0.48 and then runs
    // 0.32, and the rise lasts the full 0.8. Fade and rise therefore end together, and the end of
    // the rise can return the node.
    node.Transform().localScale = {0.6f, 0.6f, 1};
    ScaleTo(node, {1, 1, 1}, POPUP_TIME * 0.3f)->SetEase(platform::Ease::OutBack);
    if (auto* group = node.GetComponent<platform::CanvasGroup>()) {
        FadeTo(*group, 0.0f, POPUP_TIME * 0.4f)->SetDelay(POPUP_TIME * 0.6f);
    }
    platform::WeakNode weak = node.shared_from_this();
    InGame_Pool* pool = _pool;
    MoveTo(node, node.Transform().anchoredPosition + platform::Vector2{0, rise}, POPUP_TIME)
        ->OnComplete([weak, pool] {
            auto n = weak.lock();
            // A node that is gone, destroyed or already inactive is skipped, so one that went back
            // to the pool early is not despawned a second time.
            if (n && !n->IsDestroyed() && n->activeSelf() && pool != nullptr) pool->Despawn(*n);
        });
}

void InGame_EffectPopups::SpawnAddScore(int32_t add) {
    if (_parts.addScoreAnchor == nullptr) return;
    platform::Node* node = Spawn(ADD_SCORE, *_parts.addScoreAnchor);
    if (node == nullptr) return;
    if (auto* text =
            node->FindChild("Text") ? node->FindChild("Text")->GetComponent<platform::Text>() : nullptr)
        text->text = AddScoreText(add);
    // Cell scores use the same pooled node with "Back" on and "Oops" off, so both children are set
    // here whatever the last use left.
    if (platform::Node* back = node->FindChild("Back")) back->SetActive(false);
    if (platform::Node* oops = node->FindChild("Oops")) {
        oops->SetActive(add < 0);
        if (auto* label = oops->FindDescendant("Caption")
                              ? oops->FindDescendant("Caption")->GetComponent<platform::Text>()
                              : nullptr)
            label->text = AddScoreOopsText(add);
    }
    RiseAndReturn(*node, 24);
}

void InGame_EffectPopups::SpawnCellScore(const platform::Node& cell, int32_t points) {
    // A cell that scored nothing gets no pop-up, so there is no loss face to handle here.
    if (_parts.cellScoreLayer == nullptr || points <= 0) return;
    platform::Node* node = Spawn(ADD_SCORE, *_parts.cellScoreLayer);
    if (node == nullptr) return;
    if (platform::Node* label = node->FindChild("Text"))
        if (auto* text = label->GetComponent<platform::Text>()) text->text = AddScoreText(points);
    if (platform::Node* oops = node->FindChild("Oops")) oops->SetActive(false);
    if (platform::Node* back = node->FindChild("Back")) back->SetActive(true);
    // The cell and the layer are different parents, so the position is carried over in world
    // space. It must be set before RiseAndReturn, which takes the current anchored position as the
    // start of the rise.
    node->Transform().SetPosition(cell.Transform().position());
    RiseAndReturn(*node, 70);
}

void InGame_EffectPopups::SpawnAddBingo(int32_t lines, platform::Node* anchor) {
    // A given anchor wins over the default one, which is needed only when none is passed.
    platform::Node* parent = anchor != nullptr ? anchor : _parts.addBingoAnchor;
    if (parent == nullptr) return;
    platform::Node* node = Spawn(ADD_BINGO, *parent);
    if (node == nullptr) return;
    const std::vector<std::string> digits = BingoDigitSprites(lines);
    platform::Node* tens = node->FindChild("Tens");
    platform::Node* ones = node->FindChild("Ones");
    platform::Node* word = node->FindChild("Word");
    platform::Node* none = node->FindChild("NoBingo");
    // A count of 0 shows only the no-bingo face, 7 shows the word and the ones digit, and 12 adds
    // the tens digit.
    if (none != nullptr) none->SetActive(lines == 0);
    if (word != nullptr) word->SetActive(lines > 0);
    if (tens != nullptr) {
        tens->SetActive(lines > 9);
        if (lines > 9) tens->GetComponent<platform::Image>()->sprite = digits.front();
    }
    if (ones != nullptr) {
        ones->SetActive(lines > 0);
        if (lines > 0) ones->GetComponent<platform::Image>()->sprite = digits.back();
    }
    RiseAndReturn(*node, 60);
}

void InGame_EffectPopups::SpawnSpeedText(platform::Node& anchor, int32_t speedBonusType) {
    // Types below 1 have no pop-up, so nothing is taken from the pool for them.
    if (speedBonusType < 1) return;
    platform::Node* node = Spawn(SPEED_TEXT, anchor);
    if (node == nullptr) return;
    if (auto* image = node->GetComponent<platform::Image>())
        image->sprite = "Ui/Game/" + std::string(TQ_Score::SpriteForSpeedType(speedBonusType));
    RiseAndReturn(*node, 36);
}

void InGame_EffectPopups::SpawnAddTime(int32_t seconds) {
    if (_parts.addTimeAnchor == nullptr) return;
    platform::Node* node = Spawn(ADD_TIME, *_parts.addTimeAnchor);
    if (node == nullptr) return;
    if (auto* text =
            node->FindChild("Text") ? node->FindChild("Text")->GetComponent<platform::Text>() : nullptr)
        text->text = std::string("+").append(std::to_string(seconds));
    RiseAndReturn(*node, 60);
}

void InGame_EffectPopups::PlayPop(platform::Node& node) {
    // The scale goes back to 1 and the running pop is killed before the next starts. Otherwise
    // quick repeats would punch from a half-swollen scale and the node could end up the wrong
    // size.
    node.Transform().localScale = {1, 1, 1};
    platform::Tween::KillTarget(InGame_ViewKit::TokenOf(node));
    platform::WeakNode weak = node.shared_from_this();
    platform::Tween::Punch<platform::Vector3>(
        [weak] {
            // The tween holds the node weakly; once it is gone, reads give a plain scale of 1 and
            // writes do nothing.
            auto n = weak.lock();
            return n ? n->Transform().localScale : platform::Vector3{1, 1, 1};
        },
        [weak](platform::Vector3 v) {
            if (auto n = weak.lock()) n->Transform().localScale = v;
        },
        platform::Vector3{0.3f, 0.3f, 0}, 0.3f, 6)
        ->SetTarget(InGame_ViewKit::TokenOf(node));
}
