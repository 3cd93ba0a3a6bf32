#pragma once

#include "CCounterPartProc.h"
#include "ToolMessages.h"

// Puts a gas or electric stove on a kitchen counter (command 33184
// "コンロの配置"): the number of burners is asked when the tool starts, the
// kind follows the palette's "コンロ" or "電気コンロ", the box spanned by two
// clicks sizes the stove and its burners.
class CFixStoveProc : public CCounterPartProc {
    KV_DECLARE_DYNCREATE(CFixStoveProc)

public:
    static constexpr const char* kReplaceQuestion =
        "選択の流し台には、既にコンロが配置されています。\n再配置しますか？";
    // The palette's "電気コンロ"; any other part gives a gas stove.
    static constexpr int kElectricStovePart = 65504;
    static constexpr int kGasStoveCode = 65521;
    static constexpr int kElectricStoveCode = 65505;

    // The stove tool places exactly where the user points.
    unsigned GetExtraFlags() override { return ToolFlag::NoSnap; }
    std::unique_ptr<CFixtureEx> CreatePart() override;

    int GetBurnerIndex() const { return m_burnerIndex; }
    double GetBurnerRadius() const { return m_burnerRadius; }
    double GetBurnerPitch() const { return m_burnerPitch; }

protected:
    bool OnStarting() override;
    bool AcceptsCatalogueCounters() const override { return true; }
    CFixtureEx* PartOn(CFixtureEx& counter) const override;
    const char* ReplaceQuestion() const override { return kReplaceQuestion; }
    bool TakeBox(const CVector2F& corner) override;
    CFixtureEx* PutOn(CFixtureEx& counter, std::unique_ptr<CFixtureEx> part) override;

private:
    int m_burnerIndex = 0;
    double m_burnerRadius = 0.0;
    double m_burnerPitch = 0.0;
};
