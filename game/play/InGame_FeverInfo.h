#pragma once
// The fever gauge: it fills with running play time (12 points a second) and with item use; once
// full, fever starts and lasts to the end of the game, and the balls come faster. Two gauge
// displays show the same value; two characters run to and fro along it during fever.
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
    // The gain per second of running play; the same number as ADD_FEVER_FOR_SECOND, kept here
    // as the step's own.
    static constexpr float FEVER_PER_SECOND = 12.0f;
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

    bool isFever = false;
    float maxFever = 0;
    float nowFever = 0;

    void Init(InGame_Ui& inGameUi);
    // The fever step of the play step: only while the play clock runs.
    void FixedStep(float deltaTime);
    void AddFeverForUseItem();
    void AddFever(float amount);
    void SetActiveFever(bool active);

    bool IsFeverTextShown() const;
    bool AreCharactersShown() const;
    // Laps the characters have turned at (both turn when the rabbit arrives).
    int32_t GetTurnCount() const { return _turns; }

private:
    void Run(bool forward);
    void ShowValue();

    Parts _parts;
    InGame_Ui* _inGameUi = nullptr;
    int32_t _turns = 0;
};
