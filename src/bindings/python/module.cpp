// The library for Python: pelvano._core, which the package pelvano (pelvano/__init__.py)
// shows under its own names. Grids are numpy arrays of int32, h rows of w; failed checks are
// pelvano.CheckFailure, bad labels or shapes ValueError, cells and regions outside IndexError.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <pelvano/pelvano.hpp>
#include <string>

namespace py = pybind11;
using pelvano::lib::Case;
using pelvano::lib::Score;
using pelvano::lib::Task;
using pelvano::lib::Tracker;

namespace {

using Grid = py::array_t<std::int32_t, py::array::c_style | py::array::forcecast>;
using Cells = py::array_t<std::int32_t, py::array::c_style | py::array::forcecast>;

// A grid of labels for the case: h rows of w, or h * w in one row.
std::span<const std::int32_t> labelsFor(const Case& testCase, const Grid& labels) {
  // Accepts two shapes: 2-D of height rows by width columns, or 1-D of height * width cells. For a
  // case of 3 rows by 4, shapes (3, 4) and (12,) pass while (4, 3) fails, though it has 12 cells
  // too.
  const bool shaped = (labels.ndim() == 2 && labels.shape(0) == testCase.height &&
                       labels.shape(1) == testCase.width) ||
                      (labels.ndim() == 1 &&
                       labels.shape(0) == static_cast<py::ssize_t>(testCase.populations.size()));
  if (!shaped) {
    // The message shows the shape as a Python tuple, such as (4, 3); std::invalid_argument reaches
    // Python as ValueError through pybind11's default translation.
    throw std::invalid_argument("Pelvano: labels of shape " +
                                std::string(py::str(py::tuple(py::cast(std::vector<py::ssize_t>(
                                    labels.shape(), labels.shape() + labels.ndim()))))) +
                                " for a grid of " + std::to_string(testCase.height) + " rows of " +
                                std::to_string(testCase.width));
  }
  // The span points into the array's own buffer, so it is valid only while `labels` lives;
  // forcecast has already made the input contiguous int32, converting into a new array when the
  // dtype or layout differs.
  return {labels.data(), static_cast<std::size_t>(labels.size())};
}

// A file given as its bytes (bytes, bytearray, memoryview) or as its path (str, or any
// path-like object). `kept` holds the bytes while the library reads them.
pelvano::lib::Input inputOf(const py::object& given, std::string& kept) {
  // Strings and path-like objects are tested first and pass through os.fspath, so a pathlib path
  // becomes its string form before it is read as a file.
  if (py::isinstance<py::str>(given) || py::hasattr(given, "__fspath__")) {
    return pelvano::lib::Input::file(
        py::str(py::module_::import("os").attr("fspath")(given)).cast<std::string>());
  }
  if (py::isinstance<py::bytes>(given) || py::isinstance<py::bytearray>(given) ||
      py::isinstance<py::memoryview>(given)) {
    // The bytes are copied into `kept`, which the returned Input views; the caller's `kept` must
    // outlive the library's use of the input.
    kept = py::bytes(given).cast<std::string>();
    return pelvano::lib::Input::bytes(kept);
  }
  // Any other type, such as an int, raises TypeError before the library is called.
  throw py::type_error("Pelvano: a file is a path or bytes");
}

Task readTask(const py::object& given) {
  std::string kept;
  const pelvano::lib::Input input = inputOf(given, kept);
  // The GIL is released only after inputOf has finished its Python calls, so other Python threads
  // run while the file is read and checked; `kept` still holds the bytes during the read.
  py::gil_scoped_release unlocked;
  return Task::read(input);
}

py::bytes evaluate(const py::object& task, const py::object& submission) {
  std::string keptSubmission;
  // The submission is taken first, while the GIL is held, since inputOf calls into Python.
  const pelvano::lib::Input sub = inputOf(submission, keptSubmission);
  std::string report;
  // A Task already read is used as it is, so its file is not read again; anything else is taken as
  // a task file, and a failed check of it comes back as the report.
  if (py::isinstance<Task>(task)) {
    const Task& read = task.cast<const Task&>();
    py::gil_scoped_release unlocked;
    report = pelvano::lib::evaluate(read, sub);
  } else {
    std::string keptTask;
    const pelvano::lib::Input input = inputOf(task, keptTask);
    py::gil_scoped_release unlocked;
    report = pelvano::lib::evaluate(input, sub);
  }
  // The report goes back as Python bytes, its LF line ends included.
  return py::bytes(report);
}

// flip and try_flip answer a plain (regions, spread) tuple, not a Score.
py::tuple pair(const Score& score) {
  return py::make_tuple(score.regions, score.spread);
}

}  // namespace

