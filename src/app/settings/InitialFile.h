#pragma once

#include <string>

class CEnvData;

// Initial-settings files: named sets of drawing defaults (room types, walls,
// the text font, fittings and fixtures, image export) with the flags that say
// which groups applying them to a drawing changes. INI text in CP932.

// Writes every group of the holder into the file at the path. Sections and
// keys of an existing file that are not written stay; the file is replaced in
// one step, so a failed write leaves the old file whole. False on failure.
bool WriteInitialFile(const CEnvData& holder, const std::string& path);

// Reads the holder's current initial-settings file. With allGroups every group
// and the flags are read; without, only the groups whose flags the holder has
// set, and the flags stay. False, with nothing changed, when the file is
// missing or not an initial-settings file.
bool ReadInitialFile(CEnvData& holder, bool allGroups);
// Why the initial-settings file at `path` cannot be read, naming it; empty
// when it can.
std::string InitialFileProblem(const std::string& path);

// Reads the file at the path into the holder: every group and the flags,
// whatever the flags say. False, with nothing changed, when the file is
// missing or not an initial-settings file.
bool ReadInitialFileGroups(CEnvData& holder, const std::string& path);

// Whether the file at the path is an initial-settings file at all.
bool IsInitialFile(const std::string& path);
