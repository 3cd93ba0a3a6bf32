#include "DocumentTestSupport.h"

// Whatever single byte of a drawing is damaged, opening it either succeeds or
// is refused with a message; it never reads out of bounds or crashes.
TEST_F(DocumentTest, DamagedBytesAreReadSafely)
{
    auto drawing = NewDrawing();
    ASSERT_TRUE(drawing->DoSave(Path("sound.ZCH")));
    ASSERT_TRUE(drawing->DoSave(Path("sound.ZCG")));
    for (const char* name : {"sound.ZCH", "sound.ZCG"}) {
        const std::string good = Contents(Path(name));
        const std::string damagedName =
            std::string("damaged") + std::filesystem::path(name).extension().string();
        for (size_t i = 0; i < good.size(); i += 1 + good.size() / 200) {
            std::string damaged = good;
            damaged[i] = static_cast<char>(damaged[i] ^ 0xA5);
            WriteBytes(temp.file(damagedName), damaged);
            auto opened = std::make_unique<CPlotDoc>(&host);
            const bool read = opened->OnOpenDocument(Path(damagedName));
            EXPECT_EQ(opened->GetFileVersion(), 358);
            if (!read) {
                EXPECT_FALSE(messages.Boxes().empty()) << name << " byte " << i;
            }
            messages.Clear();
        }
    }
}
