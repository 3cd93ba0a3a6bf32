/*
 * Picks a Japanese message by testing the exception's dynamic type and, for file and archive
 * faults, switching on the cause it carries. An exception that matches none of the tests gets a
 * general message, so the caller has a text to show for it.
 */
#include "FaultDescription.h"

#include "CArchiveException.h"
#include "CFileException.h"
#include "Cp932.h"

#include <new>

namespace {

std::string describeFileFault(int cause)
{
    switch (cause) {
    case CFileException::fileNotFound:
        return "ファイルまたはフォルダが見つかりません";
    case CFileException::accessDenied:
        return "ファイルにアクセスする権限がありません";
    case CFileException::invalidFile:
        return "ファイルの構造が壊れています";
    case CFileException::diskFull:
        return "ディスクの空き容量が足りません";
    case CFileException::endOfFile:
        return "ファイルが途中で切れています";
    default:
        return "ファイルを読み書きできませんでした";
    }
}

std::string describeArchiveFault(int cause)
{
    switch (cause) {
    case CArchiveException::endOfFile:
        return "図面データが途中で切れています";
    case CArchiveException::badIndex:
        return "図面データの記録が正しくありません";
    case CArchiveException::badClass:
        return "図面データに不明な種類の記録があります";
    case CArchiveException::badSchema:
        return "図面データに対応していない版の記録があります";
    // Causes not listed above share this general text, so a cause added later still gives a
    // message.
    default:
        return "図面データを読み書きできませんでした";
    }
}

} // namespace

std::string DescribeFault(const std::exception& error)
{
    // A reason stored in the exception itself goes before the text chosen by its cause.
    if (const auto* file = dynamic_cast<const CFileException*>(&error))
        return file->m_userReason.empty() ? describeFileFault(file->m_cause) : file->m_userReason;
    if (const auto* archive = dynamic_cast<const CArchiveException*>(&error))
        return describeArchiveFault(archive->m_cause);
    if (dynamic_cast<const CTextConversionError*>(&error))
        return "Shift-JIS (CP932) で表せない文字があります";
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return "メモリが足りません";
    return "予期しないエラーが発生しました";
}
