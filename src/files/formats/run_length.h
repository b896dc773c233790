#pragma once

#include "files/formats/pixel_rows.h"

/// How many of the bytes, `limit` at most, equal the first.
int Length_of_run(Const_byte_span bytes, int limit);

// PackBits: a control byte of 0 to 127 is followed by that many bytes and one more; a higher one by a byte that is
// repeated 257 - control times. Where to end each packet is left to the format.

constexpr int Max_packet_length = 128;

/// Reads packets until `bytes` is full. False when the last one was too long, and had to be cut.
[[nodiscard]] bool Read_packets(File_reader& file, Byte_span bytes);

/// Writes nothing for no bytes.
void Put_literal_packet(std::FILE* file, Const_byte_span bytes);

/// For two or more equal bytes.
void Put_run_packet(std::FILE* file, Const_byte_span bytes);
