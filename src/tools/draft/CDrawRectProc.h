#pragma once

#include "CDraftPointsProc.h"

#include <memory>
#include <optional>

class CDrawLine;

// Draws an axis-parallel rectangle as one closed line from two opposite
// corners (command 33148), or with width (33171): the box grown by the right
// width and, inside it as its child, the box shrunk by the left width when
// that box is not inverted.
class CDrawRectProc : public CDraftPointsProc {
    KV_DECLARE_DYNCREATE(CDrawRectProc)

public:
    static constexpr const char* kName = "四角形";

    struct Box {
        CVector2F min;
        CVector2F max;
    };

    void MakeFeedback() override;
    std::unique_ptr<CArchiBase> CreatePrototype() override;

    // The rectangle's five-point outline, clockwise from the minimum corner and
    // closed by repeating it, with the drafting settings and the name "四角形".
    std::unique_ptr<CDrawLine> MakeRect(const Box& box) const;

protected:
    void Commit(IToolView* view) override;

private:
    // The box of the two corners grown by the amount (shrunk when negative);
    // none when it would be inverted.
    std::optional<Box> grownBox(double amount) const;
    // The boxes the command makes: outer first.
    std::vector<Box> boxes() const;
};
