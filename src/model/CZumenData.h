#pragma once

#include <string>

class CArchive;

// The property a drawing belongs to. Nothing in the program edits it: a record
// keeps what it was created or loaded with and carries it from file to file.
class CZumenData {
public:
    // Empty texts, zero numbers, and today's date (UTC) as both dates.
    CZumenData();
    CZumenData(const CZumenData&) = default;
    CZumenData& operator=(const CZumenData&) = default;
    virtual ~CZumenData() = default;

    // A wrong tag raises CArchiveException (badIndex) naming the tag found.
    virtual void Serialize(CArchive& archive);
    int GetArchiveSize() const;

    std::string PropertyName;
    std::string PostalCode;
    std::string Location;
    std::string ZoningDistrict;
    int CreatedYear = 0;
    int CreatedMonth = 0; // 1 to 12
    int CreatedDay = 0;
    int UpdatedYear = 0;
    int UpdatedMonth = 0;
    int UpdatedDay = 0;
    int Floors = 0;
    double FirstFloorArea = 0.0;
    double TotalFloorArea = 0.0;
    double SiteArea = 0.0;
    std::string Type;
    std::string Structure;
    std::string Use;
    std::string Telephone;

private:
    void serializeTag(CArchive& archive);
};
