// The functions the page's worker calls, over the one session that the module serves: one
// page, one call at a time. Each returns a CallStatus as a number; answers are asked for
// afterwards (pelvano_text until the next call).
#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "web/page_session.h"

namespace {

// Tells the page how far the reading has come; the worker tags it with the judgement it
// belongs to.
EM_JS(void, reportProgress, (double done, double total), {
  postMessage({kind : 'progress', done : done, total : total, generation : self.generation});
});

pelvano::web::PageSession& session() {
  static pelvano::web::PageSession state(reportProgress);
  return state;
}

int status(pelvano::web::CallStatus status) {
  return static_cast<int>(status);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int pelvano_task(const char* task, std::size_t size, double total) {
  return status(session().readTask({task, size}, total));
}

EMSCRIPTEN_KEEPALIVE int pelvano_forget_runs() {
  return status(session().forgetRuns());
}

EMSCRIPTEN_KEEPALIVE int pelvano_run(const char* name, const char* bytes, std::size_t size,
                                     double offset, double total) {
  return status(session().judgeRun(name, {bytes, size}, offset, total));
}

EMSCRIPTEN_KEEPALIVE int pelvano_comparison(const char* reference, std::size_t size,
                                            int hasReference) {
  return status(session().compare(
      hasReference != 0 ? std::optional<std::string_view>({reference, size}) : std::nullopt));
}

EMSCRIPTEN_KEEPALIVE int pelvano_blocks(std::size_t run) {
  return status(session().blocks(run));
}

// Words in Slovene when `slovene` is 1, else in English.
EMSCRIPTEN_KEEPALIVE int pelvano_draw(const char* bytes, std::size_t size, std::int32_t limit,
                                      std::int32_t slovene) {
  return status(session().draw({bytes, size}, limit,
                               slovene == 1 ? pelvano::pictures::Language::kSlovene
                                            : pelvano::pictures::Language::kEnglish));
}

EMSCRIPTEN_KEEPALIVE std::int32_t pelvano_cell(std::int32_t caseNumber, std::int32_t row,
                                               std::int32_t column) {
  return session().cell(caseNumber, row, column);
}

// `count` runs' bytes, as addresses and sizes.
EMSCRIPTEN_KEEPALIVE int pelvano_best(const char* const* bytes, const std::size_t* sizes,
                                      std::size_t count) {
  std::vector<std::string_view> runs;
  try {
    for (std::size_t r = 0; r < count; ++r)
      runs.emplace_back(bytes[r], sizes[r]);
  } catch (...) {
    return status(pelvano::web::CallStatus::kTooLarge);
  }
  return status(session().best(runs));
}

EMSCRIPTEN_KEEPALIVE int pelvano_check_codes() {
  return status(session().checkCodes());
}

EMSCRIPTEN_KEEPALIVE int pelvano_task_passed() {
  return session().taskPassed() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* pelvano_text() {
  return session().text().data();
}
EMSCRIPTEN_KEEPALIVE std::size_t pelvano_text_size() {
  return session().text().size();
}
EMSCRIPTEN_KEEPALIVE const char* pelvano_detail() {
  return session().detail().c_str();
}
EMSCRIPTEN_KEEPALIVE const char* pelvano_best_file() {
  return session().bestFile().data();
}
EMSCRIPTEN_KEEPALIVE std::size_t pelvano_best_size() {
  return session().bestFile().size();
}
EMSCRIPTEN_KEEPALIVE std::size_t pelvano_picture_count() {
  return session().pictures().size();
}
// Picture `i` of the last drawing, or "" past the last.
EMSCRIPTEN_KEEPALIVE const char* pelvano_picture(std::size_t i) {
  const auto& pictures = session().pictures();
  return i < pictures.size() ? pictures[i].c_str() : "";
}
EMSCRIPTEN_KEEPALIVE std::int32_t pelvano_block_count() {
  return session().blockCount();
}

}  // extern "C"
