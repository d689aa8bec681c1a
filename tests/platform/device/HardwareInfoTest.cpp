/*
 * Feeds HardwareInfo::Read a folder laid out like a Linux root and checks how each fact is parsed,
 * then which defaults remain when files are missing or blank. A last test reads the real root,
 * where only loose bounds can be asserted.
 */
#include "platform/device/HardwareInfo.h"

#include <gtest/gtest.h>

#include "tests/platform/device/DeviceTestSupport.h"

namespace {

using platform::HardwareInfo;

TEST(HardwareInfo, ReadsTheMachinesFiles) {
    devicetest::TempFolder root;
    root.Write("sys/devices/virtual/dmi/id/product_name", "  SM A52 5G \n");
    root.Write("proc/meminfo", "MemTotal:       16318412 kB\nMemFree:         1024 kB\n");
    // Each processor has its own block; the first model name is the one reported.
    root.Write("proc/cpuinfo",
               "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i7-8550U CPU @ "
               "1.80GHz\n\n"
               "processor\t: 1\nmodel name\t: something else\n");
    root.Write("proc/sys/kernel/osrelease", "6.1.0-18-amd64\n");
    root.Write("etc/os-release",
               "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
    root.Write("sys/class/drm/card0/device/mem_info_vram_total", "4294967296\n");
    root.Write("sys/class/drm/card1/device/mem_info_vram_total", "536870912\n");

    const HardwareInfo info = HardwareInfo::Read(root.Path());
    EXPECT_EQ(info.deviceModel, "SM A52 5G");
    // 16318412 kB / 1024 is 15935.9, cut down to whole megabytes.
    EXPECT_EQ(info.systemMemoryMB, 15935);
    // 4294967296 bytes are 4096 MB. The 512 MB of card1 are not added.
    EXPECT_EQ(info.graphicsMemoryMB, 4096);
    EXPECT_EQ(info.processorType, "Intel(R) Core(TM) i7-8550U CPU @ 1.80GHz");
    EXPECT_GT(info.processorCount, 0);
    EXPECT_EQ(info.platformVersion, "6.1.0-18-amd64");
    // Joins the distribution's PRETTY_NAME, without its quotes, and the kernel release.
    EXPECT_EQ(info.operatingSystem, "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-18-amd64)");
}

TEST(HardwareInfo, MissingOrEmptyFilesKeepTheDefaults) {
    devicetest::TempFolder root;
    // A file holding nothing but a newline is empty once trimmed and counts as missing.
    root.Write("sys/devices/virtual/dmi/id/product_name", "\n");
    root.Write("proc/meminfo", "MemFree: 12 kB\n");
    // With no etc/os-release the copy under usr/lib is used, and single quotes are stripped as
    // double ones are.
    root.Write("usr/lib/os-release", "PRETTY_NAME='Fedora Linux 39'\n");

    const HardwareInfo info = HardwareInfo::Read(root.Path());
    EXPECT_EQ(info.deviceModel, HardwareInfo::UNKNOWN_MODEL);
    EXPECT_EQ(info.systemMemoryMB, 0);
    EXPECT_EQ(info.graphicsMemoryMB, 0);
    EXPECT_EQ(info.processorType, "Unknown");
    EXPECT_EQ(info.platformVersion, "");
    // Without a kernel release only the word Linux stays in the brackets, with no trailing space.
    EXPECT_EQ(info.operatingSystem, "Fedora Linux 39 (Linux)");
    EXPECT_EQ(info.shaderLevel, 0);
    EXPECT_FALSE(info.supportsShadows);
}

TEST(HardwareInfo, ThisMachineGivesPlausibleFacts) {
    const HardwareInfo info = HardwareInfo::Read("/");
    // Zero is the value left when MemTotal cannot be read, so this needs a machine with a readable
    // /proc.
    EXPECT_GT(info.systemMemoryMB, 0);
    EXPECT_FALSE(info.deviceModel.empty());
    EXPECT_FALSE(info.platformVersion.empty());
}

}  // namespace
