#pragma once

class CArchive;

// The roof defaults of one story. Material codes are category << 16 plus a
// number, as OGL and REN pairs.
class CRoofData {
public:
    CRoofData() = default;
    CRoofData(const CRoofData&) = default;
    CRoofData& operator=(const CRoofData&) = default;
    virtual ~CRoofData() = default;

    virtual void Serialize(CArchive& archive);
    void Copy(const CRoofData& other) { *this = other; }
    int GetArchiveSize() const;

    int Kind = 0;
    double BaseHeight = 0.0; // the story's floor level plus its height
    double RoofThick = 0.0;
    double RoofEaveWidth = 0.0;
    double RoofTumaEaveWidth = 0.0; // eave width at the gable
    double RoofGrad = 0.0;
    int SlopeOGL = 144705;
    int SlopeREN = 210241;
    int RidgeOGL = 145729;
    int RidgeREN = 211265;
    int EaveOGL = 145217;
    int EaveREN = 210753;
};
