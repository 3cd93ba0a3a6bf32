#pragma once

#include <string>
#include <vector>

// The link with the outside property system ("RL" on the command line): the
// property system writes the link file "KVtoZP.INI" (CP932 text) whose first
// three non-empty lines name the property's base name, its drawing folder and
// its image folder; the program then saves the drawing and its plan image
// there, and deletes the file when it ends.
class CPropertyLink {
public:
    static constexpr const char* kFileName = "KVtoZP.INI";
    static constexpr const char* kMissingMessage =
        "連携処理用に必要な情報ファイルが見つかりません。\n連携コマンドを無効にして起動します。";
    static constexpr const char* kInvalidMessage =
        "＠ゼフラとの連携用の情報が異常でした。\n連携コマンドを無効にして起動します。";

    void SetLinkedMode(bool linked) { m_linkedMode = linked; }
    bool IsLinkedMode() const { return m_linkedMode; }
    // Linked mode with a link file that named a usable name and two existing folders.
    bool IsValid() const { return m_linkedMode && m_valid; }

    // Reads the link file from the first of the folders that holds one (the
    // program folder, which is often read-only here, then the user data
    // folder) without any message.
    void Read(const std::vector<std::string>& folders);
    // The same, telling the user when the file is missing or unusable; the
    // names are then cleared, and a missing file is not deleted at exit.
    void ReadWithMessages(const std::vector<std::string>& folders);
    // Deletes the link file read, when there is one and it could be read.
    void DeleteLinkFile();

    const std::string& GetBaseName() const { return m_baseName; }
    // Full paths with a trailing separator while the link is valid.
    const std::string& GetDrawingFolder() const { return m_drawingFolder; }
    const std::string& GetImageFolder() const { return m_imageFolder; }
    const std::string& GetLinkFilePath() const { return m_linkFilePath; }
    // The property's drawing: drawing folder + base name + ".ZCH".
    std::string LinkedDrawingPath() const { return m_drawingFolder + m_baseName + ".ZCH"; }

private:
    // What one reading of the file found.
    struct Reading {
        bool found = false;
        bool drawingFolderResolved = false;
        bool imageFolderResolved = false;
        // Why a file that is there could not be read.
        std::string refusal;
        std::string lines[3];
    };

    Reading readFile(const std::vector<std::string>& folders);
    void takeReading(const Reading& reading);
    void clearNames();
    static std::string invalidMessage(const Reading& reading);

    bool m_linkedMode = false;
    bool m_valid = false;
    std::string m_baseName;
    std::string m_drawingFolder;
    std::string m_imageFolder;
    std::string m_linkFilePath;
};
