/*
 * Exchanges a text font and its vertical flag with the registered defaults, using the settings
 * holder as a go-between. Both functions create a KeptTextFont before they touch the holder, so
 * its own values return on every way out.
 */
#include "TextFontDefaults.h"

#include "CEnvData.h"

#include <utility>

namespace {

// Puts the holder's text font and vertical writing back when it goes.
class KeptTextFont {
public:
    explicit KeptTextFont(CEnvData& settings)
        : m_settings(settings), m_font(settings.TextFont), m_vertical(settings.TextVertical)
    {
    }
    ~KeptTextFont()
    {
        m_settings.TextFont = std::move(m_font);
        m_settings.TextVertical = m_vertical;
    }
    KeptTextFont(const KeptTextFont&) = delete;
    KeptTextFont& operator=(const KeptTextFont&) = delete;

private:
    CEnvData& m_settings;
    CFontData m_font;
    int m_vertical;
};

} // namespace

void RecallTextFont(IEnvHost& app, CEnvData& settings, CFontData& font, int& vertical)
{
    const KeptTextFont kept(settings);
    settings.LoadDrawTextInfo(app);
    // Copied out before kept restores the holder; font must therefore not be the holder's own
    // TextFont.
    font = settings.TextFont;
    vertical = settings.TextVertical;
}

void RegisterTextFont(IEnvHost& app, CEnvData& settings, const CFontData& font, int vertical)
{
    const KeptTextFont kept(settings);
    settings.TextFont = font;
    settings.TextVertical = vertical;
    settings.SaveDrawTextInfo(app);
}
