/*
 * Pins the byte layout of a CZumenData record by comparing a stored record with bytes built by
 * hand, then reads such bytes back. Damaged input must end in a CArchiveException whose cause
 * tells a wrong tag from a record cut short.
 */
#include "CZumenData.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>

TEST(CZumenData, NewRecordHasEmptyValuesAndTodayAsBothDates)
{
    using namespace std::chrono;
    // system_clock counts in UTC and no time zone is applied, so this is the UTC day.
    const year_month_day today{floor<days>(system_clock::now())};
    CZumenData record;
    EXPECT_EQ(record.CreatedYear, static_cast<int>(today.year()));
    EXPECT_EQ(record.CreatedMonth, static_cast<int>(static_cast<unsigned>(today.month())));
    EXPECT_EQ(record.CreatedDay, static_cast<int>(static_cast<unsigned>(today.day())));

    std::string empty = Text("");
    std::string expected = Text("CZumenData") + empty + empty + empty + empty;
    for (int date : {record.CreatedYear, record.CreatedMonth, record.CreatedDay})
        expected += Long(date);
    // The second date starts out equal to the created date, so the same three numbers follow
    // again.
    for (int date : {record.CreatedYear, record.CreatedMonth, record.CreatedDay})
        expected += Long(date);
    expected += Long(0) + Double(0) + Double(0) + Double(0) + empty + empty + empty + empty;
    EXPECT_EQ(StoreRecord(record), expected);
}

TEST(CZumenData, ReadsBackByteForByteWithShiftJisTexts)
{
    CZumenData record;
    record.PropertyName = "グランドハイツ南";
    record.PostalCode = "150-0001";
    record.Location = "東京都渋谷区神宮前１－２－３";
    record.CreatedYear = 2001;
    record.CreatedMonth = 2;
    record.CreatedDay = 28;
    record.Floors = 2;
    record.TotalFloorArea = 98.76;
    record.Use = "住宅";
    record.Telephone = "03-1234-5678";

    std::string bytes = StoreRecord(record);
    EXPECT_EQ(static_cast<int>(bytes.size()), record.GetArchiveSize());
    // Lengths are CP932 bytes: two a character for the name's eight characters.
    EXPECT_EQ(bytes.substr(14, 4), Long(16));

    CZumenData loaded;
    EXPECT_EQ(LoadRecord(loaded, bytes), 0u);
    EXPECT_EQ(loaded.PropertyName, record.PropertyName);
    EXPECT_EQ(loaded.Location, record.Location);
    EXPECT_EQ(loaded.CreatedYear, 2001);
    EXPECT_EQ(loaded.CreatedDay, 28);
    // Storing again also covers the fields not compared above, such as Floors and Telephone.
    EXPECT_EQ(StoreRecord(loaded), bytes);
}

TEST(CZumenData, WrongTagFailsNamingTheTagFound)
{
    CZumenData record;
    std::string bytes = StoreRecord(record);
    CArchiveException failure = LoadFailure(record, Text("CDBSData") + bytes.substr(14));
    EXPECT_EQ(failure.m_cause, CArchiveException::badIndex);
    EXPECT_EQ(failure.m_strFileName, "CDBSData");

    // bytes still has the right tag, so the load gets as far as the missing last byte.
    bytes.resize(bytes.size() - 1);
    EXPECT_EQ(LoadFailure(record, bytes).m_cause, CArchiveException::endOfFile);
}
