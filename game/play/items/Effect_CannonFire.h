#pragma once
// The cannon's explosion: taken from the pool where a shot lands, it plays its animation
// ("cannon_target_explosion") with the shot's sound and goes back to the pool after a second.
#include "platform/ui/Node.h"

class InGame_Pool;

class Effect_CannonFire final : public platform::Component {
public:
    static constexpr const char* ANI_ID = "cannon_target_explosion";
    static constexpr float RETURN_TIME = 1.0f;

    // The animated parts: the flash that grows and the ring that spreads.
    platform::Node* ani = nullptr;
    platform::Node* ring = nullptr;

    void Play(InGame_Pool& pool);
    // A template for the pool: "Effect_CannonFire".
    static platform::NodePtr CreateView();
};
