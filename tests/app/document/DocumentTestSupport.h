/*
 * Gives each document test its own small program: a temporary folder, a registry store and
 * application built on it, and a fake host that every document is constructed with. Tests make a
 * drawing, save it through the document, then reopen it or take its bytes apart with the static
 * helpers. Message boxes land in a recorder that is installed while the fixture lives, so a failed
 * open can be checked by its text.
 */
#pragma once

#include "CCompoundFile.h"
#include "CHeadlessMessages.h"
#include "CMessageService.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "CRegistryStore.h"
#include "FakeDocumentHost.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

// An application over a temporary registry and folders, headless message
// boxes, a recording frame, and helpers to make and inspect drawing files.
class DocumentTest : public testing::Test {
protected:
    // The members already exist when this body runs, and they still exist when the destructor's
    // body uninstalls the recorder, so the service does not keep a pointer to a destroyed object.
    DocumentTest() { CMessageService::Install(&messages); }
    ~DocumentTest() override { CMessageService::Install(nullptr); }

    // A new drawing whose site size marks it.
    std::unique_ptr<CPlotDoc> NewDrawing(double siteWidth = 12345.0)
    {
        auto document = std::make_unique<CPlotDoc>(&host);
        document->OnNewDocument();
        document->GetPlan()->m_SiteSize = CVector2F(siteWidth, 6789.0);
        // Drops what creating the drawing posted, so a test sees just the commands its own steps
        // cause.
        host.frameCommands.clear();
        return document;
    }

    std::unique_ptr<CPlotDoc> Open(const std::filesystem::path& path)
    {
        auto document = std::make_unique<CPlotDoc>(&host);
        // The document is returned even when opening fails; the outcome is left here, and the next
        // call overwrites it.
        opened = document->OnOpenDocument(path.string());
        return document;
    }

    std::string Path(const std::string& name) const { return temp.file(name).string(); }

    static std::string ReadBytes(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Contents(const std::filesystem::path& path)
    {
        const CCompoundFile file = CCompoundFile::ReadFile(path.string());
        const std::string* contents = file.FindStream("Contents");
        return contents ? *contents : std::string("<none>");
    }
    static uint32_t LittleEndianAt(const std::string& bytes, size_t offset)
    {
        uint32_t value = 0;
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }
    static std::string LittleEndian(uint32_t value)
    {
        return std::string(reinterpret_cast<char*>(&value), 4);
    }

    TempDir temp;
    // Declaration order matters: the store needs the folder and the application needs the store,
    // and destruction runs the other way.
    CRegistryStore store{temp.file("registry.txt")};
    CPlotApp app{{(temp.path() / "user/").string(), (temp.path() / "program/").string()}, &store};
    CHeadlessMessages messages;
    FakeDocumentHost host;
    bool opened = false;
};
