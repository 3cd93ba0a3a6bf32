#pragma once

#include "CDC.h"

// Saves the device's whole state and puts it back when it goes, so a cell
// leaves the pen, brush, background mode and raster operation as it found them.
class CSavedDeviceState {
public:
    explicit CSavedDeviceState(CDC& dc) : m_dc(dc), m_level(dc.SaveDC()) {}
    ~CSavedDeviceState() { m_dc.RestoreDC(m_level); }
    CSavedDeviceState(const CSavedDeviceState&) = delete;
    CSavedDeviceState& operator=(const CSavedDeviceState&) = delete;

private:
    CDC& m_dc;
    int m_level;
};
