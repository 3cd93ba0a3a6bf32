#pragma once

#include "CVector3F.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

class Field3F;

// Reads a field's text record. The whole record is read and checked before
// anything is built, so a damaged or truncated dump leaves the field as it was:
// every identifier must fit its kind's range and the slot it is read into,
// every reference must name an element that exists after loading, and no
// element may belong to two bodies.
class FieldLoader {
public:
    explicit FieldLoader(Field3F& field) : m_field(field) {}

    bool Load(std::FILE* file);
    const std::string& GetError() const { return m_error; }

private:
    enum Kind { kFaces = 0, kEdges = 1, kSpots = 2 };

    // One face, edge or spot record; absent for an empty (free-slot) record.
    struct ElementRecord {
        bool present = false;
        bool idRead = false;
        int id = 0;
        int user = 0;
        std::array<int, 6> references{};
        CVector3F position;
    };
    struct BodyRecord {
        bool present = false;
        bool idRead = false;
        int id = 0;
        int user = 0;
        std::array<std::vector<int>, 3> lists;
    };

    bool NextLine();
    bool ReadElementSection(Kind kind);
    bool ReadElement(Kind kind, ElementRecord& record);
    bool ReadBodySection();
    bool ReadBody(BodyRecord& record);

    bool Check();
    bool CheckElements(Kind kind);
    bool CheckReferences();
    bool CheckBodies();
    bool Exists(int kind, int id) const;
    void Build();
    bool Fail(const std::string& reason);

    Field3F& m_field;
    std::FILE* m_file = nullptr;
    std::string m_line;
    std::string m_token;
    std::optional<int> m_fieldId;
    std::optional<double> m_faceTolerance;
    std::optional<double> m_edgeTolerance;
    std::optional<double> m_bodyTolerance;
    std::array<std::vector<ElementRecord>, 3> m_elements;
    std::array<std::vector<bool>, 3> m_claimed;
    std::vector<BodyRecord> m_bodies;
    // For each body record, the slots of its listed elements that exist, per kind.
    std::vector<std::array<std::vector<int>, 3>> m_bodyMembers;
    std::string m_error;
};
