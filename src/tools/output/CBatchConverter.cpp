/*
 * Converts drawings to images or to the other drawing format, one file or a whole folder at a
 * time. The public Batch functions settle source and destination and lead to convertFile, which
 * opens a fresh document for each drawing, saves it in the requested form and answers an outcome.
 * The outcomes are tallied in m_counts, and one bad file does not stop the rest. In a folder run
 * the progress display is also registered with the application for as long as the run lasts.
 */
#include "CBatchConverter.h"

#include "BoundedFile.h"
#include "CBatchProgress.h"
#include "CFilePlaneSaveProc.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "DrawingImage.h"
#include "FileSizeLimits.h"
#include "MessageBox.h"
#include "PathFunctions.h"
#include "WindowsPath.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

// A drive letter decides at once, so C:/plans counts as a Windows path; otherwise there must be a
// backslash and no forward slash, so a/b\c does not.
bool isWindowsPath(const std::string& path)
{
    const bool drive = path.size() >= 2 && path[1] == ':';
    return drive || (path.find('\\') != std::string::npos && path.find('/') == std::string::npos);
}

std::string fileTitle(const std::string& name)
{
    std::string title;
    SplitPath(name, nullptr, nullptr, &title, nullptr);
    return title;
}

std::string folderOf(const std::string& path)
{
    std::string drive, folder;
    SplitPath(path, &drive, &folder, nullptr, nullptr);
    return drive + folder;
}

bool isExistingFolder(const std::string& path)
{
    // The overload taking an error code keeps an unreadable path from throwing: it simply answers
    // false.
    std::error_code error;
    return !path.empty() && fs::is_directory(WindowsPath::Resolve(path), error);
}

bool isExistingFile(const std::string& path)
{
    std::error_code error;
    return !path.empty() && fs::is_regular_file(WindowsPath::Resolve(path), error);
}

// Holds the application's progress slot for one run.
class ProgressSlot {
public:
    explicit ProgressSlot(CProgressSink* progress) : m_app(GetPlotApp())
    {
        if (m_app)
            m_app->SetProgress(progress);
    }
    ~ProgressSlot()
    {
        // The slot is emptied, not set back to an earlier sink, so runs must not be nested.
        if (m_app)
            m_app->SetProgress(nullptr);
    }
    ProgressSlot(const ProgressSlot&) = delete;
    ProgressSlot& operator=(const ProgressSlot&) = delete;

private:
    CPlotApp* m_app;
};

// Moves the bar by whole percents of the converted files.
class ProgressSteps {
public:
    // The count must not be zero; convertFolder returns before this when it found no files.
    ProgressSteps(CBatchProgress* progress, int count) : m_progress(progress), m_step(100.0 / count) {}
    void FileConverted()
    {
        // The product is cut to a whole percent: with 8 files the step is 12.5 and the bar goes to
        // 12, 25, 37. Counting files and multiplying avoids summing up rounding errors.
        const int position = static_cast<int>(std::trunc(++m_done * m_step));
        // With more than 100 files several share a percent, and the bar is touched only when the
        // number changes.
        if (m_progress && position != m_shown) {
            m_progress->SetPos(position);
            m_shown = position;
        }
    }

private:
    CBatchProgress* m_progress;
    double m_step;
    int m_done = 0;
    int m_shown = 0;
};

} // namespace

CBatchConverter::CBatchConverter(ProgressOpener openProgress) : m_openProgress(std::move(openProgress)) {}

std::string CBatchConverter::FolderWithSeparator(std::string folder)
{
    const char separator = isWindowsPath(folder) ? '\\' : '/';
    while (!folder.empty() && isSeparator(folder.back()))
        folder.pop_back();
    // Any run of trailing separators ends up as exactly one, and a bare / survives as /.
    return folder + separator;
}

std::string CBatchConverter::SingleFileOutputFolder(const std::string& source, const std::string& destination)
{
    // The answer is a folder in every case: none given means the source's own, and for a
    // destination such as out/a.jpg that is no existing folder the file name is dropped, since
    // convertFile names the output after the source.
    if (destination.empty())
        return folderOf(source);
    // An existing folder named without its trailing separator is still that folder.
    if (isSeparator(destination.back()) || isExistingFolder(destination))
        return FolderWithSeparator(destination);
    return folderOf(destination);
}

std::string CBatchConverter::FileText(const char* firstText, const std::string& fileName)
{
    return std::string(firstText) + "－ " + fileName;
}

void CBatchConverter::BatchConvertImages(std::string source, std::string destination)
{
    // Whatever is not an existing regular file is taken for a folder, a mistyped file name
    // included.
    if (!isExistingFile(source)) {
        convertFolder(source, std::move(destination), Form::Image);
        return;
    }
    // A single file is counted like those of a folder but shows no progress.
    count(convertFile(WindowsPath::Resolve(source).string(), SingleFileOutputFolder(source, destination),
                      Form::Image));
}

void CBatchConverter::BatchConvertToZch(std::string source, std::string destination)
{
    convertFolder(source, std::move(destination), Form::Zch);
}

