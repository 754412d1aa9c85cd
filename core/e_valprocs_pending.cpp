// Placeholders until the real value routines land; the real routines replace this file.
#include "core/e_valprocs.h"

// The inputs are unnamed because the body ignores them; clearing aResult keeps a caller's earlier
// text from passing as this value's result. The parameter list must match the header's
// declaration, or this defines a separate overload.
#define QL_PENDING_VALUE_ROUTINE(name)                                                  \
  void name(tRoutineContext&, const std::string&, const std::string&, int32_t, uint16_t, \
            uint8_t, std::string& aResult) {                                            \
    aResult.clear();                                                                    \
  }

QL_PENDING_VALUE_ROUTINE(TranslateLensFocalRange)
QL_PENDING_VALUE_ROUTINE(TranslateFileNumber)
QL_PENDING_VALUE_ROUTINE(TranslateBinaryData)
QL_PENDING_VALUE_ROUTINE(TranslateDateTime)
QL_PENDING_VALUE_ROUTINE(TranslateVersionHex)

QL_PENDING_VALUE_ROUTINE(TranslateIccText)
QL_PENDING_VALUE_ROUTINE(TranslateIccCurve)
QL_PENDING_VALUE_ROUTINE(TranslateIccXyz)
QL_PENDING_VALUE_ROUTINE(TranslateIccString)

void DecodePrintImInIfd0(tRoutineContext&, const std::string&, const std::string&,
                         const std::string&, int32_t, int32_t, uint16_t, uint16_t, uint8_t,
                         std::string& aResult) {
  // Written out because its parameters differ from the macro's, with three strings and two more
  // integers.
  aResult.clear();
}
