/*
 * Feeds the date and time value routines fixed inputs and compares the text each returns. A row
 * carries both the value text and the raw bytes, since some routines read one, some the other, and
 * the binary code routines take their layout from the value and their numbers from the bytes.
 * CheckCases runs the rows; the last test calls its routine directly because it has to change the
 * byte order of the image object.
 */
#include <gtest/gtest.h>

#include <string>

#include "clean_options_fixture.h"
#include "core/e_errors.h"
#include "reader/e_imageinfo.h"
#include "reader/e_valprocs.h"
#include "valproc_call.h"

namespace {
class DateTimeRoutines : public CleanOptionsTest {};

struct Case {
  std::string value;
  std::string raw;
  const char* want;
};
// Numbers rather than a literal, because text built from a literal would end at the first zero
// byte.
std::string B(std::initializer_list<int> aBytes) {
  std::string r;
  for (int b : aBytes) r += static_cast<char>(b);
  return r;
}

void CheckCases(tTransProc aProc, std::initializer_list<Case> aCases) {
  for (const Case& c : aCases)
    EXPECT_EQ(CallValueRoutine(aProc, c.value, c.raw), c.want) << c.value << " / " << c.raw.size();
}
}  // namespace

TEST_F(DateTimeRoutines, FractionsOfHoursAndDegrees) {
  // 578/100 is 5.78 seconds and rounds to 06; missing parts and 0/0 count as zero.
  CheckCases(TranslateTimeHms, {{"14/1, 3/1, 578/100", "", "14:03:06"},
                                {"9/1, 5/1, 3/1", "", "09:05:03"},
                                {"0/0, 0/1, 0/1", "", "00:00:00"},
                                {"23/1", "", "23:00:00"},
                                {"", "", "00:00:00"}});
  // A fraction of a minute moves into the seconds: 12.34 minutes leave 0.34 * 60, shown as 20.
  CheckCases(TranslateGpsDegrees,
             {{"52/1, 1234/100, 0/1", "", "52 Degrees 12 Minutes 20 Seconds"},
              {"52/1, 12/1, 30/1", "", "52 Degrees 12 Minutes 30 Seconds"},
              {"4/1, 30/1", "", "4 Degrees 30 Minutes 0 Seconds"},
              {"1e300/1e-300, 0/1, 0/1", "", "0 Degrees 0 Minutes 0 Seconds"}});
}

TEST_F(DateTimeRoutines, BinaryDatesAndTimes) {
  // Too few bytes for the layout are shown as one number of at least four digits: 0x07D50A is
  // 513290.
  CheckCases(TranslateDateCode, {{"YYYYMMDD", B({0x07, 0xD5, 0x0A, 0x1F}), "2005-10-31"},
                                 {"MMdd", B({0x0A, 0x1F}), "10-31"},
                                 {"YYYYMMDD", B({0x07, 0xD5, 0x0A}), "??? (513290)"},
                                 {"YYYYMMDD", "", "??? (0000)"},
                                 {"MMdd", B({0x0A}), "??? (0010)"}});
  // hhhh takes two bytes, high one first, so 01 00 is hour 256. Surplus bytes follow after a dash.
  CheckCases(TranslateTimeCode, {{"hhmmss", B({0x0E, 0x1E, 0x2D}), "14:30:45"},
                                 {"hhmmss", B({0x0E, 0x1E}), "??? (14-30)"},
                                 {"hhmmss", B({0x0E}), "??? (14)"},
                                 {"hhmmss", "", "??? ()"},
                                 {"hhmmss", B({0x0E, 0x1E, 0x2D, 0x05}), "14:30:45-05"},
                                 {"hhhhmmss", B({0x01, 0x00, 0x1E, 0x2D}), "256:30:45"},
                                 {"hhhhmmss", B({0x01, 0x00, 0x1E}), "??? (01-00-30)"}});
}

