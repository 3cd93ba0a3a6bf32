#pragma once

#include "CVector2F.h"

#include <memory>

class CPropertyDlg;
class CStoryData;

// What the model asks of the application and the dialogs above it. The
// application installs its implementation at start-up (ModelServices::Install);
// tests install fakes.
class IModelServices {
public:
    // The settings' records of the site and the first three stories.
    static constexpr int kDefaultStoryCount = 4;

    virtual ~IModelServices() = default;
    // The current settings' story record for index 0 (site, "0F") to 3 ("3F");
    // null for any other index.
    virtual const CStoryData* GetDefaultStory(int index) const = 0;
    // A new dialog that tells that the part has no properties.
    virtual std::unique_ptr<CPropertyDlg> CreateNoPropertyDlg() = 0;
    // The settings' arrowhead size of drawn lines: x the length along the
    // line, y half the width across it, in millimetres.
    virtual CVector2F GetArrowSize() const { return CVector2F(300.0, 100.0); }
    // The settings' dot size of line ends, in millimetres.
    virtual CVector2F GetDotSize() const { return CVector2F(200.0, 200.0); }
};
