/*
 * Creates a uniquely named folder on construction and deletes it on destruction, with helpers that
 * read and write whole files as raw bytes.
 */
#pragma once
// A fresh temporary folder for one test, removed with everything in it when the test ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace enginetest {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qb-test-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs a writable buffer, and pattern then
        // holds the real name.
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(root, ec);
    }
    // A copy would delete the same folder twice.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return root; }
    std::filesystem::path operator/(const std::string& name) const { return root / name; }

    static std::vector<char> ReadAll(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        // A file that can't be opened reads as empty.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteAll(const std::filesystem::path& file, const std::vector<char>& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path root;
};

}  // namespace enginetest
