#pragma once

#include "CArchiBase.h"

#include <vector>

class CCellPoly;
class CStairCellBox;

// One part of a polygon stair: a straight flight of treads or a winder
// square. Its outline holds four corners. In a flight P0-P3 is the start
// edge and P1-P2 the end edge (P0, P1 on side A; P3, P2 on side B); in a
// winder P0 is the corner the treads fan out from. Parts are made only by
// their stair, which owns them.
class CStairRect : public CArchiBase {
    KV_DECLARE_DYNCREATE(CStairRect)

public:
    enum Kind { kNoKind = -1, kStartWinder = 0, kFlight = 1, kCornerWinder = 2, kEndWinder = 3 };

    // Three treads to a grid step of 910 mm.
    static constexpr double kTreadsPerMillimetre = 3.0 / 910.0;
    static constexpr int kWinderTreads = 3;
    // A flight never gets more treads than this, whatever its length.
    static constexpr int kMaxFlightTreads = 10000;
    // Omitted step of a stair drawn whole.
    static constexpr int kNoOmission = -1;

    CStairRect() = default;
    CStairRect(const CStairRect& other);
    ~CStairRect() override = default;

    void Serialize(CArchive& archive) override;
    int GetArchiveSize() override;
    int GetType() override;
    CCellCompo* BuildShape() override;
    std::unique_ptr<CArchiBase> Clone() override;
    // Parts keep their shape: the stair rebuilds them when it is reshaped.
    bool Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                   const CVector2F& scale) override;
    // The outline turns about the centre and the climbing angle with it.
    void Rotate(const CVector2F& centre, double angle) override;
    virtual CStairRect* CopyBase(CArchiBase* element);

    // The number of steps: -1 without points, 0 for an unknown kind. The
    // optional outputs receive P0, P3 and the step length in millimetres.
    int CountSteps(CVector2F* start = nullptr, CVector2F* startOpposite = nullptr,
                   double* stepLength = nullptr);
    // Adds the tread lines to the group; step numbers run on in the shared
    // counter, and the omitted step is drawn as a break symbol after which
    // nothing more is drawn.
    void BuildTreads(CCellCompo& group, const CStairCellBox& box, int omittedStep, int& counter);
    void BuildFlightTreads(CCellCompo& group, const CStairCellBox& box, int omittedStep, int& counter);
    void BuildWinderTreads(CCellCompo& group, const CStairCellBox& box, int omittedStep, int& counter);
    // Appends the centre-line points; false when the part has too few points.
    bool GetCentrePoints(std::vector<CVector2F>& points);
    // Appends the walking-line points, cut at the omitted step.
    void GetWalkingPoints(std::vector<CVector2F>& points, int omittedStep, int& counter);
    bool SplitOutline(std::vector<CVector2F>& sideA, std::vector<CVector2F>& sideB);
    // The closed outline cell, filled as the stair that holds the part asks.
    std::unique_ptr<CCellPoly> BuildOutlineCell(const CStairCellBox& box);

    // Side A is the first half of the points, side B the second half in
    // reverse order; a middle point of an odd count belongs to neither.
    // False for fewer than four points.
    static bool SplitPoints(const std::vector<CVector2F>& points, std::vector<CVector2F>& sideA,
                            std::vector<CVector2F>& sideB);
    // The zigzag drawn across an omitted tread from a to b.
    static std::vector<CVector2F> MakeBreakPoints(const CVector2F& a, const CVector2F& b, double height);
    static void AddBreakLine(CCellCompo& group, const CStairCellBox& box, const CVector2F& a,
                             const CVector2F& b, double height);

    double m_dAngle = 0.0; // radians, the direction in which the part is climbed
    int m_nKind = kNoKind;

private:
    bool isWinder() const;
    // What the omission asks of the next tread.
    enum class TreadStep { Draw, Break, Stop };
    static TreadStep nextTread(int omittedStep, int counter);
    static void addTreadLine(CCellCompo& group, const CStairCellBox& box, const CVector2F& a,
                             const CVector2F& b);
    void getWinderWalkingPoints(std::vector<CVector2F>& points, int keptSteps);
};
