/*
 * Carries out the staged replacement of a run's output folder: each file is written under a
 * staging folder named with the process id inside DIR, and commit moves every staged file into
 * place, removes the earlier run's recorded files that this run did not write, and rewrites the
 * record. The record is a list of relative paths, each ended by a NUL, and entries read back from
 * DIR pass through isRunPath, so only plain names at most one folder deep are acted on. Only the
 * first failure is kept; addFolder and commit do nothing once ok() is false.
 */
#include "judge/output_run.h"

#include <set>

#include "platform/byte_source.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/staged_file.h"
#include "platform/system_file.h"
#include "platform/temporary_files.h"

namespace pelvano::judge {
namespace fs = std::filesystem;
namespace {

// A record entry names a file of DIR itself, or of one folder in it, by plain names: never
// an absolute path, "..", or anything deeper.
bool isRunPath(const fs::path& entry) {
  // For example, "summary.csv" and "reports/a.txt" pass, while "/x", "../x", "a/./b" and "a/b/c"
  // are refused.
  if (entry.empty() || entry.is_absolute()) return false;
  int depth = 0;
  for (const fs::path& part : entry) {
    const std::string name = textOf(part);
    // Thanks to short-circuiting, depth counts only parts that are plain names, and a third part
    // fails the check.
    if (name.empty() || name == "." || name == ".." || ++depth > 2) return false;
  }
  return true;
}

// Splits at each NUL; a trailing piece without its NUL is dropped. For example, "a\0b\0c" gives
// {"a", "b"}, and an empty record gives no entries.
std::vector<std::string> recordEntries(const std::string& record) {
  std::vector<std::string> entries;
  for (std::size_t start = 0; start < record.size();) {
    const std::size_t end = record.find('\0', start);
    if (end == std::string::npos) break;  // an entry without its NUL was cut short
    entries.push_back(record.substr(start, end - start));
    start = end + 1;
  }
  return entries;
}

// The entries of the record in `dir` that name a place a run writes to.
std::vector<std::string> earlierEntries(const fs::path& dir) {
  // The entries are filtered before any use, so a damaged record cannot name a place outside where
  // a run writes.
  std::vector<std::string> entries =
      recordEntries(readWholeFile(textOf(dir / kRunRecordName)).bytes);
  std::erase_if(entries, [](const std::string& entry) { return !isRunPath(entry); });
  return entries;
}

}  // namespace

std::vector<fs::path> earlierRunFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  for (const std::string& entry : earlierEntries(dir))
    files.push_back(dir / entry);
  return files;
}

OutputRun::OutputRun(fs::path dir) : dir_(std::move(dir)) {
  std::error_code error = folders::createAll(dir_);
  if (error) {
    fail("create", dir_, error);
    return;
  }
  // The process id in the name keeps two processes writing into the same DIR from sharing one
  // staging folder.
  const fs::path staging = dir_ / (".pelvano-judge-run-" + std::to_string(processId()));
  // Created through createTemporary, so that an interrupted run can remove the staging folder.
  createTemporary(staging, [&] { error = folders::create(staging); });
  if (error) {
    removeTemporary(staging);
    fail("create", staging, error);
    return;
  }
  // Set only on success; the destructor and commit rely on an empty staging_ meaning there is
  // nothing to remove.
  staging_ = staging;
}

OutputRun::~OutputRun() {
  if (!staging_.empty()) removeTemporary(staging_);
}

void OutputRun::fail(const std::string& doing, const fs::path& path, std::error_code error) {
  // Only the first failure is kept, since later failures usually follow from it.
  if (failure_.empty())
    failure_ = "cannot " + doing + " \"" + textOf(path) + "\": " + error.message();
}

void OutputRun::addFolder(const std::string& relative) {
  if (!ok()) return;
  if (const std::error_code error = folders::create(staging_ / pathOf(relative))) {
    fail("create", staging_ / pathOf(relative), error);
  }
  folders_.push_back(relative);
}

fs::path OutputRun::stage(const std::string& relative) {
  // The record is built as files are staged, in staging order, in the same NUL-ended form that the
  // file in DIR holds.
  record_ += relative;
  record_ += '\0';
  return staging_ / pathOf(relative);
}

fs::path OutputRun::firstTaken(const std::function<bool(const fs::path&)>& taken) const {
  // Checked in order: this run's files, the earlier run's entries, then the record itself, and the
  // first one `taken` accepts is returned.
  std::vector<std::string> places = recordEntries(record_);
  for (std::string& earlier : earlierEntries(dir_))
    places.push_back(std::move(earlier));
  places.emplace_back(kRunRecordName);
  for (const std::string& place : places) {
    if (taken(dir_ / pathOf(place))) return dir_ / pathOf(place);
  }
  return {};
}

bool OutputRun::commit() {
  if (!ok()) return false;
  withoutInterruption([&] {
    const std::vector<std::string> files = recordEntries(record_);
    const std::set<std::string> written(files.begin(), files.end());
    for (const std::string& earlier : earlierEntries(dir_)) {
      // A file that this run writes again is replaced by the move below, not removed.
      if (written.contains(earlier)) continue;
      // A folder of the entry's that is a link might lead out of DIR: nothing there is ours.
      const fs::path folder = pathOf(earlier).parent_path();
      if (!folder.empty() && !folders::isRealFolder(dir_ / folder)) continue;
      // Only regular files are removed, so a folder or a link bearing a recorded name is left
      // alone.
      if (folders::isRealFile(dir_ / pathOf(earlier))) folders::removeFile(dir_ / pathOf(earlier));
    }
    // Folders are created before the moves, because the moves need them to exist.
    for (const std::string& folder : folders_) {
      if (const std::error_code error = folders::createAll(dir_ / pathOf(folder))) {
        return fail("create", dir_ / pathOf(folder), error);
      }
    }
    for (const std::string& file : files) {
      // If a move fails, the lambda returns early and the record is not rewritten, so DIR keeps
      // the earlier record.
      if (const int error = system_file::replace(staging_ / pathOf(file), dir_ / pathOf(file))) {
        return fail("move a file to", dir_ / pathOf(file),
                    std::error_code(error, std::generic_category()));
      }
    }
    // The record is written last, so that it names only files already moved into place.
    const std::string recorded = writeWholeFile(dir_ / kRunRecordName, {record_});
    // The earlier failure, if any, stays the one reported.
    if (!recorded.empty() && failure_.empty()) failure_ = recorded;
  });
  // The staging folder is removed whether or not the commit succeeded, and cleared so that the
  // destructor does not remove it again.
  removeTemporary(staging_);
  staging_.clear();
  return ok();
}

// Returns true only when writeWholeFile reported no failure; otherwise the failure is printed on
// `err` with the program's prefix.
bool writeFileOrTell(const fs::path& path, std::string_view bytes, std::ostream& err) {
  const std::string failure = writeWholeFile(path, {bytes});
  if (!failure.empty()) err << "pelvano-judge: " << failure << "\n";
  return failure.empty();
}

}  // namespace pelvano::judge
