#pragma once
// The player's settings kept in the thread's device store, as the application keeps them.
#include "game/shell/feedback/SettingsStore.h"

namespace app {

class PrefsSettingsStore final : public Helper::SettingsStore {
public:
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
    void SetInt(std::string_view key, int32_t value) override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;
    bool Save() override;
};

}  // namespace app
