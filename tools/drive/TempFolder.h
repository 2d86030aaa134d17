// A fresh folder that is removed with all in it: a home that keeps a run off the player's own save.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pell {

class TempFolder {
 public:
  TempFolder() : path_((std::filesystem::temp_directory_path() / "pellstore-XXXXXX").string()) {
    if (!mkdtemp(path_.data())) throw std::runtime_error("can't make " + path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string pathOf(std::string_view name) const { return path_ + "/" + std::string(name); }

  // Writes a file, with the folders that lead to it.
  void put(std::string_view name, std::string_view content) const {
    const std::filesystem::path file = pathOf(name);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

 private:
  std::string path_;
};

}  // namespace pell
