#pragma once

// An empty helper that two editing tools construct and destroy.
class CGeomHelper {
public:
    virtual ~CGeomHelper() = default;
};
