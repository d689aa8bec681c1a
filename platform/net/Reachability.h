#pragma once
// Whether the device can reach the internet, engine style. On the desktop there is no carrier API:
// an interface that is up, running, not loopback and holds an address counts as reachable, a
// mobile-broadband one ("wwan", "ppp", "rmnet") as a carrier network. A setting can fix the answer
// (front ends offer it; tests use it).
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

const char* ToString(NetworkReachability reachability);

struct NetworkInterfaceInfo {
    std::string name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address is assigned
};

class Reachability {
public:
    // The fixed answer when one is set, else what the interfaces say now.
    static NetworkReachability InternetReachability();
    // Fixes the answer for this thread; nullopt goes back to asking the system.
    static void SetOverride(std::optional<NetworkReachability> value);
    static std::optional<NetworkReachability> Override();

    // The decision itself, from a list of interfaces: a local-area network wins over a carrier.
    static NetworkReachability Classify(const std::vector<NetworkInterfaceInfo>& interfaces);
    // The system's interfaces now (empty when they cannot be listed).
    static std::vector<NetworkInterfaceInfo> ListInterfaces();
};

}  // namespace platform
