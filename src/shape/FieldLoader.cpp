/*
 * Turns the text record of a field into live elements in three stages: parse the lines into plain
 * records, check those records against each other and the field, then build. The field is left
 * alone until the checks have passed, so a rejected file changes nothing in it. The parsing
 * methods share one current line and its first token, and each section reader consumes lines up to
 * its own end keyword. Checking also prepares the ownership lists that building uses, so the
 * stages cannot be reordered. New elements are appended after the slots the field already has.
 */
#include "FieldLoader.h"

#include "Body3F.h"
#include "Edge3F.h"
#include "Face3F.h"
#include "Field3F.h"
#include "MessageBox.h"
#include "ShapeTolerance.h"
#include "Spot3F.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// fgets with this buffer reads at most 253 characters of a line at a time.
constexpr int kLineBuffer = 254;

// These tables and kReferenceKeys are indexed by the loader's Kind, in the order faces, edges,
// spots. Reordering one means reordering them together.
constexpr std::array<const char*, 3> kRecordKeyword = {"FACE3F", "EDGE3F", "SPOT3F"};
constexpr std::array<const char*, 3> kRecordEnd = {"ENDFACE3F", "ENDEDGE3F", "ENDSPOT3F"};
constexpr std::array<const char*, 3> kSectionEnd = {"FACEARRAY_END", "EDGEARRAY_END", "SPOTARRAY_END"};
constexpr std::array<const char*, 3> kLoadError = {"ロードエラー\nFace3F", "ロードエラー\nEdge3F",
                                                   "ロードエラー\nSpot3F"};
constexpr std::array<const char*, 3> kKindName = {"Face3F", "Edge3F", "Spot3F"};
constexpr std::array<int, 3> kFieldKind = {Field3F::kFaceKind, Field3F::kEdgeKind, Field3F::kSpotKind};

// Reference keys per kind, in the order of ElementRecord::references, with the
// kind each one names.
struct ReferenceKey {
    const char* keyword;
    int kind;
};
// The position of a key is the index under which its value is stored, and Build reads by that
// number: for an edge, 0 is HEADSPOT and 5 is FOOTRIGHTEDGE. Moving a key here without changing
// Build would silently link the wrong elements.
const std::array<std::vector<ReferenceKey>, 3> kReferenceKeys = {{
    {{"EDGE:", Field3F::kEdgeKind}},
    {{"HEADSPOT:", Field3F::kSpotKind},
     {"FOOTSPOT:", Field3F::kSpotKind},
     {"RIGHTFACE:", Field3F::kFaceKind},
     {"LEFTFACE:", Field3F::kFaceKind},
     {"HEADLEFTEDGE:", Field3F::kEdgeKind},
     {"FOOTRIGHTEDGE:", Field3F::kEdgeKind}},
    {{"EDGE:", Field3F::kEdgeKind}},
}};

const char* SkipSpace(const char* p)
{
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '\v' || *p == '\f')
        ++p;
    return p;
}

// Returns the end of the first token, not the start of the next. For "  EDGE: $4001" that is the
// blank before "$4001"; on a blank line it is the terminator.
const char* SkipToken(const char* p)
{
    p = SkipSpace(p);
    while (*p && !std::strchr(" \t\r\n\v\f", *p))
        ++p;
    return p;
}

// "$" and a hexadecimal number, as "$%x" reads it (32 bits, wrapped into an int).
bool ParseHexId(const char* p, int& value)
{
    if (*p != '$')
        return false;
    ++p;
    // from_chars does not accept a "0x" prefix in base 16, so it is stepped over by hand.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;
    unsigned long long number = 0;
    auto result = std::from_chars(p, p + std::strlen(p), number, 16);
    // Parsing into 64 bits lets a number of more than 32 bits be refused instead of cut.
    // "$ffffffff" passes and becomes -1, which belongs to no kind; "$100000000" fails. The
    // caller's value is untouched on failure.
    if (result.ec != std::errc() || number > 0xFFFFFFFFull)
        return false;
    value = static_cast<int>(static_cast<unsigned>(number));
    return true;
}

// The "$" value after the line's token.
bool ParseIdAfterToken(const std::string& line, int& value)
{
    return ParseHexId(SkipSpace(SkipToken(line.c_str())), value);
}

