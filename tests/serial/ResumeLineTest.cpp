/*
 * Pins the arithmetic that turns a board reply and a row into a record, the test for a row where
 * printing may resume, and the rate at which print progress is reported. The cases are plain calls
 * without a terminal, chosen at the edges of each rule.
 */
#include <gtest/gtest.h>

#include "serial/PrintProgress.h"
#include "serial/ResumeLine.h"

namespace {

TEST(ResumeLineRecord, IsTheBoardNumberPlusTheRowLessNineteen) {
    // 500 - 19 + 12 = 493. A sum beyond the row gives no record, as with 600: 481 + 600 = 1081. A
    // reply without a usable number counts as 0, which leaves 481.
    EXPECT_EQ(resume::lineToRecord("ok 12", 500), 493);
    EXPECT_EQ(resume::lineToRecord("ok 600", 500), std::nullopt);
    EXPECT_EQ(resume::lineToRecord("ok 500", 500), std::nullopt);
    EXPECT_EQ(resume::lineToRecord("", 500), 481) << "an unsent line";
    EXPECT_EQ(resume::lineToRecord("ok 7\n", 500), 488);
    EXPECT_EQ(resume::lineToRecord("ok 7 more", 500), 488);
    EXPECT_EQ(resume::lineToRecord("ok x7", 500), 481) << "not a number";
    EXPECT_EQ(resume::lineToRecord("ok 7.5", 500), 481) << "not a whole number";
    // The board's number at the ends of the range never overflows the arithmetic.
    EXPECT_EQ(resume::lineToRecord("ok -2147483648", 5), std::nullopt);
    EXPECT_EQ(resume::lineToRecord("ok -2147483648", 500), -2147483648LL + 481);
    EXPECT_EQ(resume::lineToRecord("ok 2147483647", 2147483647), std::nullopt);
    EXPECT_EQ(resume::lineToRecord("ok 99999999999", 500), 481) << "no int";
}

TEST(ResumePoint, IsTheRowOrTheLineNumber) {
    EXPECT_FALSE(resume::isResumePoint("G1 X1", 998, 1000));
    // For 1000 the first resume point is 999, by row or by line number.
    EXPECT_TRUE(resume::isResumePoint("G1 X1", 999, 1000));
    EXPECT_FALSE(resume::isResumePoint("N997 G1 X1", 5000, 1000)) << "a numbered line goes by its number";
    EXPECT_TRUE(resume::isResumePoint("N999 G1 X1", 3, 1000));
    EXPECT_TRUE(resume::isResumePoint("N1200 G1 X1", 3, 1000));
    EXPECT_TRUE(resume::isResumePoint("NN999 G1", 3, 1000));
}

TEST(PrintProgress, ReportsStepsOfMoreThanOneHundredth) {
    PrintProgress progress(1000);
    std::vector<int> reportedRows;
    for (int row = 1; row <= 1000; ++row)
        if (progress.advance(row)) reportedRows.push_back(row);
    ASSERT_FALSE(reportedRows.empty());
    EXPECT_EQ(reportedRows.front(), 11);
    EXPECT_EQ(reportedRows.back(), 994);
    // The percentage follows each row, reported or not: the last report is at row 994, yet it ends
    // at 1.
    EXPECT_FLOAT_EQ(progress.percent(), 1.0f);
    EXPECT_LE(reportedRows.size(), 100u);
}

TEST(PrintProgress, AnEmptyFileReportsNothing) {
    PrintProgress progress(0);
    EXPECT_FALSE(progress.advance(1));
    EXPECT_EQ(progress.percent(), 0.0f);
}

}  // namespace
