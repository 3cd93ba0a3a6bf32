/*
 * Checks how the stored printer choice becomes the two binary blocks that Windows printing uses,
 * DEVNAMES and DEVMODE, and how it returns to the registry. "Device" holds the printer, driver and
 * output names, and "Param" holds three offsets, orientation, paper size, scale and form name. The
 * first tests call the reader and the block builder directly; the last goes through a settings
 * holder and a fake driver.
 */
#include "PrinterSection.h"
#include "CEnvData.h"
#include "CHeadlessMessages.h"
#include "FakeEnvHost.h"

#include <gtest/gtest.h>

namespace {

// Joins two bytes with the low one first, so 0x0B, 0x00 gives 11. The offset must leave room for
// both bytes.
int read16(const std::vector<uint8_t>& bytes, size_t offset)
{
    return bytes[offset] | (bytes[offset + 1] << 8);
}

// Reads up to the first zero byte, so the block has to hold a terminator after the offset.
std::string nameAt(const std::vector<uint8_t>& block, size_t offset)
{
    return std::string(reinterpret_cast<const char*>(block.data() + offset));
}

// A driver's device mode that supports orientation, paper size, scale and form name.
std::vector<uint8_t> driverDevMode()
{
    std::vector<uint8_t> mode(PrinterSection::kDevModeSize, 0);
    // Bytes 40 to 43 are the DEVMODE field mask, low byte first: 0x00010013 sets the bits 0x1,
    // 0x2, 0x10 and 0x10000 for the four fields named above.
    mode[40] = 0x13;
    mode[42] = 0x01;
    return mode;
}

TEST(PrinterSectionTest, DeviceWithoutParamGetsTheDefaultLayout)
{
    FakeEnvHost host;
    host.GetProfile().WriteProfileString("Printer", "Device", "Office,drv,lp0");
    auto settings = PrinterSection::Read(host.GetProfile());
    ASSERT_TRUE(settings);
    // The names follow a header of four 16-bit words, 8 bytes. Each next offset adds the length of
    // the name before it and its terminator, which gives 8, 12 and 19.
    EXPECT_EQ(settings->driverOffset, 8);
    EXPECT_EQ(settings->deviceOffset, 8 + 3 + 1);
    EXPECT_EQ(settings->outputOffset, 12 + 6 + 1);
    EXPECT_EQ(settings->orientation, 2);
    EXPECT_EQ(settings->paperSize, 9);

    std::vector<uint8_t> block = PrinterSection::BuildDevNames(*settings);
    EXPECT_EQ(block.size() % 2, 0u);
    // The three names take 3, 6 and 3 bytes; the 11 is the 8-byte header plus three terminators.
    // That makes 23, so the even size checked above is at least 24.
    EXPECT_GE(block.size(), 3u + 6u + 3u + 11u);
    EXPECT_EQ(read16(block, 0), 8);
    EXPECT_EQ(read16(block, 6), 0);
    EXPECT_EQ(nameAt(block, 8), "drv");
    EXPECT_EQ(nameAt(block, 12), "Office");
    EXPECT_EQ(nameAt(block, 19), "lp0");
}

TEST(PrinterSectionTest, NoDeviceOrDamagedLayout)
{
    FakeEnvHost host;
    EXPECT_FALSE(PrinterSection::Read(host.GetProfile()));
    host.GetProfile().WriteProfileString("Printer", "Device", "P,d,o");
    // The offsets 2000000000 and -5 cannot be used, so the layout is computed again: 8 for the
    // driver "d", then 8 + 1 + 1 = 10. The other values in the same text are still taken.
    host.GetProfile().WriteProfileString("Printer", "Param", "8,2000000000,-5,1,11,90,A4");
    auto settings = PrinterSection::Read(host.GetProfile());
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->deviceOffset, 10);
    EXPECT_LT(PrinterSection::BuildDevNames(*settings).size(), 64u);
    EXPECT_EQ(settings->orientation, 1);
    EXPECT_EQ(settings->formName, "A4");
}

TEST(PrinterSectionTest, LoadingAndSavingThroughTheHolder)
{
    CHeadlessMessages messages;
    CMessageService::Install(&messages);
    FakeEnvHost host;
    const CRegistryProfile& profile = host.GetProfile();
    profile.WriteProfileString("Printer", "Device", "Office,drv,lp0");
    profile.WriteProfileString("Printer", "Param", "8,12,19,1,11,90,A5");

    // A printer that cannot be opened leaves the device mode alone.
    {
        CEnvData env(host);
        env.Load(host);
        EXPECT_EQ(host.OpenedPrinters.back(), "Office");
        EXPECT_FALSE(host.DevNames.empty());
        EXPECT_TRUE(host.DevMode.empty());
    }
    host.DriverDevMode = driverDevMode();
    CEnvData env(host);
    env.Load(host);
    ASSERT_EQ(host.DevMode.size(), PrinterSection::kDevModeSize);
    // The driver's block had zeros here, so 1, 11, 90 and "A5" were copied in from "Param" at the
    // DEVMODE offsets of orientation, paper size, scale and form name.
    EXPECT_EQ(read16(host.DevMode, 44), 1);
    EXPECT_EQ(read16(host.DevMode, 46), 11);
    EXPECT_EQ(read16(host.DevMode, 52), 90);
    EXPECT_EQ(nameAt(host.DevMode, 70), "A5");

    // With the section gone, the two texts can only come back from what the holder or the host
    // still keeps.
    profile.DeleteSection("Printer");
    env.Save(host);
    EXPECT_EQ(profile.GetProfileString("Printer", "Device"), "Office,drv,lp0");
    EXPECT_EQ(profile.GetProfileString("Printer", "Param"), "8,12,19,1,11,90,A5");
    CMessageService::Install(nullptr);
}

} // namespace
