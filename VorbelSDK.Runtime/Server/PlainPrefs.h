#pragma once
// The device's plain key-value preferences as the SDK uses them. The durable store implements
// this; MemoryPlainPrefs keeps values for one run (tests, a store-less headless run).
#include <map>
#include <string>
#include <string_view>

namespace VorbelGames {

class IPlainPrefs {
public:
    virtual ~IPlainPrefs() = default;
    virtual float GetFloat(std::string_view key, float fallback) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    // Writes pending changes to lasting storage.
    virtual void Save() = 0;
};

class MemoryPlainPrefs final : public IPlainPrefs {
public:
    float GetFloat(std::string_view key, float fallback) const override;
    void SetFloat(std::string_view key, float value) override;
    int GetInt(std::string_view key, int fallback) const override;
    void SetInt(std::string_view key, int value) override;
    bool HasKey(std::string_view key) const override;
    void Save() override { ++_saves; }
    int SaveCount() const { return _saves; }

private:
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, int, std::less<>> _ints;
    int _saves = 0;
};

}  // namespace VorbelGames
