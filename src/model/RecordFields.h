#pragma once

#include <cstdint>
#include <string>

class CArchive;

// One field of a setting record, stored or loaded by the archive's direction in
// the program's record encoding. Loading a field the stream no longer holds
// raises CArchiveException (endOfFile), strings included, so that a cut-off
// file never loads as if it were whole.
void SerializeLongField(CArchive& archive, int32_t& value);
void SerializeLongField(CArchive& archive, uint32_t& value);
void SerializeDoubleField(CArchive& archive, double& value);
void SerializeStringField(CArchive& archive, std::string& value);

// Writes the record's tag, or reads it and raises CArchiveException (badIndex,
// naming the tag) when it differs.
void SerializeTag(CArchive& archive, const std::string& tag);
// The same for the closing "END"; a mismatch names the record's own tag.
void SerializeEndTag(CArchive& archive, const std::string& recordTag);

// Record readers that gate a field on the format number: from 350 on, and the
// special format 310 that already carried the newer fields.
bool HasFormat350Fields(int fileVersion);
