#pragma once

#include "CBatchProgress.h"
#include "CProgressSession.h"

// The progress of a batch run on a display: the progress dialog, kept
// painted while the conversion holds the user-interface thread.
class CDialogBatchProgress : public CBatchProgress {
public:
    explicit CDialogBatchProgress(const std::string& firstText);

    void SetText(const std::string& text) override;
    void SetPos(int percent) override;

private:
    CProgressSession m_session;
};
