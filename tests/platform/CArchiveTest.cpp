/*
 * Checks how an archive stores and loads runtime class references. Two small serial classes are
 * written to a memory stream; the bytes are compared with a literal or read back, and hand-made
 * bad input shows which cause the exception carries. Classes are numbered in order of first
 * appearance, so a loading archive has to meet a class's full record before a short reference to
 * it. The last tests cover a file on disk and the format number.
 */
#include "CArchive.h"
#include "CArchiveException.h"
#include "CFileException.h"
#include "CFileStream.h"
#include "CMemoryStream.h"
#include "CObject.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

class CSampleRoom : public CObject {
    KV_DECLARE_DYNCREATE(CSampleRoom)
};
KV_IMPLEMENT_SERIAL(CSampleRoom, CObject, 3)

class CSampleWall : public CObject {
    KV_DECLARE_DYNCREATE(CSampleWall)
};
KV_IMPLEMENT_SERIAL(CSampleWall, CObject, 3)

std::string storedClasses(std::initializer_list<const CRuntimeClass*> classes)
{
    // The bytes are taken while the archive is still alive, so WriteClass must have passed them to
    // the stream by then.
    CMemoryStream stream;
    CArchive archive(stream, CArchive::store);
    for (const CRuntimeClass* cls : classes)
        archive.WriteClass(cls);
    return stream.Bytes();
}

} // namespace

TEST(CArchive, WritesNewAndRepeatedClassReferences)
{
    std::string bytes = storedClasses({KV_RUNTIME_CLASS(CSampleRoom), KV_RUNTIME_CLASS(CSampleWall),
                                       KV_RUNTIME_CLASS(CSampleRoom), KV_RUNTIME_CLASS(CSampleWall)});
    // A first appearance is FF FF, then schema 3 and name length 11 as little-endian words, then
    // the name. A repeat is 0x8000 plus the class's number: 0x8001 for the room, 0x8002 for the
    // wall. The explicit lengths keep the zero bytes inside the literals.
    std::string expected = std::string("\xFF\xFF\x03\x00\x0B\x00", 6) + "CSampleRoom" +
                           std::string("\xFF\xFF\x03\x00\x0B\x00", 6) + "CSampleWall" +
                           std::string("\x01\x80\x02\x80", 4);
    EXPECT_EQ(bytes, expected);
}

TEST(CArchive, ReadsClassReferencesBackAndCreatesObjects)
{
    CMemoryStream stream(storedClasses(
        {KV_RUNTIME_CLASS(CSampleRoom), KV_RUNTIME_CLASS(CSampleWall), KV_RUNTIME_CLASS(CSampleRoom)}));
    CArchive archive(stream, CArchive::load);
    unsigned schema = 0;
    EXPECT_EQ(archive.ReadClass(nullptr, &schema), KV_RUNTIME_CLASS(CSampleRoom));
    EXPECT_EQ(schema, 3u);
    EXPECT_EQ(archive.ReadClass(), KV_RUNTIME_CLASS(CSampleWall));
    const CRuntimeClass* repeated = archive.ReadClass();
    ASSERT_EQ(repeated, KV_RUNTIME_CLASS(CSampleRoom));
    auto object = repeated->CreateObject();
    ASSERT_TRUE(object);
    EXPECT_STREQ(object->GetClassName(), "CSampleRoom");
    EXPECT_TRUE(object->IsKindOf(KV_RUNTIME_CLASS(CObject)));
}

TEST(CArchive, RejectsDamagedClassReferences)
{
    struct Case {
        const char* name;
        std::string bytes;
        int cause;
    };
    // 0x8001 asks for class 1 when none was loaded; 0x0001 lacks the high bit that marks a class.
    // The cut name promises 32 bytes and has 7.
    const Case cases[] = {
        {"unknown class", std::string("\xFF\xFF\x03\x00\x07\x00", 6) + "CNoSuch",
         CArchiveException::badClass},
        {"index never seen", std::string("\x01\x80", 2), CArchiveException::badIndex},
        {"object reference", std::string("\x01\x00", 2), CArchiveException::badIndex},
        {"name cut short", std::string("\xFF\xFF\x03\x00\x20\x00", 6) + "CSample",
         CArchiveException::endOfFile},
        {"empty stream", std::string(), CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMemoryStream stream(c.bytes);
        CArchive archive(stream, CArchive::load);
        try {
            archive.ReadClass();
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause);
        }
    }
}

TEST(CArchive, RefusesAClassNotDerivedFromTheRequestedOne)
{
    CMemoryStream stream(storedClasses({KV_RUNTIME_CLASS(CSampleRoom)}));
    CArchive archive(stream, CArchive::load);
    // Both classes derive from CObject but not from each other, so even a known class is refused
    // here.
    EXPECT_THROW(archive.ReadClass(KV_RUNTIME_CLASS(CSampleWall)), CArchiveException);
}

TEST(CArchive, WorksOverAFileAndReportsAMissingOne)
{
    TempDir dir;
    std::string path = dir.file("classes.bin").string();
    {
        CFileStream file(path, CFileStream::modeWrite);
        CArchive archive(file, CArchive::store);
        archive.WriteClass(KV_RUNTIME_CLASS(CSampleWall));
        file.Close();
    }
    CFileStream file(path, CFileStream::modeRead);
    // 6 bytes of mark, schema and length, plus 11 of name.
    EXPECT_EQ(file.Remaining(), 17u);
    CArchive archive(file, CArchive::load);
    EXPECT_EQ(archive.ReadClass(), KV_RUNTIME_CLASS(CSampleWall));

    try {
        CFileStream missing(dir.file("none.zcg").string(), CFileStream::modeRead);
        FAIL();
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    }
}

TEST(CArchive, KeepsTheFormatNumberForRecordReaders)
{
    CMemoryStream stream;
    CArchive archive(stream, CArchive::load);
    EXPECT_EQ(archive.GetFileVersion(), 358);
    archive.SetFileVersion(310);
    EXPECT_EQ(archive.GetFileVersion(), 310);
}
