#pragma once
// The application facts the server requests carry (identifier, version) and opening a link.
// The device layer supplies the real ones; until it is wired, the defaults below stand in.
#include <string>

namespace VorbelGames {

class IAppFacts {
public:
    virtual ~IAppFacts() = default;
    // The package name, e.g. "com.vorbelgames.tarnok".
    virtual std::string ApplicationIdentifier() const = 0;
    // The version text of the running build, e.g. "1.0.0".
    virtual std::string ApplicationVersion() const = 0;
    // Opens a link in the system browser or store.
    virtual void OpenUrl(const std::string& url) = 0;
};

// Fixed facts: the build's packaged defaults. Opening a link only writes it to the log, since
// this layer has no browser of its own.
class DefaultAppFacts final : public IAppFacts {
public:
    static constexpr const char* DEFAULT_APPLICATION_IDENTIFIER = "com.vorbelgames.tarnok";
    static constexpr const char* DEFAULT_APPLICATION_VERSION = "1.0.0";

    DefaultAppFacts(std::string identifier = DEFAULT_APPLICATION_IDENTIFIER,
                    std::string version = DEFAULT_APPLICATION_VERSION)
        : _identifier(std::move(identifier)), _version(std::move(version)) {}

    std::string ApplicationIdentifier() const override { return _identifier; }
    std::string ApplicationVersion() const override { return _version; }
    void OpenUrl(const std::string& url) override;

private:
    std::string _identifier;
    std::string _version;
};

}  // namespace VorbelGames