void CBatchConverter::BatchConvertToZcg(std::string source, std::string destination)
{
    convertFolder(source, std::move(destination), Form::Zcg);
}

void CBatchConverter::convertFolder(const std::string& source, std::string destination, Form form)
{
    if (destination.empty())
        destination = source;
    const fs::path folder = WindowsPath::Resolve(FolderWithSeparator(source));
    const std::string destinationFolder = FolderWithSeparator(destination);
    // The drawing forms read the opposite extension to the one they write, so a conversion within
    // one folder does not overwrite its own source; images take either kind.
    const char* pattern = form == Form::Image ? "*.ZC?" : form == Form::Zch ? "*.ZCG" : "*.ZCH";
    // The list is complete before the first conversion, which gives the progress its total and
    // keeps files written during the run out of it.
    std::vector<fs::path> files;
    for (const std::string& name : WindowsPath::ListMatching(folder, pattern)) {
        std::error_code error;
        if (fs::is_regular_file(folder / name, error)) {
            files.push_back(folder / name);
            continue;
        }
        // A FIFO, device or folder under a drawing's name is a drawing that cannot be read.
        KvMessageBox(BoundedFile::DescribeRefusal((folder / name).string(),
                                                  BoundedFile::Examine(folder / name, kMaxDrawingFileBytes),
                                                  kMaxDrawingFileBytes),
                     MB_OK);
        // Counted here because such an entry never reaches convertFile.
        ++m_counts.failed;
    }
    // A folder without drawings shows no progress at all.
    if (files.empty())
        return;
    const char* firstText = form == Form::Image ? kImageText : kDrawingText;
    // Both a missing opener and an opener that answers null are allowed; the files are then
    // converted without a display.
    std::unique_ptr<CBatchProgress> progress = m_openProgress ? m_openProgress(firstText) : nullptr;
    // Declared after the progress so that it is destroyed first: the application lets go of the
    // sink before the sink is deleted.
    ProgressSlot slot(progress.get());
    ProgressSteps steps(progress.get(), static_cast<int>(files.size()));
    for (const fs::path& file : files) {
        if (progress)
            progress->SetText(FileText(firstText, file.filename().string()));
        const Outcome outcome = convertFile(file.string(), destinationFolder, form);
        count(outcome);
        // Failed and skipped files do not move the bar, so it reaches 100 only when every file was
        // converted.
        if (outcome == Outcome::Converted)
            steps.FileConverted();
    }
}

CBatchConverter::Outcome CBatchConverter::convertFile(const std::string& path,
                                                      const std::string& destinationFolder, Form form)
{
    // A drawing that cannot be read has been reported by the document.
    CPlotDoc document;
    if (!document.OnOpenDocument(path))
        return Outcome::Failed;
    const std::string title = fileTitle(fs::path(path).filename().string());
    // The image form gets a path without extension: a.ZCG with the folder out/ gives out/a. The
    // folder must already end in a separator, as the title is appended directly.
    const std::string base = WindowsPath::Resolve(destinationFolder + title).string();
    Outcome outcome = Outcome::Failed;
    switch (form) {
    case Form::Image:
        outcome = convertToImage(document, base);
        break;
    case Form::Zch:
        outcome =
            convertToDrawing(document, WindowsPath::Resolve(destinationFolder + title + ".ZCH").string());
        break;
    case Form::Zcg:
        outcome =
            convertToDrawing(document, WindowsPath::Resolve(destinationFolder + title + ".ZCG").string());
        break;
    }
    document.OnCloseDocument();
    return outcome;
}

CBatchConverter::Outcome CBatchConverter::convertToImage(CPlotDoc& document, const std::string& basePath)
{
    // There is no window in a batch run, so the image is made without a view.
    switch (SaveDrawingImage(*document.GetPlan(), nullptr, basePath)) {
    case DrawingImageResult::Written:
        return Outcome::Converted;
    case DrawingImageResult::Empty:
        KvMessageBox(document.GetPathName() + kEmptyDrawingSkipped, MB_OK);
        // An empty drawing is reported but kept apart from the failures.
        return Outcome::Skipped;
    case DrawingImageResult::Failed:
        // Leaves the switch for the failure message below; the other two results have already
        // returned.
        break;
    }
    KvMessageBox(std::string(CFilePlaneSaveProc::kWriteFailedMessage) + "\n(" + basePath + ")", MB_OK);
    return Outcome::Failed;
}

// The save replaces an existing target only once the new file is complete, so
// the target is not deleted first; a failed save has been reported.
CBatchConverter::Outcome CBatchConverter::convertToDrawing(CPlotDoc& document, const std::string& target)
{
    return document.DoSave(target, true) ? Outcome::Converted : Outcome::Failed;
}

void CBatchConverter::count(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Converted:
        ++m_counts.converted;
        break;
    case Outcome::Failed:
        ++m_counts.failed;
        break;
    case Outcome::Skipped:
        ++m_counts.skipped;
        break;
    }
}
