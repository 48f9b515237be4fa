#pragma once
// What the fuzzers share: a broken promise is a finding, and readers of files get the input as
// a file of their own.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tessarel::fuzz {

// Ends the run as a finding (libFuzzer keeps the input) when the promise does not hold.
void require(bool promise, const char* what);

// A file of this process in a scratch folder (in memory where the system has one), holding the bytes.
std::filesystem::path scratchFile(const std::string& name, std::string_view bytes = {});
std::string readBytes(const std::filesystem::path& file);

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace tessarel::fuzz
