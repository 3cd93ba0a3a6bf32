#include "CFontMapper.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

struct FaceMapping {
    const char* windowsFace;
    const char* installedFamily;
};

// Gothic faces of fixed pitch, proportional gothic, and mincho, as the
// Japanese Windows desktop names them; the rounded gothic has no free twin and
// takes the proportional gothic.
constexpr std::array kFaceTable{
    FaceMapping{"ＭＳ ゴシック", "IPAGothic"},   FaceMapping{"ＭＳ Ｐゴシック", "IPAPGothic"},
    FaceMapping{"ＭＳ 明朝", "IPAMincho"},       FaceMapping{"ＭＳ Ｐ明朝", "IPAPMincho"},
    FaceMapping{"HG丸ｺﾞｼｯｸM-PRO", "IPAPGothic"}, FaceMapping{"ＭＳ ＵＩ ゴシック", "IPAPGothic"},
    FaceMapping{"MS Gothic", "IPAGothic"},       FaceMapping{"MS PGothic", "IPAPGothic"},
    FaceMapping{"MS Mincho", "IPAMincho"},       FaceMapping{"MS PMincho", "IPAPMincho"},
    FaceMapping{"MS UI Gothic", "IPAPGothic"},
};

// What a Japanese Windows desktop gives for an unknown face in the Shift-JIS character set.
constexpr const char* kDefaultFamily = "IPAGothic";

// A cell height (ascent plus descent) of 0 asks for the device's default text size.
constexpr int kDefaultCellHeight = 12;

std::string withoutVerticalMark(const std::string& faceName)
{
    return !faceName.empty() && faceName.front() == '@' ? faceName.substr(1) : faceName;
}

// Ascent plus descent of a family, in ems; measured once per family.
double cellHeightPerEm(const QFont& family)
{
    static QHash<QString, double> measured;
    auto found = measured.constFind(family.family());
    if (found != measured.constEnd())
        return *found;
    QFont probe(family);
    probe.setPixelSize(1000);
    QFontMetricsF metrics(probe);
    double perEm = (metrics.ascent() + metrics.descent()) / 1000.0;
    if (!(perEm > 0.0))
        perEm = 1.0;
    measured.insert(family.family(), perEm);
    return perEm;
}

// The pixel size (em height) that gives the asked height: positive heights
// are cell heights, negative ones character (em) heights.
int pixelSizeFor(const QFont& family, int lfHeight)
{
    if (lfHeight < 0)
        return std::max(1, -lfHeight);
    int cellHeight = lfHeight == 0 ? kDefaultCellHeight : lfHeight;
    return std::max(1, static_cast<int>(std::lround(cellHeight / cellHeightPerEm(family))));
}

} // namespace

QString CFontMapper::FamilyFor(const std::string& faceName)
{
    std::string face = withoutVerticalMark(faceName);
    for (const FaceMapping& mapping : kFaceTable)
        if (face == mapping.windowsFace)
            return QString::fromUtf8(mapping.installedFamily);
    QString family = QString::fromStdString(face);
    if (!family.isEmpty() && QFontDatabase::hasFamily(family))
        return family;
    return QString::fromUtf8(kDefaultFamily);
}

QStringList CFontMapper::MappedFaces()
{
    QStringList faces;
    for (const FaceMapping& mapping : kFaceTable)
        faces << QString::fromUtf8(mapping.windowsFace);
    return faces;
}

void CFontMapper::InstallSubstitutions()
{
    static const bool installed = [] {
        for (const FaceMapping& mapping : kFaceTable)
            QFont::insertSubstitution(QString::fromUtf8(mapping.windowsFace),
                                      QString::fromUtf8(mapping.installedFamily));
        return true;
    }();
    (void)installed;
}

CDeviceFont CFontMapper::ToDeviceFont(const LOGFONT& record)
{
    InstallSubstitutions();
    CDeviceFont result;
    QFont& font = result.font;
    font.setFamily(FamilyFor(record.lfFaceName));
    font.setStyleStrategy(QFont::PreferMatch);
    font.setPixelSize(pixelSizeFor(font, record.lfHeight));
    font.setWeight(
        static_cast<QFont::Weight>(record.lfWeight <= 0 ? 400 : std::clamp(record.lfWeight, 1, 1000)));
    font.setItalic(record.lfItalic != 0);
    font.setUnderline(record.lfUnderline != 0);
    font.setStrikeOut(record.lfStrikeOut != 0);
    font.setKerning(false);
    // The width asked for is that of a half-width character, half the em of a Japanese face.
    if (record.lfWidth != 0)
        result.stretch = std::clamp(2.0 * std::abs(record.lfWidth) / font.pixelSize(), 0.01, 100.0);
    result.vertical = !record.lfFaceName.empty() && record.lfFaceName.front() == '@';
    return result;
}
