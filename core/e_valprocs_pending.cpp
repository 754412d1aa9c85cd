// Placeholders until the real value routines land; the real routines replace this file.
#include "core/e_valprocs.h"

#define QL_PENDING_VALUE_ROUTINE(name)                                                  \
  void name(tRoutineContext&, const std::string&, const std::string&, int32_t, uint16_t, \
            uint8_t, std::string& aResult) {                                            \
    aResult.clear();                                                                    \
  }

QL_PENDING_VALUE_ROUTINE(TranslateFormula)
QL_PENDING_VALUE_ROUTINE(TranslateQuotientRule)
QL_PENDING_VALUE_ROUTINE(TranslateConditional)

QL_PENDING_VALUE_ROUTINE(TranslateApexAperture)
QL_PENDING_VALUE_ROUTINE(TranslateExpoTimeFraction)
QL_PENDING_VALUE_ROUTINE(TranslateFlash)
QL_PENDING_VALUE_ROUTINE(TranslateEvSteps)
QL_PENDING_VALUE_ROUTINE(TranslateLensFocalRange)
QL_PENDING_VALUE_ROUTINE(TranslateIsoCode)
QL_PENDING_VALUE_ROUTINE(TranslateStopCodeA)
QL_PENDING_VALUE_ROUTINE(TranslateStopCodeB)
QL_PENDING_VALUE_ROUTINE(TranslateStopCodeC)
QL_PENDING_VALUE_ROUTINE(TranslateFixed8)
QL_PENDING_VALUE_ROUTINE(TranslateThousandths)
QL_PENDING_VALUE_ROUTINE(TranslateFileNumber)
QL_PENDING_VALUE_ROUTINE(TranslateBitFlags)
QL_PENDING_VALUE_ROUTINE(TranslateBitString)
QL_PENDING_VALUE_ROUTINE(TranslateBitList)
QL_PENDING_VALUE_ROUTINE(TranslateBinaryData)

QL_PENDING_VALUE_ROUTINE(TranslateTimeHms)
QL_PENDING_VALUE_ROUTINE(TranslateGpsDegrees)
QL_PENDING_VALUE_ROUTINE(TranslateDateCode)
QL_PENDING_VALUE_ROUTINE(TranslateTimeCode)
QL_PENDING_VALUE_ROUTINE(TranslateHexDate)
QL_PENDING_VALUE_ROUTINE(TranslateHexTime)
QL_PENDING_VALUE_ROUTINE(TranslateDateText18)
QL_PENDING_VALUE_ROUTINE(TranslateDateTime)
QL_PENDING_VALUE_ROUTINE(TranslateUnixTime)
QL_PENDING_VALUE_ROUTINE(TranslateElapsedTime)

QL_PENDING_VALUE_ROUTINE(TranslateUserComment)
QL_PENDING_VALUE_ROUTINE(TranslateUnicodeBytes)
QL_PENDING_VALUE_ROUTINE(TranslateZeroTerminated)
QL_PENDING_VALUE_ROUTINE(TranslatePrintable50)
QL_PENDING_VALUE_ROUTINE(TranslateComponentsConfig)
QL_PENDING_VALUE_ROUTINE(TranslateYCbCrSubSampling)
QL_PENDING_VALUE_ROUTINE(TranslateVersionRev)
QL_PENDING_VALUE_ROUTINE(TranslateVersionDots)
QL_PENDING_VALUE_ROUTINE(TranslateVersionDigits)
QL_PENDING_VALUE_ROUTINE(TranslateVersionHex)

QL_PENDING_VALUE_ROUTINE(TranslateIccText)
QL_PENDING_VALUE_ROUTINE(TranslateIccCurve)
QL_PENDING_VALUE_ROUTINE(TranslateIccXyz)
QL_PENDING_VALUE_ROUTINE(TranslateIccString)

void DecodePrintImInIfd0(tRoutineContext&, const std::string&, const std::string&,
                         const std::string&, int32_t, int32_t, uint16_t, uint16_t, uint8_t,
                         std::string& aResult) {
  aResult.clear();
}