// Finite numbers after the line's token.
bool ParseNumbersAfterToken(const std::string& line, double* values, int count)
{
    const char* p = SkipToken(line.c_str());
    const char* end = line.c_str() + line.size();
    for (int i = 0; i < count; ++i) {
        p = SkipSpace(p);
        // from_chars skips neither blanks nor a leading plus sign, so both are handled here. In
        // return the decimal point does not depend on the locale.
        if (*p == '+')
            ++p;
        auto result = std::from_chars(p, end, values[i]);
        // from_chars accepts "inf" and "nan", hence the separate test for finite values. When a
        // later number fails, earlier ones have already been written, so callers must use the
        // values just on true.
        if (result.ec != std::errc() || !std::isfinite(values[i]))
            return false;
        p = result.ptr;
    }
    return true;
}
} // namespace

// Fills m_line with the text and m_token with its first word. A line longer than the buffer
// arrives in pieces, and each further piece is treated as a line of its own.
bool FieldLoader::NextLine()
{
    char buffer[kLineBuffer];
    while (std::fgets(buffer, sizeof buffer, m_file)) {
        // A comment line needs its "#" in the first column; after a tab or blank it would be an
        // ordinary token.
        if (buffer[0] == '\0' || buffer[0] == '#')
            continue;
        m_line = buffer;
        const char* start = SkipSpace(buffer);
        m_token.assign(start, SkipToken(start));
        // A line with no token matches no keyword.
        return true;
    }
    return false;
}

bool FieldLoader::Load(std::FILE* file)
{
    m_file = file;
    if (!m_file)
        return Fail("no file");
    // Section readers swallow their own lines, so an INST: seen in this loop is the field's own.
    // Tokens that match nothing are passed over.
    while (NextLine()) {
        if (m_token == "INST:") {
            int id = 0;
            if (ParseIdAfterToken(m_line, id))
                m_fieldId = id;
        } else if (m_token == "FACEARRAY") {
            if (!ReadElementSection(kFaces))
                break;
        } else if (m_token == "EDGEARRAY") {
            if (!ReadElementSection(kEdges))
                break;
        } else if (m_token == "SPOTARRAY") {
            if (!ReadElementSection(kSpots))
                break;
        } else if (m_token == "BODYARRAY") {
            if (!ReadBodySection())
                break;
        } else if (m_token == "ENDFIELD") {
            // Check must come first: Build does no checking of its own and cannot undo what it has
            // added.
            if (!Check())
                return false;
            Build();
            return true;
        }
    }
    // A section reader returns false in two cases. If it called Fail, the reason is kept; if it
    // just ran out of lines, no reason exists yet and the general one is used.
    return m_error.empty() ? Fail("the file ends before ENDFIELD") : false;
}

bool FieldLoader::ReadElementSection(Kind kind)
{
    // Spots have no tolerance, so the pointer is null for them and must be tested before it is
    // compared with the token.
    const char* toleranceKey = kind == kFaces ? "FNZERO:" : kind == kEdges ? "ENZERO:" : nullptr;
    while (NextLine()) {
        if (m_token == kSectionEnd[kind])
            return true;
        if (m_token == kRecordKeyword[kind]) {
            ElementRecord record;
            if (!ReadElement(kind, record))
                return false;
            // Stored even if the record had no INST: line. Such a record stands for a free slot,
            // and dropping it would shift the positions of the records after it.
            m_elements[kind].push_back(record);
            // More records than identifiers: stop before the file makes us hold more.
            if (m_elements[kind].size() > static_cast<std::size_t>(Field3F::CapacityOfKind(kFieldKind[kind])))
                return Fail(std::string("too many ") + kKindName[kind] + " records");
        } else if (toleranceKey && m_token == toleranceKey) {
            double value = 0.0;
            // An unreadable number leaves the tolerance unset, and Build then keeps the value in
            // force.
            if (ParseNumbersAfterToken(m_line, &value, 1))
                (kind == kFaces ? m_faceTolerance : m_edgeTolerance) = value;
        }
    }
    return false;
}

bool FieldLoader::ReadElement(Kind kind, ElementRecord& record)
{
    while (NextLine()) {
        if (m_token == kRecordEnd[kind])
            return true;
        if (m_token == "INST:") {
            // Marks the record as a real element. Lines that come before INST: are ignored,
            // because the other keys are taken just when this is set. An unreadable identifier is
            // reported but reading goes on; CheckElements then rejects the file.
            record.present = true;
            record.idRead = ParseIdAfterToken(m_line, record.id);
            if (!record.idRead)
                KvMessageBox(kLoadError[kind], MB_OK);
            continue;
        }
        if (m_token == "USER:") {
            int user = 0;
            if (record.present && ParseIdAfterToken(m_line, user))
                record.user = user;
            continue;
        }
        if (kind == kSpots && m_token == "POS:") {
            double xyz[3] = {};
            if (record.present && ParseNumbersAfterToken(m_line, xyz, 3))
                record.position.Set(xyz[0], xyz[1], xyz[2]);
            continue;
        }
        const auto& keys = kReferenceKeys[kind];
        for (std::size_t i = 0; i < keys.size(); ++i) {
            int id = 0;
            // A reference that cannot be read leaves the record's entry as it was.
            if (m_token == keys[i].keyword && record.present && ParseIdAfterToken(m_line, id))
                record.references[i] = id;
        }
    }
    return false;
}

