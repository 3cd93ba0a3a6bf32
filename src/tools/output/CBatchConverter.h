#pragma once

#include <functional>
#include <memory>
#include <string>

class CBatchProgress;
class CPlotDoc;

// Converts the drawings of a folder unattended: their plan images
// (BatchConvertImages, which also takes one drawing file), or every ".ZCG"
// rewritten as ".ZCH" and back. Each drawing is opened without a window,
// converted and closed before the next. A target is replaced only by a
// complete new file: a failed save keeps the old one. Folders may be written
// in the Windows form; names match without regard to case.
class CBatchConverter {
public:
    struct Counts {
        int converted = 0;
        int failed = 0;  // could not be read, written or saved, or a match that is no regular file
        int skipped = 0; // an empty story (no image)
    };
    // Opens the progress of a folder run, showing its first text.
    using ProgressOpener = std::function<std::unique_ptr<CBatchProgress>(const std::string& firstText)>;

    static constexpr const char* kImageText = "画像一括変換中です。";
    static constexpr const char* kDrawingText = "データファイル一括変換中です。";
    static constexpr const char* kEmptyDrawingSkipped = " は図面が空のため、画像を作りません。";

    explicit CBatchConverter(ProgressOpener openProgress = {});

    // An empty destination means the source's own folder.
    void BatchConvertImages(std::string source, std::string destination);
    void BatchConvertToZch(std::string source, std::string destination);
    void BatchConvertToZcg(std::string source, std::string destination);

    const Counts& GetCounts() const { return m_counts; }

    // The folder without its trailing separators, and one separator of the
    // kind it uses ("\" for a Windows path, else "/").
    static std::string FolderWithSeparator(std::string folder);
    // The folder a single drawing's image goes to: the destination when it
    // ends with a separator or is an existing folder, else the destination's
    // own folder; the source's folder when the destination is empty.
    static std::string SingleFileOutputFolder(const std::string& source, const std::string& destination);
    // The per-file progress line: the run's first text, "－ " and the file's name.
    static std::string FileText(const char* firstText, const std::string& fileName);

private:
    enum class Form { Image, Zch, Zcg };
    enum class Outcome { Converted, Failed, Skipped };

    void convertFolder(const std::string& source, std::string destination, Form form);
    Outcome convertFile(const std::string& path, const std::string& destinationFolder, Form form);
    static Outcome convertToImage(CPlotDoc& document, const std::string& basePath);
    static Outcome convertToDrawing(CPlotDoc& document, const std::string& target);
    void count(Outcome outcome);

    ProgressOpener m_openProgress;
    Counts m_counts;
};
