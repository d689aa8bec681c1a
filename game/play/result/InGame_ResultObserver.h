#pragma once
// What the result panel reports for a match event log. An observer only records: it must not
// change the game or call back into the panel.
#include <cstdint>

class InGame_ResultObserver {
public:
    virtual ~InGame_ResultObserver() = default;
    // The platform's answer to submission `attempt` (1 for the first, at most 11).
    virtual void OnSubmit(int32_t /*attempt*/, bool /*ok*/) {}
    // The retries are used up: the platform shows its own results for the score.
    virtual void OnFallback() {}
    // Control goes back to the platform after a successful submission: by a tap, or when the
    // countdown ran out.
    virtual void OnReturn(bool /*tapped*/) {}
};
