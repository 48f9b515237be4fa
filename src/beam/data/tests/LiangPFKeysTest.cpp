// The module's key list and the platform's table agree on every column and its order.
#include <gtest/gtest.h>

#include <memory>

#include "beam/data/LiangPFKeys.h"
#include "suite/dataset/CKvSpecialDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"

namespace {

// Walks one column counter through the module's own keys and then the platform's, comparing each
// key with the field name at that place. A key added, dropped or moved on one side alone shows up
// as a wrong name or a wrong count.
TEST(LiangPFKeys, OwnAndPlatformKeysAreTheColumnsOfThePlatformTableInOrder)
{
    std::unique_ptr<NDataModelDataSet> table(CKvSpecialDataSet::GetPfliangDataSet());
    ASSERT_EQ(58, table->GetFieldCount());
    EXPECT_EQ(0, table->GetRowCount());
    int col = 0;
    // The counter moves on inside the comparison, so a failure prints the number after the column
    // that differs.
    for (const wchar_t* key : LiangPFKey::kOwnKeys)
        EXPECT_EQ(CString(key), table->GetFieldName(col++)) << col;
    // The own keys fill columns 0 to 45, and the platform's 12 follow up to 57.
    ASSERT_EQ(46, col);
    for (const wchar_t* key : LiangPFKey::kPlatformKeys)
        EXPECT_EQ(CString(key), table->GetFieldName(col++)) << col;
    EXPECT_EQ(58, col);
}

TEST(LiangPFKeys, PlatformNamedKeysOfTheOwnListHaveThePlatformsText)
{
    using Field = CKVLiangInputDataSet::CFieldInfo;
    const std::pair<const wchar_t*, const wchar_t*> same[] = {
        {LiangPFKey::bg, Field::bg},         {LiangPFKey::kc, Field::kc},           {LiangPFKey::jm, Field::jm},
        {LiangPFKey::jmlx, Field::jmlx},     {LiangPFKey::sbzzzgj, Field::sbzzzgj}, {LiangPFKey::sbkzgj, Field::sbkzgj},
        {LiangPFKey::sbyzzgj, Field::sbyzzgj}, {LiangPFKey::xbgj, Field::xbgj},     {LiangPFKey::cmyj, Field::cmyj},
        {LiangPFKey::cmlj, Field::cmlj},     {LiangPFKey::zkj, Field::zkj},         {LiangPFKey::zkjjmcd, Field::zkjjmcd},
        {LiangPFKey::kj, Field::kj},         {LiangPFKey::ykj, Field::ykj},         {LiangPFKey::ykjjmcd, Field::ykjjmcd},
        {LiangPFKey::cljj, Field::cljj},     {LiangPFKey::dj, Field::dj},           {LiangPFKey::yc, Field::yc},
        {LiangPFKey::yg, Field::yg},         {LiangPFKey::jygj, Field::jygj},       {LiangPFKey::jytype, Field::jytype},
        {LiangPFKey::jyside, Field::jyside}, {LiangPFKey::qtgj, Field::qtgj},
    };
    // Wrapped in CString so that the texts are compared and not the addresses of the literals.
    for (const auto& [own, platform] : same)
        EXPECT_EQ(CString(platform), CString(own));
}

} // namespace
