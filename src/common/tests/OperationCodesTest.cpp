// The module's component types and operation keys are the suite's: the platform's own copy of
// the codes its kernel serves must hold the same values.
#include "common/ComponentTypes.h"
#include "common/OperationKeys.h"

#include <gtest/gtest.h>

#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SiblingComTypes.h"

namespace {

namespace kernel = tessarel::suite::kernel;

// Expands to the three initialisers of a CodePair in member order: the kernel's value, the
// module's value and the name as text. The leading :: picks the module's global name, while the
// qualified one picks the kernel's, so one argument reaches both declarations.
#define TESSAREL_SAME_KEY(NAME) static_cast<int>(CRegistOpSingle::NAME), static_cast<int>(::NAME), #NAME
// The same for component types, which the kernel declares in its namespace; the alias above must
// be visible wherever the macro is used.
#define TESSAREL_SAME_TYPE(NAME) static_cast<int>(kernel::NAME), static_cast<int>(::NAME), #NAME

// Both values are held as int, so codes declared under different types can be compared.
struct CodePair {
    int platform;
    int module;
    const char* name;
};

TEST(OperationCodes, KernelKeysAgreeWithTheModulesKeys)
{
    // A name must exist on both sides, or the table does not compile. Nothing here walks the
    // declarations themselves, so a new shared key is checked only once it is added to this list.
    const CodePair keys[] = {
        {TESSAREL_SAME_KEY(EOp_Qiang)},    {TESSAREL_SAME_KEY(EOp_Zhu)},       {TESSAREL_SAME_KEY(EOp_JiChu)},
        {TESSAREL_SAME_KEY(EOp_ZZ3)},      {TESSAREL_SAME_KEY(EOp_FaBan)},     {TESSAREL_SAME_KEY(EOp_Dwh12)},
        {TESSAREL_SAME_KEY(EOp_Dwh13)},    {TESSAREL_SAME_KEY(EOp_Dwh14)},     {TESSAREL_SAME_KEY(EOp_Dwh15)},
        {TESSAREL_SAME_KEY(EOp_Dwh16)},    {TESSAREL_SAME_KEY(EOp_XBanTwin)},  {TESSAREL_SAME_KEY(EOp_Ban)},
        {TESSAREL_SAME_KEY(EOp_Liang)},    {TESSAREL_SAME_KEY(EOp_QL)},        {TESSAREL_SAME_KEY(EOp_LianLiang)},
        {TESSAREL_SAME_KEY(EOp_AnLiang)},  {TESSAREL_SAME_KEY(EOp_HeXinQu)},   {TESSAREL_SAME_KEY(EOp_QTJJ)},
        {TESSAREL_SAME_KEY(EOp_ZZ80)},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run names every key
    // that differs.
    for (const CodePair& key : keys)
        EXPECT_EQ(key.platform, key.module) << key.name;
}

TEST(OperationCodes, KernelComponentTypesAgreeWithTheModulesTypes)
{
    // Kept by hand like the keys above: a type left out of the list is not compared, and one
    // renamed on a single side stops the build.
    const CodePair types[] = {
        {TESSAREL_SAME_TYPE(ComType_KJL)},      {TESSAREL_SAME_TYPE(ComType_CL)},
        {TESSAREL_SAME_TYPE(ComType_Liang103)}, {TESSAREL_SAME_TYPE(ComType_JCL)},
        {TESSAREL_SAME_TYPE(ComType_Liang105)}, {TESSAREL_SAME_TYPE(ComType_Liang106)},
        {TESSAREL_SAME_TYPE(ComType_JCLL)},     {TESSAREL_SAME_TYPE(ComType_Liang108)},
        {TESSAREL_SAME_TYPE(ComType_KJLL)},     {TESSAREL_SAME_TYPE(ComType_Liang112)},
        {TESSAREL_SAME_TYPE(ComType_DKL)},      {TESSAREL_SAME_TYPE(ComType_Zhu201)},
        {TESSAREL_SAME_TYPE(ComType_GZZhu)},    {TESSAREL_SAME_TYPE(ComType_Zhu203)},
        {TESSAREL_SAME_TYPE(ComType_Zhu204)},   {TESSAREL_SAME_TYPE(ComType_Qiang301)},
        {TESSAREL_SAME_TYPE(ComType_TWQ)},      {TESSAREL_SAME_TYPE(ComType_TNQ)},
        {TESSAREL_SAME_TYPE(ComType_QTQ304)},   {TESSAREL_SAME_TYPE(ComType_QTQ305)},
        {TESSAREL_SAME_TYPE(ComType_Qiang307)}, {TESSAREL_SAME_TYPE(ComType_DTJQ)},
        {TESSAREL_SAME_TYPE(ComType_Qiang309)}, {TESSAREL_SAME_TYPE(ComType_QTJJ)},
        {TESSAREL_SAME_TYPE(ComType_MKQ)},      {TESSAREL_SAME_TYPE(ComType_JiChu501)},
        {TESSAREL_SAME_TYPE(ComType_DLJC)},     {TESSAREL_SAME_TYPE(ComType_JiChu504)},
        {TESSAREL_SAME_TYPE(ComType_MTJC)},     {TESSAREL_SAME_TYPE(ComType_JiChu509)},
        {TESSAREL_SAME_TYPE(ComType_STJSJ)},    {TESSAREL_SAME_TYPE(ComType_Dwh601)},
        {TESSAREL_SAME_TYPE(ComType_Dwh602)},   {TESSAREL_SAME_TYPE(ComType_Dwh603)},
        {TESSAREL_SAME_TYPE(ComType_Dwh604)},   {TESSAREL_SAME_TYPE(ComType_Dwh607)},
    };
    for (const CodePair& type : types)
        EXPECT_EQ(type.platform, type.module) << type.name;
}

} // namespace