bool FieldLoader::ReadBodySection()
{
    while (NextLine()) {
        if (m_token == "BODYARRAY_END")
            return true;
        if (m_token == "BODY") {
            BodyRecord record;
            if (!ReadBody(record))
                return false;
            // A record without an identifier describes no body.
            if (record.present)
                m_bodies.push_back(std::move(record));
            // Bodies without an identifier were dropped above and do not count here. That is
            // possible because a body's slot comes from its identifier, not from its position in
            // the file.
            if (m_bodies.size() > static_cast<std::size_t>(Field3F::kBodyCapacity))
                return Fail("too many body records");
        } else if (m_token == "BNZERO:") {
            double value = 0.0;
            if (ParseNumbersAfterToken(m_line, &value, 1))
                m_bodyTolerance = value;
        }
    }
    return false;
}

bool FieldLoader::ReadBody(BodyRecord& record)
{
    // The list that "$" lines currently belong to, as a Kind, or -1 between lists. Identifiers
    // found while it is -1 are parsed but not stored.
    int list = -1;
    while (NextLine()) {
        if (m_token == "ENDBODY")
            return true;
        if (m_token == "INST:") {
            record.present = true;
            record.idRead = ParseIdAfterToken(m_line, record.id);
            if (!record.idRead)
                KvMessageBox(kLoadError[kFaces], MB_OK);
        } else if (m_token == "USER:") {
            int user = 0;
            if (record.present && ParseIdAfterToken(m_line, user))
                record.user = user;
        } else if (m_token == "FACELIST" || m_token == "EDGELIST" || m_token == "SPOTLIST") {
            list = m_token == "FACELIST" ? kFaces : m_token == "EDGELIST" ? kEdges : kSpots;
        } else if (m_token == "FACELIST_END" || m_token == "EDGELIST_END" || m_token == "SPOTLIST_END") {
            list = -1;
        } else if (!m_token.empty() && m_token[0] == '$') {
            // In a list the token is itself the identifier, so it is parsed directly instead of
            // through ParseIdAfterToken.
            int id = 0;
            if (!ParseHexId(m_token.c_str(), id))
                KvMessageBox("IDリスト異常", MB_OK);
            else if (list >= 0 && record.present)
                record.lists[list].push_back(id);
            // One bound serves the three lists: 0x4000, the largest element capacity. It limits
            // memory while reading; duplicates and unknown identifiers still count here and are
            // dealt with in CheckBodies.
            if (list >= 0 && record.lists[list].size() > static_cast<std::size_t>(Field3F::kEdgeCapacity))
                return Fail("a body lists more elements than a field can hold");
        }
    }
    return false;
}

// Returns false so that a caller can record the reason and leave in one statement.
bool FieldLoader::Fail(const std::string& reason)
{
    m_error = reason;
    return false;
}

namespace {
template <class T> bool SlotHolds(const std::vector<T*>& slots, int index)
{
    return index >= 0 && index < static_cast<int>(slots.size()) && slots[index];
}

std::string Hex(int id)
{
    // The longest result is "$", eight digits and the terminator, ten characters in all.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "$%x", static_cast<unsigned>(id));
    return buffer;
}
} // namespace

// The order matters. CheckElements proves that each identifier matches its record's position,
// which Exists relies on in both later steps, and it sizes the claim flags that CheckBodies sets.
bool FieldLoader::Check()
{
    for (Kind kind : {kFaces, kEdges, kSpots})
        if (!CheckElements(kind))
            return false;
    return CheckReferences() && CheckBodies();
}

namespace {
// Counts slots, including free ones, because loaded elements are appended behind the whole array
// and do not fill its gaps.
std::size_t ExistingSlots(Field3F& field, int kind)
{
    switch (kind) {
    case 0:
        return field.GetFaceArray().size();
    case 1:
        return field.GetEdgeArray().size();
    default:
        return field.GetSpotArray().size();
    }
}
} // namespace

