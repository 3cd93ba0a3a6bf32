#include "CShellRegistration.h"

#include "AtomicFile.h"
#include "FileSizeLimits.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Document string fields.
constexpr size_t kDocumentNameField = 1;
constexpr size_t kTypeIdField = 5;
constexpr size_t kTypeNameField = 6;

std::vector<std::string> splitFields(const std::string& text)
{
    std::vector<std::string> fields;
    std::istringstream in(text);
    for (std::string field; std::getline(in, field, '\n');)
        fields.push_back(field);
    return fields;
}

std::string field(const std::vector<std::string>& fields, size_t index)
{
    return index < fields.size() ? fields[index] : std::string();
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The program's own desktop files are a few kilobytes; anything else in
// their place is rewritten.
std::string readFile(const fs::path& path)
{
    return AtomicFile::Read(path, kMaxSettingsFileBytes).value_or(std::string());
}

// Writes through a temporary file and a rename, and only when the text
// differs, so that a desktop watching the folder sees whole files only.
bool writeWhenChanged(const fs::path& path, const std::string& text, bool& changed)
{
    std::error_code error;
    if (fs::exists(path, error) && readFile(path) == text)
        return true;
    changed = true;
    fs::create_directories(path.parent_path(), error);
    return AtomicFile::Write(path, text);
}

// An Exec argument quoted as the desktop entry format wants it.
std::string quotedExecArgument(const std::string& argument)
{
    std::string quoted = "\"";
    // Values unescape backslashes first, so each escaping backslash is written twice.
    for (char c : argument) {
        if (c == '\\')
            quoted += "\\\\\\";
        else if (c == '"' || c == '`' || c == '$')
            quoted += "\\\\";
        else if (c == '%')
            quoted += '%';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

CShellRegistration::CShellRegistration(Places places, Runner runner)
    : m_places(std::move(places)), m_run(std::move(runner))
{
}

std::string CShellRegistration::DataHome()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return xdg;
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share").string();
    return {};
}

std::string CShellRegistration::MimeTypeOf(const std::string& typeId)
{
    std::string name = lower(typeId);
    std::replace(name.begin(), name.end(), '.', '-');
    return "application/x-" + name;
}

std::string CShellRegistration::execProgram() const
{
    return quotedExecArgument(m_places.programPath);
}

std::string CShellRegistration::MimeDefinition(const std::string& mimeType, const std::string& typeName) const
{
    // Both forms of drawing are compound files; a compressed one holds the
    // tag, and a bare archive starts with it (length 11, then the text).
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" + mimeType + "\">\n"
           "    <comment>" + typeName + "</comment>\n"
           "    <sub-class-of type=\"application/x-ole-storage\"/>\n"
           "    <glob pattern=\"*.ZCH\"/>\n"
           "    <glob pattern=\"*.zch\"/>\n"
           "    <glob pattern=\"*.ZCG\"/>\n"
           "    <glob pattern=\"*.zcg\"/>\n"
           "    <magic priority=\"40\">\n"
           "      <match type=\"string\" offset=\"0\" value=\"\\x0b\\x00\\x00\\x00TAG_LZHFILE\"/>\n"
           "      <match type=\"string\" offset=\"0\" value=\"\\xd0\\xcf\\x11\\xe0\\xa1\\xb1\\x1a\\xe1\">\n"
           "        <match type=\"string\" offset=\"512:65536\" value=\"TAG_LZHFILE\"/>\n"
           "      </match>\n"
           "    </magic>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

std::string CShellRegistration::DesktopEntry(const std::string& name, const std::string& mimeType) const
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" + name + "\n"
           "Comment=間取り図の作成\n"
           "Exec=" + execProgram() + " %f\n"
           "Icon=" + kIconName + "\n"
           "Terminal=false\n"
           "Categories=Graphics;\n"
           "MimeType=" + mimeType + ";\n";
}

std::string CShellRegistration::ThumbnailerEntry(const std::string& mimeType) const
{
    return "[Thumbnailer Entry]\n"
           "TryExec=" + m_places.programPath + "\n"
           "Exec=" + execProgram() + " -Thumbnail %s %i %o\n"
           "MimeType=" + mimeType + ";\n";
}

bool CShellRegistration::RegisterShellFileTypes(const std::string& documentString)
{
    const std::vector<std::string> fields = splitFields(documentString);
    const std::string typeId = field(fields, kTypeIdField);
    if (typeId.empty() || m_places.dataHome.empty())
        return false;
    std::string typeName = field(fields, kTypeNameField);
    if (typeName.empty())
        typeName = typeId;
    const std::string mimeType = MimeTypeOf(typeId);
    const fs::path data = m_places.dataHome;
    bool changed = false;
    if (!writeWhenChanged(data / "mime" / "packages" / "kalvento3.xml", MimeDefinition(mimeType, typeName),
                          changed) ||
        !writeWhenChanged(data / "applications" / kDesktopId,
                          DesktopEntry(field(fields, kDocumentNameField), mimeType), changed) ||
        !writeWhenChanged(data / "thumbnailers" / "kalvento3.thumbnailer", ThumbnailerEntry(mimeType), changed))
        return false;
    std::error_code error;
    const fs::path icon = data / "icons" / "hicolor" / "scalable" / "apps" / (std::string(kIconName) + ".svg");
    if (fs::is_regular_file(m_places.iconFile, error))
        writeWhenChanged(icon, readFile(m_places.iconFile), changed);
    // The desktop's databases are brought up to date after a change only.
    if (changed && m_run) {
        m_run("update-mime-database", {(data / "mime").string()});
        m_run("update-desktop-database", {(data / "applications").string()});
        makeDefaultWhenNone(mimeType);
    }
    return true;
}

void CShellRegistration::makeDefaultWhenNone(const std::string& mimeType)
{
    if (!m_run)
        return;
    const std::optional<std::string> current = m_run("xdg-mime", {"query", "default", mimeType});
    // Without xdg-mime the desktop picks the only program that names the type.
    if (!current)
        return;
    std::string named = *current;
    named.erase(named.find_last_not_of(" \t\r\n") + 1);
    // The desktop may answer with the only program that names the type; that
    // is made the stated default too, so that every desktop sees it.
    if (named.empty() || named == kDesktopId)
        m_run("xdg-mime", {"default", kDesktopId, mimeType});
}