TEST_F(DateTimeRoutines, HexDatesReadOnlyThePresentBytes) {
  // The hexadecimal digits are the date digits: 0x20 0x05 reads 2005. Bytes after the fourth are
  // ignored.
  CheckCases(TranslateHexDate, {{"", B({0x20, 0x05, 0x10, 0x31}), "2005-10-31"},
                                {"", B({0x20, 0x05, 0x10, 0x31, 0x99, 0x99, 0x99, 0x99, 0x99,
                                        0x99, 0x99, 0x99}),
                                 "2005-10-31"},
                                {"", B({0x20, 0x05, 0x10}), "2005-10"},
                                {"", B({0x20}), "20"},
                                {"", "", ""}});
  CheckCases(TranslateHexTime, {{"", B({0x14, 0x30, 0x45}), "14:30:45"},
                                {"", B({0x14, 0x30}), "14:30"},
                                {"", "", ""}});
}

TEST_F(DateTimeRoutines, DateText18) {
  // Year, month, day, hour and minute start at positions 0, 2, 6, 8 and 12, counted from 0. Text
  // that does not fit comes back as it is, with a zero byte shown as a dot.
  CheckCases(TranslateDateText18, {{"", "0510xx1201yy30zzzz", "2005-10-12 01:30"},
                                   {"", "9912xx3123yy59zzzz", "1999-12-31 23:59"},
                                   {"", std::string("0510xx1201yy3\0zzzz", 18), "0510xx1201yy3.zzzz"},
                                   {"", "0510xx1201yy30", "0510xx1201yy30"}});
}

TEST_F(DateTimeRoutines, UnixTimeCountsFrom1970) {
  // Low byte first and unsigned: 80 43 6D 38 is 946684800 seconds. Absent high bytes count as
  // zero, so a lone 0x3C is one minute.
  CheckCases(TranslateUnixTime, {{"", B({0, 0, 0, 0}), "1970-01-01 00:00:00"},
                                 {"", B({0x80, 0x43, 0x6D, 0x38}), "2000-01-01 00:00:00"},
                                 {"", B({0xFF, 0xFF, 0xFF, 0xFF}), "2106-02-07 06:28:15"},
                                 {"", B({0x3C}), "1970-01-01 00:01:00"},
                                 {"", "", "1970-01-01 00:00:00"}});
}

TEST_F(DateTimeRoutines, ElapsedTimeInHundredths) {
  // -1 is taken as the unsigned 4294967295 hundredths, hence 497 days.
  CheckCases(TranslateElapsedTime, {{"0", "", "0 days 00:00:00 00"},
                                    {"9000012", "", "1 days 01:00:00 12"},
                                    {"-1", "", "497 days 02:27:52 95"}});
  EXPECT_THROW(CallValueRoutine(TranslateElapsedTime, "1.5"), EConvertError);
}

TEST_F(DateTimeRoutines, DateTimeYearInTheExifByteOrder) {
  tImageInfo info(nullptr);
  tRoutineContext ctx{nullptr, &info, &info};
  auto call = [&](const std::string& aRaw) {
    std::string r;
    TranslateDateTime(ctx, "", aRaw, 0, 0, 0, r);
    return r;
  };
  EXPECT_EQ(call(B({0xD5, 0x07, 10, 31, 14, 30, 45})), "2005-10-31 14:30:45");
  EXPECT_EQ(call(B({0xD5, 0x07, 10, 31, 14, 30, 45, 99})), "2005-10-31 14:30:45");
  // Only the year spans two bytes, so it alone depends on the byte order.
  info.BigEndian = 1;
  EXPECT_EQ(call(B({0x07, 0xD5, 10, 31, 14, 30, 45})), "2005-10-31 14:30:45");
  // Seven bytes are needed; six come back unchanged.
  EXPECT_EQ(call(B({0x07, 0xD5, 10, 31, 14, 30})), B({0x07, 0xD5, 10, 31, 14, 30}));
  EXPECT_EQ(call(""), "");
}
