/*
 * Gives file-based tests a folder of their own and helpers that write and read whole files in
 * binary mode, so bytes are compared unchanged.
 */
#pragma once
// A fresh folder under the system's temp folder, removed with everything in it
// when the object goes away.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace platform::testing {

class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running side by side and the counter separates
    // objects within one, as in brainlab-test-4321-0 and brainlab-test-4321-1.
    path_ = std::filesystem::temp_directory_path() /
            ("brainlab-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a killed run may have left a folder of this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // The error_code overloads do not throw on a file system error, which would end the process if
    // it left a destructor.
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string Path() const { return path_.string(); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

  static void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
  }

 private:
  std::filesystem::path path_;
};

}  // namespace platform::testing
