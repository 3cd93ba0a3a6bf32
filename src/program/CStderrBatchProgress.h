#pragma once

#include "CBatchProgress.h"

// The progress of a batch run without a display: each file's line on
// standard error.
class CStderrBatchProgress : public CBatchProgress {
public:
    explicit CStderrBatchProgress(const std::string& firstText);

    void SetText(const std::string& text) override;
    void SetPos(int) override {}
};
