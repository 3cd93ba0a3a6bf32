#pragma once

#include "CCounterPartProc.h"

// Puts a sink of the palette on a kitchen counter (command 33185
// "シンクの配置"): the box spanned by two clicks gives its length (the longer
// side, less 2 mm) and depth, turned upright when the box is higher than wide.
class CFixFreeProc : public CCounterPartProc {
    KV_DECLARE_DYNCREATE(CFixFreeProc)

public:
    static constexpr const char* kReplaceQuestion =
        "選択の流し台には、既にシンクが配置されています。\n再配置しますか？";

    // Snapped only for a sink that stands for a catalogue counter.
    unsigned GetExtraFlags() override;
    std::unique_ptr<CFixtureEx> CreatePart() override;

protected:
    bool AcceptsCatalogueCounters() const override { return false; }
    CFixtureEx* PartOn(CFixtureEx& counter) const override;
    const char* ReplaceQuestion() const override { return kReplaceQuestion; }
    bool TakeBox(const CVector2F& corner) override;
    void OnTurned() override;
    CFixtureEx* PutOn(CFixtureEx& counter, std::unique_ptr<CFixtureEx> part) override;

private:
    CVector2F m_corner; // Pc
    CVector2F m_boxCentre;
};
