// Makernotes that nothing decodes: the whole-block data dump and the
// sub-record routine that lists a block as a directory of unknown tags.
#pragma once
#include <cstdint>
#include <string>

#include "core/e_tags.h"
#include "makernotes/m_common.h"
#include "makers/mUnknown.h"

// Sub-record routine: walks the raw value as a makernote sub-directory with
// the unknown table (it holds only its end row), so every entry shows as an
// unknown tag.
inline constexpr tRecordBinding kUnknownSubBlock{.Table = &TagTable_Unknown_1,
                                              .Layout = tRecordLayout::SubDirectory};
inline constexpr tSubDecodeProc DecodeUnknownSubBlock = DecodeRecordAs<kUnknownSubBlock>;
