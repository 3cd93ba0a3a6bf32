#pragma once

class CArchive;

// The dormer defaults a plan keeps with its drawing. Lengths are millimetres;
// codes are OGL (index 0) and WLI (index 1) material codes.
class CDomerEnv {
public:
    CDomerEnv() = default;
    CDomerEnv(const CDomerEnv&) = default;
    CDomerEnv& operator=(const CDomerEnv&) = default;
    virtual ~CDomerEnv() = default;

    virtual void Serialize(CArchive& archive);
    void Copy(const CDomerEnv& other) { *this = other; }

    // The wall code of index 0 or 1; 0 for any other index.
    int GetCode(int index) const;
    // The roof code of index 0 or 1; 0 for any other index.
    int GetCode2(int index) const;
    // Store and answer the code; for any other index change nothing and answer index - 1.
    int SetCode(int index, int code);
    int SetCode2(int index, int code);

    double Width = 0.0;
    double Height = 0.0;
    double Eave = 0.0;
    double LowerHeight = 0.0;
    double Further = 0.0; // no setting of its own; stored and copied
    double Radius = 0.0;
    int WallCode[2] = {141060, 206596};
    int RoofCode[2] = {144705, 210241};
    int Type = 0;
    double RoofThick = 0.0;
};
