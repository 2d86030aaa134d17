/*
 * Collects jobs and refuses an output that leaves the data folder or is already claimed, so jobs
 * can later run in any order without writing the same file.
 */
#include "bake/Plan.h"

#include <algorithm>

namespace bake {

Plan::Plan(std::filesystem::path contentFolder, std::filesystem::path cacheFolder)
    : sources(std::move(contentFolder)), notation(sources), cacheFolder(std::move(cacheFolder)) {}

std::vector<Statement> Plan::statements(std::string_view kind) const {
  std::vector<Statement> found;
  std::ranges::copy_if(notation.statements(), std::back_inserter(found),
                       [&](const Statement& statement) { return statement.kind == kind; });
  return found;
}

void Plan::addFile(const std::string& path, std::string bytes, const Place& source) {
  // Must be taken before the bytes are moved into the job.
  const std::uint64_t fingerprint = hashOf(bytes);
  addJob({{path}, fingerprint, [bytes = std::move(bytes)] { return std::vector{bytes}; }}, source);
}

void Plan::addJob(Job job, const Place& source) {
  for (const std::string& path : job.outputs) {
    // Any two dots in a row are refused, even in a harmless name such as "a..b".
    if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos) {
      throw Error(source, "\"" + path + "\" is not a path inside the data folder");
    }
    // This also catches a path that one job lists twice.
    const auto [earlier, isNew] = outputs_.try_emplace(path, source);
    if (!isNew) throw Error(source, path + " is already made from " + earlier->second.text());
  }
  jobs_.push_back(std::move(job));
}

}  // namespace bake
