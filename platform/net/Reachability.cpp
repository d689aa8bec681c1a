/*
 * Tells whether the machine seems to be online, judged from its network interfaces alone; nothing
 * is sent. InternetReachability returns this thread's override if one is set, else passes a fresh
 * ListInterfaces result to Classify. Interface lists are not cached, so without an override each
 * call asks the system again.
 */
#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"

namespace platform {
namespace {

std::optional<NetworkReachability>& OverrideSlot() {
    // thread_local, so an override set on one thread does not change the answer on another.
    thread_local std::optional<NetworkReachability> value;
    return value;
}

bool IsCarrierName(std::string_view name) {
    for (std::string_view prefix : {"wwan", "ppp", "rmnet", "wwp"})
        if (name.starts_with(prefix)) return true;
    return false;
}

}  // namespace

const char* ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrier:
            return "ReachableViaCarrier";
        case NetworkReachability::ReachableViaLocalArea:
            return "ReachableViaLocalArea";
    }
    return "?";
}

NetworkReachability Reachability::InternetReachability() {
    if (auto fixed = OverrideSlot()) return *fixed;
    return Classify(ListInterfaces());
}

void Reachability::SetOverride(std::optional<NetworkReachability> value) {
    OverrideSlot() = value;
}

std::optional<NetworkReachability> Reachability::Override() {
    return OverrideSlot();
}

NetworkReachability Reachability::Classify(const std::vector<NetworkInterfaceInfo>& interfaces) {
    bool carrier = false;
    for (const auto& i : interfaces) {
        // With wwan0 and eth0 both usable, eth0 decides the answer whatever their order; wwan0
        // alone only sets the flag and yields ReachableViaCarrier.
        if (!i.up || !i.running || i.loopback || !i.hasAddress) continue;
        if (!IsCarrierName(i.name)) return NetworkReachability::ReachableViaLocalArea;
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrier : NetworkReachability::NotReachable;
}

std::vector<NetworkInterfaceInfo> Reachability::ListInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        PlatformLog::Warning(std::string("getifaddrs failed: ") + std::strerror(errno));
        return {};
    }
    std::vector<NetworkInterfaceInfo> out;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        // getifaddrs can list an interface once per address, so entries are merged by name: eth0
        // with an IPv4 and an IPv6 address becomes one item.
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& i) { return i.name == a->ifa_name; });
        if (it == out.end()) {
            out.push_back({a->ifa_name});
            it = out.end() - 1;
        }
        it->up = it->up || (a->ifa_flags & IFF_UP);
        it->running = it->running || (a->ifa_flags & IFF_RUNNING);
        it->loopback = it->loopback || (a->ifa_flags & IFF_LOOPBACK);
        // ifa_addr can be null, and other families, such as link-layer addresses, do not count as
        // an address here.
        if (a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6))
            it->hasAddress = true;
    }
    freeifaddrs(list);
    return out;
}

namespace {
// The reset clears the override of the thread that runs it.
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "platform.Reachability",
                                              [] { OverrideSlot().reset(); }};
}  // namespace

}  // namespace platform
