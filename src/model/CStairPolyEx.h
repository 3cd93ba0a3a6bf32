#pragma once

#include "CArchiBaseEx.h"
#include "CFontData.h"

#include <string>
#include <vector>

class CStairCellBox;
class CStairRect;

// A polygon stair. Its outline is a strip entered clockwise: side A is the
// first half of the points, side B the second half in reverse order, and
// A[i] faces B[i] across the stair. The stair divides the strip into parts
// (its children): an optional start winder, flights and a winder square at
// each turn, and an optional end winder. Turns are built only where the
// sides run along the axes.
class CStairPolyEx : public CArchiBaseEx {
    KV_DECLARE_DYNCREATE(CStairPolyEx)

public:
    // Winder switches: none, or the square pivots on side A or on side B.
    enum Winder { kNoWinder = 0, kWinderOnA = 1, kWinderOnB = 2 };
    // Direction within this many degrees of an axis counts as along it.
    static constexpr double kAxisToleranceDegrees = 0.1;

    CStairPolyEx();
    // Copies the base part and every own value; the parts are not copied.
    CStairPolyEx(const CStairPolyEx& other);
    ~CStairPolyEx() override;

    void Serialize(CArchive& archive) override;
    int GetArchiveSize() override;
    int GetType() override;
    CCellCompo* BuildShape() override;
    void SetStory(CStoryData* story) override;
    // A copy with a clone of every part, erased ones included.
    std::unique_ptr<CArchiBase> Clone() override;
    bool SetErased(bool erased) override;
    std::unique_ptr<CPropertyDlg> CreatePropertyDlg() override;
    bool ApplyPropertyDlg(CPropertyDlg* dialog) override;
    void MirrorHorizontal(const CVector2F& point) override;
    void MirrorVertical(const CVector2F& point) override;
    virtual CStairPolyEx* CopyBase(CArchiBase* element);

    // Deletes the parts and builds them again from the outline. False when
    // the outline could not be divided: the stair is then left without the
    // parts it could not build.
    bool RebuildParts();
    // Divides the outline into flights and corner winders. False, with no
    // part added, for fewer than four points or a turn whose sides are not
    // along the axes or too short for a winder of the stair's width.
    bool BuildSteps();
    // Cut the start or end winder from the first or last part. False when
    // the part's climbing direction is not along an axis or the part is too
    // short for it; the part then stays as it is.
    bool BuildStartMark();
    bool BuildEndMark();
    // The steps of every part that is not erased.
    int CountSteps();

    // Moves the point by the distance along a direction that lies along an
    // axis; false, with the point unchanged, for any other direction.
    static bool OffsetAlongAxis(CVector2F& point, double degrees, double distance);
    bool SplitOutline(std::vector<CVector2F>& sideA, std::vector<CVector2F>& sideB);

    // Display cells, in the order BuildShape adds them.
    void BuildOutlineCells(const CStairCellBox& box);
    void BuildTreadCells(const CStairCellBox& box);
    void BuildArrowCell(const CStairCellBox& box);
    void BuildStartText(const CStairCellBox& box);
    void BuildEndText(const CStairCellBox& box);
    std::vector<CVector2F> CollectWalkingPoints();
    std::vector<CVector2F> CollectCentrePoints();

    double m_dWidth = 0.0; // mm: the side of a winder square
    int m_nStartWinder = kNoWinder;
    int m_nEndWinder = kNoWinder;
    int m_nStartText = 0; // 0 none, 1 the up text, 2 the down text
    int m_nEndText = 0;   // 0 none, 1 the down text, 2 the up text
    std::string m_strUpText = "UP";
    std::string m_strDownText = "DN";
    double m_dTextOffset = 0.0; // mm from an end of the centre line to its text
    int m_nArrowShown = 0;
    int m_nFill = 0;
    int m_nFillColor = 0xFFFFFF;
    int m_nArrowEnd = 1; // 0: the arrow head at the start of the walking line; 1: at its end
    int m_nOmittedStep = -1;
    CFontData m_Font;

private:
    void copyOwnValues(const CStairPolyEx& other);
    void writeOwnRecord(CArchive& archive);
    void readOwnRecord(CArchive& archive);
    std::vector<CStairRect*> aliveParts();
    CStairRect* appendPart(const std::vector<CVector2F>& points, double angle, int kind);
    struct PartPlan {
        std::vector<CVector2F> points;
        double angle;
        int kind;
    };
    bool planSteps(std::vector<PartPlan>& plans);
    bool planTurnOnB(std::vector<CVector2F>& sideA, const std::vector<CVector2F>& sideB, size_t k,
                     std::vector<PartPlan>& plans);
    bool planTurnOnA(const std::vector<CVector2F>& sideA, std::vector<CVector2F>& sideB, size_t k,
                     std::vector<PartPlan>& plans);
    bool hasUsableWidth() const;
    // The first or last part that a start or end winder is cut from.
    CStairRect* partForMark(bool first);
    void addText(const CStairCellBox& box, const std::string& text, const CVector2F& anchor,
                 double direction);
    const std::string& startText() const;
    const std::string& endText() const;
};
