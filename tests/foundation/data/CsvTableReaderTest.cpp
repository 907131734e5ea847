/*
 * Writes small CSV files into a temporary asset folder and reads them back through the three
 * readers. ReadList finds the header row and maps each later row by lower-case column name,
 * ReadDict indexes such rows by their key cell, and ReadArr splits a file into named blocks of
 * typed numbers. The tables carry the irregular input the readers have to accept.
 */
#include "foundation/data/CsvTableReader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "foundation/FoundationTestUtil.h"

namespace {

class CsvTableReaderTest : public foundationtest::FoundationTest {
protected:
    foundationtest::TempAssets assets;
};

TEST_F(CsvTableReaderTest, HeaderIsFoundByItsTopLeftCellAndCellsAreCleaned) {
    // The table mixes \r\n, \n and a lone \r as line ends. The notes line above the header is
    // passed over, and the row of empty cells and the blank line are dropped, which leaves the
    // header and ids 1 to 4: five rows.
    assets.Write("tables/t.csv",
                 "notes,,\r\n"
                 "ID,Name,Weight\r\n"
                 "1, \"Sword\" ,\" 7 \"\n"
                 ",,\n"
                 "\n"
                 "2,\"Bow, long\",\r"
                 "3,Axe,4,extra\n"
                 "4\n");
    const auto rows = CsvTableReader::ReadList("tables/t", "Id");
    ASSERT_EQ(rows.size(), 5u);
    // The header row comes first, mapped to its own cleaned cells.
    EXPECT_EQ(rows[0].at("name"), "Name");
    EXPECT_EQ(rows[1].at("name"), "Sword");
    EXPECT_EQ(rows[1].at("weight"), "7");
    EXPECT_EQ(rows[2].at("name"), "Bow, long");  // separator inside quotes
    // A trailing comma makes a cell that is present but empty, unlike the short row below, where
    // the key is absent and at() would throw.
    EXPECT_EQ(rows[2].at("weight"), "");
    EXPECT_EQ(rows[3].size(), 3u);         // extra cells ignored
    EXPECT_EQ(rows[4].count("name"), 0u);  // a short row lacks the missing columns
    EXPECT_EQ(rows[4].at("id"), "4");
}

TEST_F(CsvTableReaderTest, ByteOrderMarkDoesNotSpoilTheFirstColumn) {
    // Left in place, the three mark bytes would become part of the first cell, and the search for
    // "key" would find no header.
    assets.Write("tables/bom.csv", "\xEF\xBB\xBFKey,value\nA,b\n");
    EXPECT_EQ(CsvTableReader::ReadDict("tables/bom", "key").at("a").at("value"), "b");
}

TEST_F(CsvTableReaderTest, HeaderOnlyTableAndTablesWithoutAHeader) {
    assets.Write("tables/h.csv", "key,value\n,\n");
    const auto rows = CsvTableReader::ReadList("tables/h", "KEY");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("value"), "value");
    EXPECT_TRUE(CsvTableReader::ReadList("tables/h", "other").empty());
    assets.Write("tables/one.csv", "key,value");
    EXPECT_TRUE(CsvTableReader::ReadList("tables/one", "key").empty());  // fewer than two rows
}

TEST_F(CsvTableReaderTest, ReadDictKeysByLowerCaseAndKeepsTheLastRow) {
    assets.Write("tables/d.csv", "key,text\nHello,first\nhello,second\nBye,b\n");
    const auto dict = CsvTableReader::ReadDict("tables/d", "Key");
    // Four lines give three entries, because "Hello" and "hello" fall on the same key and the
    // later row wins.
    ASSERT_EQ(dict.size(), 3u);
    EXPECT_EQ(dict.at("hello").at("text"), "second");
    EXPECT_EQ(dict.at("bye").at("key"), "Bye");
    EXPECT_EQ(dict.at("key").at("text"), "text");  // the header under its own name
}

TEST_F(CsvTableReaderTest, MissingTableIsAnErrorAndGivesNoRows) {
    engine::LogCapture log;
    EXPECT_TRUE(CsvTableReader::ReadList("tables/none", "id").empty());
    EXPECT_TRUE(log.Contains(std::string(CsvTableReader::kMissingTable) + "tables/none", engine::LogLevel::Error));
}

TEST_F(CsvTableReaderTest, ReadArrReadsSectionsOfTypedRows) {
    // A name followed by empty cells opens a block. Empty cells in the data rows are left out, so
    // ",1,2" becomes {1, 2} while "10,20,30" keeps three values.
    assets.Write("tables/a.csv",
                 "Odds,,\n"
                 ",1,2\n"
                 ",3,4\n"
                 "\n"  // a row of another width ends the block
                 "Pays,,\n"
                 "10,20,30\n");
    const auto sections = CsvTableReader::ReadArr<int>("tables/a");
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections.at("odds"), (std::vector<std::vector<int>>{{1, 2}, {3, 4}}));
    EXPECT_EQ(sections.at("pays"), (std::vector<std::vector<int>>{{10, 20, 30}}));
    assets.Write("tables/bad.csv", "S\n1,x\n");
    // A cell that doesn't parse as the requested type throws out of ReadArr; it is not skipped or
    // read as zero.
    EXPECT_THROW(CsvTableReader::ReadArr<int>("tables/bad"), std::invalid_argument);
}

}  // namespace
