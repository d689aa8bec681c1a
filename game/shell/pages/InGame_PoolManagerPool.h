#pragma once
// The in-game pool over the game's pool manager (the pools of the pool table): balls and board
// entries from the "Ui" pools, pop-ups from the "Block" pools.
#include <memory>
#include <string_view>

#include "game/play/InGame_Pool.h"

class InGame_PoolManagerPool final : public InGame_Pool {
public:
    static constexpr std::string_view LOG_CATEGORY = "InGame_PoolManagerPool";

    // Loads the pool table and builds the pools once (a row whose template nothing builds is
    // skipped with a warning); none when the table cannot be loaded (logged), and the caller keeps
    // a pool of its own.
    static std::shared_ptr<InGame_Pool> TryCreate();

    platform::NodePtr Spawn(std::string_view name, platform::Node& parent) override;
    void Despawn(platform::Node& node) override;
};
