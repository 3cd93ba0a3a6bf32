#include "DesktopViewer.h"

#include "AtomicFile.h"
#include "FileSizeLimits.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace DesktopViewer {

namespace {

constexpr int kQueryTimeoutMs = 10000;

} // namespace

std::optional<std::string> Run(const std::string& program, const std::vector<std::string>& arguments)
{
    const QString found = QStandardPaths::findExecutable(QString::fromStdString(program));
    if (found.isEmpty())
        return std::nullopt;
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    QProcess process;
    process.start(found, list);
    if (!process.waitForFinished(kQueryTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput().toStdString();
}

namespace {

// One line of xdg-mime's answer; empty when it is missing or fails.
QString queryXdgMime(const std::vector<std::string>& arguments)
{
    return QString::fromStdString(Run("xdg-mime", arguments).value_or(std::string())).trimmed();
}

// The first word of an Exec value: a quoted word keeps its blanks, and a
// backslash in it keeps the character after it; nothing without the closing quote.
QString firstWord(const QString& exec)
{
    const QString value = exec.trimmed();
    if (!value.startsWith(QLatin1Char('"')))
        return value.section(QLatin1Char(' '), 0, 0);
    QString word;
    for (qsizetype i = 1; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('"'))
            return word;
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size())
            ++i;
        word += value[i];
    }
    return {};
}

// A field code (%f, %U) stands for arguments, and no program's name holds a
// control character: neither is a program to start.
bool isProgramName(const QString& word)
{
    if (word.isEmpty() || word.startsWith(QLatin1Char('%')))
        return false;
    return std::none_of(word.begin(), word.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

std::string ExecProgram(const std::string& desktopEntryText)
{
    bool inEntry = false;
    for (const QString& line : QString::fromStdString(desktopEntryText).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')))
            inEntry = trimmed == QStringLiteral("[Desktop Entry]");
        else if (inEntry && trimmed.startsWith(QStringLiteral("Exec="))) {
            const QString program = firstWord(trimmed.mid(5));
            return isProgramName(program) ? program.toStdString() : std::string();
        }
    }
    return {};
}

std::string FindFor(const std::string& file)
{
    const QString type = queryXdgMime({"query", "filetype", file});
    if (type.isEmpty())
        return {};
    const QString desktopId = queryXdgMime({"query", "default", type.toStdString()});
    if (desktopId.isEmpty())
        return {};
    // A desktop entry is a few lines; anything else in its place is passed over.
    const std::optional<std::string> entry = AtomicFile::Read(
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopId).toStdString(),
        kMaxSettingsFileBytes);
    if (!entry)
        return {};
    const QString program = QString::fromStdString(ExecProgram(*entry));
    if (program.isEmpty())
        return {};
    const QString found = QStandardPaths::findExecutable(program);
    return (found.isEmpty() ? program : found).toStdString();
}

bool StartDetached(const std::string& program, const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(program), list);
}

} // namespace DesktopViewer