PYBIND11_MODULE(_core, module) {
  module.doc() = "The evaluator of the task Tolvarustepnik, as Pelvano eval judges it";
  // Raised as the package's CheckFailure, with the check's code and the report's line.
  static py::object checkFailure = py::module_::import("pelvano").attr("CheckFailure");
  py::register_exception_translator([](std::exception_ptr thrown) {
    try {
      // Only CheckFailure is handled here; other exceptions leave the translator and fall to
      // pybind11's own translators, which raise ValueError for std::invalid_argument and
      // IndexError for std::out_of_range.
      if (thrown) std::rethrow_exception(thrown);
    } catch (const pelvano::lib::CheckFailure& failure) {
      // The Python exception is built with the check's code and the report's failure line as its
      // two arguments.
      PyErr_SetObject(checkFailure.ptr(), checkFailure(failure.code(), failure.message()).ptr());
    }
  });

  py::class_<Case>(module, "Case")
      .def_readonly("number", &Case::number)
      .def_readonly("width", &Case::width)
      .def_readonly("height", &Case::height)
      .def_readonly("d", &Case::d)
      .def_property_readonly(
          "populations",
          [](py::object self) {
            const Case& testCase = self.cast<const Case&>();
            // Passing `self` as the base makes the array view the case's vector without copying
            // and keeps the Case object alive while the array exists.
            Grid grid({testCase.height, testCase.width}, testCase.populations.data(), self);
            // Clearing the writeable flag stops Python from changing the populations the case
            // shares with the task.
            py::detail::array_proxy(grid.ptr())->flags &=
                ~py::detail::npy_api::NPY_ARRAY_WRITEABLE_;
            return grid;
          },
          "h rows of w populations, read-only")
      .def("__repr__", [](const Case& testCase) {
        return "<pelvano.Case " + std::to_string(testCase.number) + ": " +
               std::to_string(testCase.width) + " x " + std::to_string(testCase.height) +
               ", d = " + std::to_string(testCase.d) + ">";
      });

  // reference_internal returns Case objects by reference into the task and keeps the Task alive
  // while such a Case is held in Python.
  py::class_<Task>(module, "Task")
      .def_property_readonly("cases", &Task::cases, py::return_value_policy::reference_internal)
      .def("case", &Task::at, py::arg("number"), py::return_value_policy::reference_internal,
           "Case `number`, from 1")
      .def("__len__", [](const Task& task) { return task.cases().size(); });

  py::class_<Score>(module, "Score")
      .def_readonly("regions", &Score::regions)
      .def_readonly("spread", &Score::spread)
      .def("__repr__", [](const Score& score) {
        return "<pelvano.Score regions=" + std::to_string(score.regions) +
               " spread=" + std::to_string(score.spread) + ">";
      });

  module.def("read_task", &readTask, py::arg("path_or_bytes"),
             "The task file read and checked; CheckFailure when a check fails");
  module.def("evaluate", &evaluate, py::arg("task"), py::arg("submission"),
             "The report Pelvano eval writes, as bytes; the task a Task, a path or bytes, the "
             "submission a path or bytes");
  module.def(
      "score",
      [](const Case& testCase, const Grid& labels) {
        return pelvano::lib::score(testCase, labelsFor(testCase, labels));
      },
      py::arg("case"), py::arg("labels"), "The regions and spread of a grid of labels");

  py::class_<Tracker>(module, "Tracker")
      .def(py::init([](const Case& testCase, const Grid& labels) {
             return Tracker(testCase, labelsFor(testCase, labels));
           }),
           py::arg("case"), py::arg("labels"))
      .def_property_readonly("regions", [](const Tracker& t) { return t.score().regions; })
      .def_property_readonly("spread", [](const Tracker& t) { return t.score().spread; })
      .def_property_readonly("valid", &Tracker::valid, "whether there are exactly d regions")
      .def_property_readonly("d", &Tracker::d)
      .def_property_readonly(
          "labels",
          [](const Tracker& t) {
            // Unlike Case.populations, this is a fresh h by w array filled from a copy of the
            // labels, so changing it does not touch the tracker.
            Grid grid({t.height(), t.width()});
            const std::vector<std::int32_t> labels = t.labels();
            std::copy(labels.begin(), labels.end(), grid.mutable_data());
            return grid;
          },
          "a copy of the grid of labels")
      .def(
          "flip",
          [](Tracker& t, std::int32_t row, std::int32_t column, std::int32_t label) {
            return pair(t.flip(row, column, label));
          },
          py::arg("row"), py::arg("column"), py::arg("label"),
          "Sets one cell's label: (regions, spread) after it")
      .def(
          "try_flip",
          [](const Tracker& t, std::int32_t row, std::int32_t column, std::int32_t label) {
            return pair(t.tryFlip(row, column, label));
          },
          py::arg("row"), py::arg("column"), py::arg("label"),
          "(regions, spread) that flip would give; nothing changes")
      .def(
          "try_flips",
          [](const Tracker& t, const Cells& rows, const Cells& columns, const Cells& labels) {
            // All three must be 1-D and of one length; this is checked before any output array is
            // made.
            if (rows.ndim() != 1 || columns.ndim() != 1 || labels.ndim() != 1 ||
                rows.size() != columns.size() || rows.size() != labels.size()) {
              throw std::invalid_argument("Pelvano: rows, columns and labels of one length");
            }
            Cells regions(rows.size());
            Cells spreads(rows.size());
            // Raw pointers are taken while the GIL is held, so the loop below touches no Python
            // object.
            const std::int32_t* r = rows.data();
            const std::int32_t* c = columns.data();
            const std::int32_t* l = labels.data();
            std::int32_t* outRegions = regions.mutable_data();
            std::int32_t* outSpreads = spreads.mutable_data();
            {
              // Released only around the loop of tryFlip calls, which leave the tracker unchanged;
              // the GIL is taken back before the tuple of arrays is built.
              py::gil_scoped_release unlocked;
              for (py::ssize_t i = 0; i < rows.size(); ++i) {
                const Score score = t.tryFlip(r[i], c[i], l[i]);
                outRegions[i] = score.regions;
                outSpreads[i] = score.spread;
              }
            }
            return py::make_tuple(regions, spreads);
          },
          py::arg("rows"), py::arg("columns"), py::arg("labels"),
          "Each move tried from the same grid: (regions, spreads) arrays")
      .def("undo", &Tracker::undo, "Takes back the last flip; False when there is none")
      .def("region_of", &Tracker::regionOf, py::arg("row"), py::arg("column"))
      .def("population", &Tracker::population, py::arg("region"))
      .def("size", &Tracker::size, py::arg("region"));
}
