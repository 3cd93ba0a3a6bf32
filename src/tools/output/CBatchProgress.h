#pragma once

#include "CProgressSink.h"

#include <string>

// The progress of a batch conversion: the bar and the line that names the
// file being converted. A run with a display shows the progress dialog; one
// without writes the lines to standard error.
class CBatchProgress : public CProgressSink {
public:
    virtual void SetText(const std::string& text) = 0;
};
