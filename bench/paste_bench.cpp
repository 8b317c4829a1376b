// Pasting a 10 MB number into an edit box by each way a user has of pasting: each should cost
// what Ctrl+V does in the long-text mode. Runs on the platform it is given; bench/run gives it X11,
// whose selection a middle click pastes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <string>

#include "shell/widgets/edit_box.h"
#include "tests/support/paste_route.h"

namespace {

constexpr qsizetype kPastedSize = 10 * 1024 * 1024;

// Google Benchmark's main starts no toolkit, so the first benchmark does, on the platform that
// QT_QPA_PLATFORM names. Never destroyed: as a static it would go after parts of Qt that its
// destructor still uses.
void StartApplication() {
  static int argc = 1;
  static char name[] = "parvell_paste_bench";
  static char* argv[] = {name, nullptr};
  [[maybe_unused]] static const auto* application = new QApplication(argc, argv);
}

void Paste(benchmark::State& state, testsupport::PasteRoute route) {
  StartApplication();
  if (!testsupport::Offers(route)) {
    state.SkipWithError("no X selection on this platform");
    return;
  }
  QWidget window;
  window.resize(200, 60);
  auto* box = new shell::EditBox(shell::InputRule::Integer, &window);
  box->setGeometry(10, 10, 80, 32);
  auto* elsewhere = new QPushButton(QStringLiteral("elsewhere"), &window);
  elsewhere->setGeometry(100, 10, 80, 32);
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) {
    state.SkipWithError("the window did not become active");
    return;
  }
  const QString number(kPastedSize, u'9');
  for (auto _ : state) {
    state.PauseTiming();
    box->clear();
    state.ResumeTiming();
    if (!testsupport::PasteBy(route, *box, number)) {
      state.SkipWithError("the paste did not happen");
      return;
    }
  }
  if (box->text().size() != kPastedSize) {
    state.SkipWithError("the box does not hold the pasted number");
  }
}

bool RegisterPasteBenchmarks() {
  for (const testsupport::PasteRouteName& route : testsupport::kPasteRoutes) {
    benchmark::RegisterBenchmark((std::string("Paste10MB/") + route.name).c_str(), Paste,
                                 route.route)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5);
  }
  return true;
}

[[maybe_unused]] const bool kPasteBenchmarksRegistered = RegisterPasteBenchmarks();

}  // namespace