bool FieldLoader::CheckElements(Kind kind)
{
    const int fieldKind = kFieldKind[kind];
    const std::size_t existing = ExistingSlots(m_field, kind);
    const auto& records = m_elements[kind];
    if (existing + records.size() > static_cast<std::size_t>(Field3F::CapacityOfKind(fieldKind)))
        return Fail(std::string("too many ") + kKindName[kind] + " records");
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ElementRecord& record = records[i];
        if (!record.present)
            continue;
        if (!record.idRead)
            return Fail(std::string("a ") + kKindName[kind] + " record has an unreadable identifier");
        // Elements are placed by their order in the file; lookups by
        // identifier only find them when the two agree.
        int expected = Field3F::BaseOfKind(fieldKind) + static_cast<int>(existing + i);
        // With three face slots already in the field, the record at position 1 must be 0x2000 + 3
        // + 1 = 0x2004. A file whose numbers start at the base therefore fits a field whose arrays
        // are still empty.
        if (record.id != expected)
            return Fail(std::string(kKindName[kind]) + " " + Hex(record.id) + " does not fit its slot " +
                        Hex(expected));
    }
    // One flag per record, free slots included, so that record positions index it directly.
    m_claimed[kind].assign(records.size(), false);
    return true;
}

// Answers for the field as it will be after Build: low indices are looked up in the present
// arrays, the rest in the records read. With three existing face slots, 0x2004 has index 4 and is
// found if record 1 is present.
bool FieldLoader::Exists(int fieldKind, int id) const
{
    if (Field3F::KindOfId(id) != fieldKind)
        return false;
    int kind = fieldKind == Field3F::kFaceKind ? kFaces : fieldKind == Field3F::kEdgeKind ? kEdges : kSpots;
    int index = id - Field3F::BaseOfKind(fieldKind);
    int existing = static_cast<int>(ExistingSlots(m_field, kind));
    if (index < existing) {
        switch (kind) {
        case kFaces:
            return SlotHolds(m_field.GetFaceArray(), index);
        case kEdges:
            return SlotHolds(m_field.GetEdgeArray(), index);
        default:
            return SlotHolds(m_field.GetSpotArray(), index);
        }
    }
    index -= existing;
    return index < static_cast<int>(m_elements[kind].size()) && m_elements[kind][index].present;
}

bool FieldLoader::CheckReferences()
{
    for (Kind kind : {kFaces, kEdges, kSpots}) {
        const auto& keys = kReferenceKeys[kind];
        for (const ElementRecord& record : m_elements[kind]) {
            for (std::size_t i = 0; record.present && i < keys.size(); ++i) {
                int id = record.references[i];
                // 0 means no link and is accepted. The kind is checked with the identifier, so a
                // face number under HEADSPOT: is refused. Whether the links close into a loop is
                // not decided here; the walks in Face3F throw if they do not.
                if (id != 0 && !Exists(keys[i].kind, id))
                    return Fail(std::string(kKindName[kind]) + " " + Hex(record.id) + " " + keys[i].keyword +
                                " " + Hex(id) + " names no element");
            }
        }
    }
    return true;
}

bool FieldLoader::CheckBodies()
{
    // Grows to the highest body index met and finds two records with the same identifier, which
    // the field's own array cannot show yet.
    std::vector<bool> taken;
    m_bodyMembers.clear();
    for (const BodyRecord& body : m_bodies) {
        if (!body.idRead)
            return Fail("a body record has an unreadable identifier");
        if (Field3F::KindOfId(body.id) != Field3F::kBodyKind)
            return Fail("body " + Hex(body.id) + " is outside the body range");
        int index = body.id - Field3F::kBodyBase;
        const auto& array = m_field.GetBodyArray();
        if (index < static_cast<int>(array.size()) && array[index])
            return Fail("body " + Hex(body.id) + " is already in the field");
        if (index >= static_cast<int>(taken.size()))
            taken.resize(static_cast<std::size_t>(index) + 1, false);
        if (taken[index])
            return Fail("body " + Hex(body.id) + " is listed twice");
        taken[index] = true;

        std::array<std::vector<int>, 3> members;
        for (Kind kind : {kFaces, kEdges, kSpots}) {
            int fieldKind = kFieldKind[kind];
            int existing = static_cast<int>(ExistingSlots(m_field, kind));
            for (int id : body.lists[kind]) {
                // An identifier that names nothing is left out of the list.
                if (!Exists(fieldKind, id))
                    continue;
                int slot = id - Field3F::BaseOfKind(fieldKind) - existing;
                // A negative slot means an element that was in the field before loading, which a
                // loaded body may not take over. The flag also catches an identifier repeated
                // within one body's list, since it is set as soon as the first is accepted.
                if (slot < 0 || m_claimed[kind][slot])
                    return Fail(std::string(kKindName[kind]) + " " + Hex(id) + " belongs to two bodies");
                m_claimed[kind][slot] = true;
                members[kind].push_back(slot);
            }
        }
        // Added once per body record, so entry b here belongs to m_bodies[b]. It holds record
        // positions, not identifiers.
        m_bodyMembers.push_back(std::move(members));
    }
    return true;
}

