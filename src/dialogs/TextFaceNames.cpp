/*
 * Lists the faces offered for text and fits a face name to the writing direction. ForDirection
 * looks a vertical name up with its "@", so its list should come from Faces(true).
 */
#include "TextFaceNames.h"

#include "CFontMapper.h"

#include <QFontDatabase>

namespace {

const QString kVerticalMark = QStringLiteral("@");

} // namespace

QStringList TextFaceNames::Faces(bool vertical)
{
    QStringList faces = CFontMapper::MappedFaces();
    // Families that already carry the "@" are left out, or vertical writing would list them with
    // two.
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isScalable(family) && !family.startsWith(kVerticalMark) && !faces.contains(family))
            faces << family;
    if (vertical)
        for (QString& face : faces)
            face.prepend(kVerticalMark);
    return faces;
}

std::string TextFaceNames::ForDirection(const std::string& face, bool vertical,
                                        const QStringList& verticalFaces)
{
    QString name = QString::fromStdString(face);
    if (!vertical)
        return (name.startsWith(kVerticalMark) ? name.mid(1) : name).toStdString();
    if (!name.startsWith(kVerticalMark))
        name.prepend(kVerticalMark);
    if (verticalFaces.contains(name))
        return name.toStdString();
    // Returned without a look at the list.
    return "@ＭＳ 明朝";
}
