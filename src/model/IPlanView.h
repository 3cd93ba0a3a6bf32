#pragma once

class CObject;

// What a plan asks of a view that shows it and of the document that holds it.
class IPlanView {
public:
    virtual ~IPlanView() = default;
    virtual void DrawWithDC(CObject* object) = 0;
    virtual void DrawOverlay(CObject* object) = 0;
};

class IPlanDocument {
public:
    virtual ~IPlanDocument() = default;
    virtual void SetModifiedFlag(bool modified) = 0;
};
