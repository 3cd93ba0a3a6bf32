#pragma once

#include <optional>
#include <string>

// The failure record of the solid shape library, thrown and caught by value.
// An operation that catches one throws a copy carrying its own message, so the
// caller sees what failed together with the file and line of the innermost throw.
class CAlert {
public:
    CAlert() = default;

    void SetFile(const char* text) { Store(m_file, text); }
    void SetText2(const char* text) { Store(m_text2, text); }
    void SetText3(const char* text) { Store(m_text3, text); }
    void SetMessage(const char* text) { Store(m_message, text); }

    // The stored texts; null when never set.
    const char* GetFile() const { return Text(m_file); }
    const char* GetText2() const { return Text(m_text2); }
    const char* GetText3() const { return Text(m_text3); }
    const char* GetMessage() const { return Text(m_message); }

    void SetLine(int line) { m_nLine = line; }
    int GetLine() const { return m_nLine; }
    void SetCodes(int first, int second);
    int GetFirstCode() const { return m_nFirstCode; }
    int GetSecondCode() const { return m_nSecondCode; }

    // A copy whose message is replaced.
    CAlert WithMessage(const char* message) const;

    // Records a failure that cannot be thrown (inside a destructor): written to
    // the error stream and counted, so that tests and logs can see it.
    static void Report(const CAlert& alert);
    static int ReportedCount();

private:
    static void Store(std::optional<std::string>& field, const char* text);
    static const char* Text(const std::optional<std::string>& field)
    {
        return field ? field->c_str() : nullptr;
    }

    std::optional<std::string> m_file;
    std::optional<std::string> m_text2;
    std::optional<std::string> m_text3;
    int m_nLine = 1;
    std::optional<std::string> m_message;
    int m_nFirstCode = 0;
    int m_nSecondCode = 0;
};

// The source names recorded in thrown records, one per element kind.
inline constexpr const char* kBodySource = "src\\shape\\BODY3F";
inline constexpr const char* kEdgeSource = "src\\shape\\EDGE3F";
inline constexpr const char* kFaceSource = "src\\shape\\FACE3F";
inline constexpr const char* kSpotSource = "src\\shape\\SPOT3F";

// Fills a record (codes 1 and 2 unless given) and throws it.
[[noreturn]] void ThrowAlert(const char* file, int line, const char* message, int firstCode = 1,
                             int secondCode = 2);
