#pragma once

class CEnvData;
class CFontData;
class IEnvHost;

// The registered font of drawn texts ("DrawTextInfo") for the text pages'
// recall and register. The holder's reading and writing go through its own
// text font; the holder gets its values back afterwards, so that only OK of
// the page's dialog changes them.
void RecallTextFont(IEnvHost& app, CEnvData& settings, CFontData& font, int& vertical);
void RegisterTextFont(IEnvHost& app, CEnvData& settings, const CFontData& font, int vertical);
