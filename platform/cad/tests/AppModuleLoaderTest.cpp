#include "cad/AcRxDictionary.h"
#include "cad/AcRxDynamicLinker.h"
#include "cad/ModuleLoader.h"
#include "win32/Utf8.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

// A shared library of the build that is no application: the platform's own win32 library.
std::string libraryWithoutEntryPoint()
{
    Dl_info info{};
    std::string (*probe)(std::wstring_view) = &tessarel::toUtf8;
    if (!dladdr(reinterpret_cast<void*>(probe), &info) || !info.dli_fname)
        return {};
    return info.dli_fname;
}

TEST(AppModuleLoader, MissingFile_IsReportedAndNothingIsLoaded)
{
    tessarel::cad::ModuleLoader loader;
    std::string error = loader.load("/nonexistent/libnothing.so");
    EXPECT_NE(error.find("file not found"), std::string::npos) << error;
    EXPECT_NE(error.find("/nonexistent/libnothing.so"), std::string::npos);
    EXPECT_FALSE(loader.loaded());
    EXPECT_NE(loader.unload(), "");
}

TEST(AppModuleLoader, LibraryWithoutEntryPoint_IsRefused)
{
    std::string path = libraryWithoutEntryPoint();
    ASSERT_FALSE(path.empty());
    tessarel::cad::ModuleLoader loader;
    std::string error = loader.load(path);
    EXPECT_NE(error.find("missing entry point acrxEntryPoint"), std::string::npos) << error;
    EXPECT_FALSE(loader.loaded());
}

TEST(AppDynamicLinker, AnApplicationIsLockedUntilItUnlocksItself)
{
    int token = 0;
    void* appId = &token;
    acrxDynamicLinker->addApplication(appId, "test");
    EXPECT_TRUE(acrxDynamicLinker->isApplicationLocked(appId));
    EXPECT_FALSE(acrxDynamicLinker->isAppMDIAware(appId));
    EXPECT_TRUE(acrxDynamicLinker->unlockApplication(appId));
    EXPECT_TRUE(acrxDynamicLinker->registerAppMDIAware(appId));
    EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(appId));
    EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(appId));
    acrxDynamicLinker->removeApplication(appId);
    EXPECT_FALSE(acrxDynamicLinker->unlockApplication(appId));
}

TEST(AppDynamicLinker, RegistryHoldsTheLinkerUnderItsName)
{
    EXPECT_EQ(AcRxDynamicLinker::cast(acrxSysRegistry()->at(L"DynamicLinker")), acrxDynamicLinker);
}

TEST(AppMessages, CodesTheApplicationSwitchesOn)
{
    EXPECT_EQ(AcRx::kInitAppMsg, 1);
    EXPECT_EQ(AcRx::kUnloadAppMsg, 2);
    EXPECT_EQ(AcRx::kLoadDwgMsg, 3);
    EXPECT_EQ(AcRx::kUnloadDwgMsg, 4);
    EXPECT_EQ(AcRx::kQuitMsg, 8);
    EXPECT_EQ(AcRx::kRetOK, 0);
}

} // namespace
