// Everything the content should bake into. Each recipe reads its sources and adds its files here,
// on one thread; what is slow to make is added as a job, which runs only when its input changed.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "bake/Hash.h"
#include "bake/notation/Notation.h"

namespace bake {

struct Job {
  std::vector<std::string> outputs;  // paths from the data folder
  std::uint64_t fingerprint = 0;     // of everything that the outputs depend on
  // The bytes of each output. Runs on any thread, and may throw an Error.
  std::function<std::vector<std::string>()> make;
};

class Plan {
 public:
  explicit Plan(std::filesystem::path contentFolder, std::filesystem::path cacheFolder = {});

  Sources sources;
  Notation notation;
  const std::filesystem::path cacheFolder;  // for work worth keeping between bakes; may be empty

  // Filled by the recipes, for the ones after them and for the checks.
  std::map<std::string, Value, std::less<>> tables;    // by path, the text tables too
  std::map<std::string, Place, std::less<>> pictures;  // of the sheets, and the image files
  std::set<int> texts;                                 // the numbered ones

  std::vector<Statement> statements(std::string_view kind) const;

  void addFile(const std::string& path, std::string bytes, const Place& source);
  void addJob(Job job, const Place& source);
  bool hasOutput(std::string_view path) const { return outputs_.contains(path); }
  const std::vector<Job>& jobs() const { return jobs_; }

 private:
  std::vector<Job> jobs_;
  std::map<std::string, Place, std::less<>> outputs_;
};

}  // namespace bake
