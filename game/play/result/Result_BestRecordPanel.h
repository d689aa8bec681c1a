#pragma once
// The view of one best-record panel: two backgrounds (normal, best), one title per record type,
// the score label and the "new" badge with its animation.
#include <array>
#include <string>

#include "game/play/result/Result_BestRecord.h"
#include "platform/ui/Node.h"

namespace platform {
class Text;
}

class Result_BestRecordPanel final : public platform::Component, public Result_BestRecordView {
public:
    // Builds the panel's tree under `parent`, centred at (x, y), and returns its view.
    static Result_BestRecordPanel& Build(platform::Node& parent, const std::string& name, float x, float y);

    void SetNewAniActive(bool active) override;
    void PlayNewAni() override;
    void SetBestBackground(bool best) override;
    void ShowTitle(Game_Enum::eBestRecordType recordType) override;
    void SetScoreText(const std::string& text) override;

    platform::Node* bgNormalObj = nullptr;
    platform::Node* bgBestObj = nullptr;
    std::array<platform::Node*, 3> titleObjs{};
    platform::Text* textScore = nullptr;
    platform::Node* newAni = nullptr;
};
