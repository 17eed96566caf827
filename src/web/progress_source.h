// A file's bytes in the module's memory, read in pieces so that the page can show how far the
// judgement has come.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/byte_source.h"

namespace pelvano::web {

// Told how many of the judgement's bytes are read, of how many in all.
using ProgressReport = void (*)(double done, double total);

class ProgressByteSource final : public ByteSource {
 public:
  // `bytes` are counted from `offset` in a judgement of `total` bytes; `report` may be null.
  ProgressByteSource(std::string_view bytes, double offset, double total, ProgressReport report)
      : bytes_(bytes), offset_(offset), total_(total), report_(report) {}

  std::size_t read(char* into, std::size_t capacity) override {
    const std::size_t count = memory_.read(into, capacity);
    read_ += count;
    if (report_ != nullptr && (read_ >= nextReport_ || count == 0)) {
      report_(offset_ + static_cast<double>(read_), total_);
      nextReport_ = read_ + kReportEvery;
    }
    return count;
  }
  std::size_t remainingHint() const override { return bytes_.size() - read_; }

 private:
  // A few times a second's worth of bytes.
  static constexpr std::size_t kReportEvery = std::size_t{4} << 20;
  std::string_view bytes_;
  MemoryByteSource memory_{bytes_};
  double offset_;
  double total_;
  ProgressReport report_;
  std::size_t read_ = 0;
  std::size_t nextReport_ = 0;
};

}  // namespace pelvano::web
