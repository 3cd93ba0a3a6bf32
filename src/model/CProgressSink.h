#pragma once

// Receives the progress of a long operation as a percentage. The application
// hands the open progress dialog down through this; tests hand a recorder.
class CProgressSink {
public:
    virtual ~CProgressSink() = default;
    // percent runs from 0 to 100.
    virtual void SetPos(int percent) = 0;
    // The second, finer bar: the steps of one item of the operation.
    virtual void SetPos2(int /*percent*/) {}
};
