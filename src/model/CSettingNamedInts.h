#pragma once

#include "CObject.h"

#include <string>

// The automatic backup settings, kept by the settings holder only.
class CSettingNamedInts : public CObject {
public:
    CSettingNamedInts() = default;
    CSettingNamedInts(const CSettingNamedInts&) = default;
    CSettingNamedInts& operator=(const CSettingNamedInts&) = default;

    int Minute_flg = 0;  // back up every few minutes
    int CmdCnt_flg = 0;  // back up every few commands
    int Minute_int = 10; // minutes between backups
    int CmdCnt_int = 100;
    int Make_flg = 0;
    std::string Kakutyo_str; // extension of the backup file
};
