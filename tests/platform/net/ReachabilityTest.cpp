/*
 * Checks how a list of network interfaces becomes a reachability answer and how an override
 * replaces that answer. The first test feeds made-up lists to Classify, so it does not depend on
 * the machine it runs on. The second sets and clears the override, then compares the live answer
 * with Classify run on the system's own list.
 */
#include "platform/net/Reachability.h"

#include <gtest/gtest.h>

using platform::NetworkInterfaceInfo;
using platform::NetworkReachability;
using platform::Reachability;

TEST(Reachability, DecidesFromInterfacesThatAreUpRunningAndAddressed) {
    const NetworkInterfaceInfo lo{"lo", true, true, true, true};
    const NetworkInterfaceInfo eth{"eth0", true, true, false, true};
    const NetworkInterfaceInfo ethDown{"eth0", false, false, false, true};
    const NetworkInterfaceInfo ethNoCable{"eth0", true, false, false, true};
    const NetworkInterfaceInfo ethNoAddress{"eth0", true, true, false, false};
    // Apart from the name this matches eth flag for flag, so the carrier answer has to come from
    // the name.
    const NetworkInterfaceInfo wwan{"wwan0", true, true, false, true};
    struct Case {
        std::vector<NetworkInterfaceInfo> interfaces;
        NetworkReachability expected;
    };
    const Case cases[] = {
        {{}, NetworkReachability::NotReachable},
        {{lo}, NetworkReachability::NotReachable},
        {{lo, ethDown}, NetworkReachability::NotReachable},
        {{lo, ethNoCable}, NetworkReachability::NotReachable},
        {{lo, ethNoAddress}, NetworkReachability::NotReachable},
        {{lo, eth}, NetworkReachability::ReachableViaLocalArea},
        {{lo, wwan}, NetworkReachability::ReachableViaCarrier},
        {{wwan, eth}, NetworkReachability::ReachableViaLocalArea},
    };
    // In the last case wwan is listed first and eth still wins, so list order does not decide
    // between the two.
    for (const auto& c : cases) EXPECT_EQ(Reachability::Classify(c.interfaces), c.expected);
}

TEST(Reachability, TheSettingFixesTheAnswerForThisThread) {
    Reachability::SetOverride(NetworkReachability::NotReachable);
    EXPECT_EQ(Reachability::InternetReachability(), NetworkReachability::NotReachable);
    Reachability::SetOverride(NetworkReachability::ReachableViaCarrier);
    EXPECT_EQ(Reachability::InternetReachability(), NetworkReachability::ReachableViaCarrier);
    // nullopt removes the override; with one still set, the comparison below would see the fixed
    // value instead of the real interfaces.
    Reachability::SetOverride(std::nullopt);
    EXPECT_FALSE(Reachability::Override().has_value());
    EXPECT_EQ(Reachability::InternetReachability(), Reachability::Classify(Reachability::ListInterfaces()));
    // The system always lists at least the loopback interface.
    bool sawLoopback = false;
    for (const auto& i : Reachability::ListInterfaces()) sawLoopback = sawLoopback || i.loopback;
    EXPECT_TRUE(sawLoopback);
}
