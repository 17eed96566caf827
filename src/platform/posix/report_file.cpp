/*
 * Opens the report file and tells files apart on POSIX: open creates or empties the file through
 * system_file and keeps errno on failure, and fileIdentity pairs stat's device and inode numbers.
 */
#include "platform/report_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/system_file.h"

namespace pelvano {

bool ReportFile::open(const std::string& path) {
  descriptor_ = system_file::create(path);
  if (descriptor_ < 0) error_ = errno;
  return descriptor_ >= 0;
}

std::optional<FileIdentity> fileIdentity(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                      static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace pelvano
