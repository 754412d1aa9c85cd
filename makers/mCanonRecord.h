// Canon records that only bind a table: their rows are labelled "Canon"
// unless the record names a label of its own.
//
//   inline constexpr tRecordBinding kCanonFlashInfo =
//       CanonRecord({.Table = &TagTable_Canon_0x0003});
//   inline constexpr tSubDecodeProc DecodeCanonFlashInfo = DecodeRecordAs<kCanonFlashInfo>;
#pragma once
#include "makernotes/m_common.h"

constexpr tRecordBinding CanonRecord(tRecordBinding aBinding) {
  if (*aBinding.Label == '\0') aBinding.Label = "Canon";
  return aBinding;
}
