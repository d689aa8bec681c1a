#pragma once
// The called-number board: all 75 numbers under their letters; each call lights its entry and
// marks it as the newest.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/ui/Node.h"

namespace platform {
class CanvasGroup;
}
class InGame_GeneratedNumber;
class InGame_Ui;

class InGame_GeneratedNumberInfo final : public platform::Component {
public:
    static constexpr const char* ENTRY_POOL_NAME = "GeneratedNumber";
    static constexpr float ENTRY_WIDTH = 56.0f;
    static constexpr float ENTRY_HEIGHT = 46.0f;

    struct Parts {
        std::array<platform::Node*, 5> columns{};  // one parent per letter, B to O
        platform::CanvasGroup* contents = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }

    void Init(InGame_Ui& inGameUi);
    void SetCheckNumber(int32_t number);
    void SetActive(bool active);
    void DespawnAll();

    InGame_GeneratedNumber* GetEntry(int32_t number) const;
    InGame_GeneratedNumber* beforeGeneratedNumber() const { return _before; }
    bool IsShown() const;

private:
    InGame_Ui* _inGameUi = nullptr;
    Parts _parts;
    std::array<std::shared_ptr<InGame_GeneratedNumber>, 75> _entries{};
    InGame_GeneratedNumber* _before = nullptr;
};
