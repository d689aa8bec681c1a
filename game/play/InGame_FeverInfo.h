#pragma once
// The fever's view: two gauge displays show the same value; during fever two characters run to and
// fro along it and a banner shows. The fever rule itself is InGame_FeverGauge's, in the match core.
#include <array>
#include <cstdint>

#include "platform/ui/Node.h"

namespace platform {
class Image;
}
class InGame_Ui;

class InGame_FeverBar final : public platform::Component {
public:
    struct Parts {
        platform::Image* fill = nullptr;
        platform::Node* feverText = nullptr;  // its fever text animation
        platform::Node* effect = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    void SetValue(float ratio);
    void SetFeverLook(bool on);
    float GetValue() const;
    bool IsEffectShown() const;

private:
    Parts _parts;
};

class InGame_FeverInfo final : public platform::Component {
public:
    static constexpr float TIMER_RUN_X = 500.0f;
    static constexpr float TIMER_RUN_TIME = 5.0f;
    static constexpr float RABBIT_RUN_X = 600.0f;
    static constexpr float RABBIT_RUN_TIME = 7.0f;
    static constexpr float FEVER_TEXT_DELAY = 1.0f;

    struct Parts {
        std::array<InGame_FeverBar*, 2> bars{};
        platform::Node* feverTextObj = nullptr;
        platform::Node* timerFigure = nullptr;
        platform::Node* rabbitFigure = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }

    void Init(InGame_Ui& inGameUi);
    // The gauge's share of full.
    void ShowValue(float ratio);
    // Fever's look on (the bars' look, the running characters) or off (all of it hidden).
    void ShowFever(bool on);
    // The fever text appears FEVER_TEXT_DELAY later, if fever still runs then.
    void ShowFeverTextLater();

    bool IsFeverTextShown() const;
    bool AreCharactersShown() const;
    // Laps the characters have turned at (both turn when the rabbit arrives).
    int32_t GetTurnCount() const { return _turns; }

private:
    void Run(bool forward);

    Parts _parts;
    InGame_Ui* _inGameUi = nullptr;
    int32_t _turns = 0;
    bool _shown = false;
};
