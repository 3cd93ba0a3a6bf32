#pragma once

#include <QStringList>

#include <string>

// The faces a text can be written in: the Windows faces drawings name (drawn
// by the installed Japanese fonts) and the installed scalable families; for
// vertical writing the same faces with "@" in front.
class TextFaceNames {
public:
    static QStringList Faces(bool vertical);
    // The face for the writing direction: with vertical writing the "@" form
    // when the list has it, else "@ＭＳ 明朝"; without it the face without "@".
    static std::string ForDirection(const std::string& face, bool vertical, const QStringList& verticalFaces);
};