namespace {
template <class T> std::unique_ptr<T> MakeLoaded(Field3F& field, int id, int user)
{
    // Uses the default constructor on purpose: the one taking a field would pick a free
    // identifier, while here the identifier must be the one from the file.
    auto element = std::make_unique<T>();
    element->SetField(&field);
    element->SetId(id);
    element->SetUser(user);
    return element;
}
} // namespace

// Runs after Check has succeeded. Elements are first owned by local lists whose indices equal the
// record positions, then moved to the bodies that list them, and the remainder goes to the field.
void FieldLoader::Build()
{
    std::vector<std::unique_ptr<Face3F>> faces;
    for (const ElementRecord& r : m_elements[kFaces]) {
        std::unique_ptr<Face3F> face;
        if (r.present) {
            face = MakeLoaded<Face3F>(m_field, r.id, r.user);
            face->SetEdgeId(r.references[0]);
        }
        // A free slot adds null to both lists. Without it, later faces would sit in slots that do
        // not match their identifiers.
        m_field.GetFaceArray().push_back(face.get());
        faces.push_back(std::move(face));
    }
    std::vector<std::unique_ptr<Edge3F>> edges;
    for (const ElementRecord& r : m_elements[kEdges]) {
        std::unique_ptr<Edge3F> edge;
        if (r.present) {
            edge = MakeLoaded<Edge3F>(m_field, r.id, r.user);
            // The setters get identifiers, so it does not matter that the spots are created in a
            // later loop.
            edge->SetHeadSpotId(r.references[0]);
            edge->SetFootSpotId(r.references[1]);
            edge->SetRightFaceId(r.references[2]);
            edge->SetLeftFaceId(r.references[3]);
            edge->SetHeadLeftEdgeId(r.references[4]);
            edge->SetFootRightEdgeId(r.references[5]);
        }
        m_field.GetEdgeArray().push_back(edge.get());
        edges.push_back(std::move(edge));
    }
    std::vector<std::unique_ptr<Spot3F>> spots;
    for (const ElementRecord& r : m_elements[kSpots]) {
        std::unique_ptr<Spot3F> spot;
        if (r.present) {
            spot = MakeLoaded<Spot3F>(m_field, r.id, r.user);
            spot->SetEdgeId(r.references[0]);
            spot->SetPosition(r.position);
        }
        m_field.GetSpotArray().push_back(spot.get());
        spots.push_back(std::move(spot));
    }
    for (std::size_t b = 0; b < m_bodies.size(); ++b) {
        auto body = MakeLoaded<Body3F>(m_field, m_bodies[b].id, m_bodies[b].user);
        // CheckBodies let each slot be claimed once, so no pointer is moved from twice; a second
        // move would hand over null.
        for (int slot : m_bodyMembers[b][kFaces])
            body->AdoptFace(std::move(faces[slot]));
        for (int slot : m_bodyMembers[b][kEdges])
            body->AdoptEdge(std::move(edges[slot]));
        for (int slot : m_bodyMembers[b][kSpots])
            body->AdoptSpot(std::move(spots[slot]));
        m_field.AddBody(std::move(body));
    }
    // Elements no body lists stay with the field.
    for (auto& face : faces)
        if (face)
            m_field.KeepLoose(std::move(face));
    // Edges given to a body are null here, because moving from a unique_ptr empties it. What is
    // left belongs to no body, and without this step it would be destroyed at return while the
    // field's array still pointed to it.
    for (auto& edge : edges)
        if (edge)
            m_field.KeepLoose(std::move(edge));
    for (auto& spot : spots)
        if (spot)
            m_field.KeepLoose(std::move(spot));
    if (m_fieldId)
        m_field.SetId(*m_fieldId);
    // The tolerances are shared values, not members of the field, so loading a file that gives
    // them changes them for other fields too. A missing one keeps its current value.
    if (m_faceTolerance)
        ShapeTolerance::FNZERO = *m_faceTolerance;
    if (m_edgeTolerance)
        ShapeTolerance::ENZERO = *m_edgeTolerance;
    if (m_bodyTolerance)
        ShapeTolerance::BNZERO = *m_bodyTolerance;
}
