// SPDX-License-Identifier: GPL-3.0-or-later
// The hot paths of the game and its windows under Google Benchmark: the conversions, the
// operations, the gradient, each dialog's load, the pictures, and a command from its key
// press to the repainted main window. Runs on Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise.

#include "Artwork.h"
#include "ArtworkDrawing.h"
#include "BuyGecko.h"
#include "DialogWindow.h"
#include "EmblemDrawing.h"
#include "EndTurn.h"
#include "LayoutUnits.h"
#include "MainState.h"
#include "NumericText.h"
#include "PaintGradient.h"
#include "RandomSource.h"
#include "SellGecko.h"
#include "StartNewGame.h"
#include "frmAbout.h"
#include "frmBgecko.h"
#include "frmHtp.h"
#include "frmMain.h"
#include "frmNgame.h"
#include "frmSgecko.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>

using velmora::Field;
using velmora::Switch;

namespace {

// The same draws over and over, so that every run takes the same path.
class CyclingRandom final : public velmora::RandomSource {
public:
    // Does nothing, so code that reseeds cannot break the fixed sequence.
    void reseed() override {}
    float next() override {
        static constexpr float kValues[] = {0.31f, 0.72f, 0.05f, 0.48f, 0.93f, 0.17f, 0.66f};
        // Steps before it reads, so the first draw is 0.72 and 0.31 comes seventh, when the index
        // wraps to 0.
        next_ = (next_ + 1) % std::size(kValues);
        return kValues[next_];
    }

private:
    // Each object has its own position, so a benchmark starts at the same draw whichever ran
    // before it.
    std::size_t next_ = 0;
};

// Drops the text, so that a message neither waits for a player nor adds to the time.
const velmora::ShowMessage kNoMessage = [](const std::string&) {};

// A game in mid-turn, far from a win, a bankruptcy and a negative stock.
void setMidGame(velmora::MainState& state) {
    state.setText(Field::Money, "700");
    state.setText(Field::Stock, "40");
    state.setText(Field::BuyValue, "6");
    state.setText(Field::SellValue, "10");
    for (Switch s : {Switch::BuyButton, Switch::BuyMenuItem, Switch::SellButton,
                     Switch::SellMenuItem, Switch::EndTurnButton, Switch::EndTurnMenuItem})
        state.setSwitch(s, true);
}

// BENCHMARK_CAPTURE supplies text and adds its label to the name, as in benchTextToNumber/whole.
// DoNotOptimize keeps the compiler from dropping a call whose result nobody uses.
void benchTextToNumber(benchmark::State& run, const char* text) {
    for (auto _ : run)
        benchmark::DoNotOptimize(velmora::TextToNumber(text));
}
BENCHMARK_CAPTURE(benchTextToNumber, whole, "700");
BENCHMARK_CAPTURE(benchTextToNumber, negative, "-150");
BENCHMARK_CAPTURE(benchTextToNumber, fraction, "12.5");

// 32767 is the largest signed 16-bit value, the upper edge of what can convert without overflow.
void benchTextToInt16(benchmark::State& run) {
    for (auto _ : run)
        benchmark::DoNotOptimize(velmora::TextToInt16("32767"));
}
BENCHMARK(benchTextToInt16);

void benchNumberToInt16(benchmark::State& run) {
    // Not const, and passed to DoNotOptimize on each pass, so that the compiler cannot work out
    // the answer once beforehand. 254.5 lies halfway between two whole numbers, so the conversion
    // has to settle a tie.
    double number = 254.5;
    for (auto _ : run) {
        benchmark::DoNotOptimize(number);
        benchmark::DoNotOptimize(velmora::NumberToInt16(number));
    }
}
BENCHMARK(benchNumberToInt16);

void benchNumberToText(benchmark::State& run) {
    // A variable for the same reason as in benchNumberToInt16(); the negative value brings the
    // sign into the conversion.
    std::int32_t number = -150;
    for (auto _ : run) {
        benchmark::DoNotOptimize(number);
        benchmark::DoNotOptimize(velmora::NumberToText(number));
    }
}
BENCHMARK(benchNumberToText);

void benchEndTurn(benchmark::State& run) {
    velmora::MainState state;
    CyclingRandom random;
    for (auto _ : run) {
        // Puts the state back on each pass, so that turns do not add up and drift out of mid-game.
        // The reset is part of the measured time, here as in the two trade benchmarks.
        setMidGame(state);
        velmora::EndTurn(state, random, kNoMessage);
    }
}
BENCHMARK(benchEndTurn);

// Has no reset: each pass starts from the state the last game left. The draws go on round the
// cycle from pass to pass.
void benchStartNewGame(benchmark::State& run) {
    velmora::MainState state;
    CyclingRandom random;
    for (auto _ : run)
        velmora::StartNewGame(state, random, "Velmora Inc.", "Dorvan Kale",
                              "dorvan.kale@velmora.example", velmora::Difficulty::Easy);
}
BENCHMARK(benchStartNewGame);

// Buys with small numbers beside the Money of 700, and a second argument equal to the BuyValue of
// 6. Without the reset, each purchase would start from the result of the one before.
void benchBuyGecko(benchmark::State& run) {
    velmora::MainState state;
    for (auto _ : run) {
        setMidGame(state);
        velmora::BuyGecko(state, "12", "6");
    }
}
BENCHMARK(benchBuyGecko);

// The 12 stays below the Stock of 40 that the reset restores, so that repeated passes do not run
// it down.
void benchSellGecko(benchmark::State& run) {
    velmora::MainState state;
    for (auto _ : run) {
        setMidGame(state);
        velmora::SellGecko(state, "12", "10");
    }
}
BENCHMARK(benchSellGecko);

// Client areas of New Game, Buy Gecko and Sell Gecko, in layout units.
const UnitRect kGradientDialogs[] = {
    {3540, 2910, 5130, 3645}, {4380, 2250, 2595, 1500}, {3705, 2250, 3210, 1620}};

// Times the division into bands alone: the callback counts them and paints nothing. range(0) is an
// index into kGradientDialogs, so DenseRange below must change when an entry is added or removed.
void benchPaintGradientBands(benchmark::State& run) {
    const UnitRect& client = kGradientDialogs[run.range(0)];
    int bands = 0;
    for (auto _ : run)
        paintGradientBands(client.width, client.height, [&](const GradientBand&) { ++bands; });
    // Uses the count once at the end, so that the compiler cannot discard the callbacks.
    benchmark::DoNotOptimize(bands);
}
BENCHMARK(benchPaintGradientBands)->ArgName("dialog")->DenseRange(0, 2);

void benchPaintGradient(benchmark::State& run) {
    const UnitRect& client = kGradientDialogs[run.range(0)];
    // Built once outside the loop, so that only PaintGradient() is timed and not the window's
    // construction.
    DialogWindow dialog(nullptr, "gradient", "Gradient", client, DialogWindow::OnClose::Hide);
    for (auto _ : run)
        PaintGradient(dialog);
}
BENCHMARK(benchPaintGradient)->ArgName("dialog")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// A dialog's load is its construction: copying the fields it shows, then the gradient.
template <typename Create> void loadDialog(benchmark::State& run, Create create) {
    // The state is set once and serves every pass, so create must build a dialog without spoiling
    // it for the next. It returns a dialog without a parent, which the unique_ptr then owns alone.
    velmora::MainState state;
    CyclingRandom random;
    setMidGame(state);
    for (auto _ : run) {
        std::unique_ptr<QWidget> dialog(create(state, random));
        // The dialog is destroyed while the clock stands still; left to the end of the scope, its
        // destruction would count as load time.
        run.PauseTiming();
        dialog.reset();
        run.ResumeTiming();
    }
}

void benchLoadNewGame(benchmark::State& run) {
    loadDialog(run, [](velmora::MainState& state, velmora::RandomSource& random) {
        return new frmNgame(state, random, nullptr);
    });
}
// Buying and selling share TradeDialog, and the first argument tells it which trade to show. The
// random source goes unused here.
void benchLoadBuyGecko(benchmark::State& run) {
    loadDialog(run, [](velmora::MainState& state, velmora::RandomSource&) {
        return new TradeDialog(frmBgecko, state, nullptr);
    });
}
void benchLoadSellGecko(benchmark::State& run) {
    loadDialog(run, [](velmora::MainState& state, velmora::RandomSource&) {
        return new TradeDialog(frmSgecko, state, nullptr);
    });
}
// This dialog takes neither the state nor the random source. loadDialog() prepares both before its
// loop, so they cost nothing in the result.
void benchLoadHowToPlay(benchmark::State& run) {
    loadDialog(run,
               [](velmora::MainState&, velmora::RandomSource&) { return new frmHtp(nullptr); });
}
void benchLoadAbout(benchmark::State& run) {
    loadDialog(run,
               [](velmora::MainState&, velmora::RandomSource&) { return new frmAbout(nullptr); });
}
BENCHMARK(benchLoadNewGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(benchLoadBuyGecko)->Unit(benchmark::kMicrosecond);
BENCHMARK(benchLoadSellGecko)->Unit(benchmark::kMicrosecond);
BENCHMARK(benchLoadHowToPlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(benchLoadAbout)->Unit(benchmark::kMicrosecond);

// Follows the pattern of loadDialog() but stands apart, because the main window has a state of its
// own and is given only the random source. That source is declared outside the loop and so
// outlives each window.
void benchLoadMainWindow(benchmark::State& run) {
    CyclingRandom random;
    for (auto _ : run) {
        auto window = std::make_unique<frmMain>(&random);
        run.PauseTiming();
        window.reset();
        run.ResumeTiming();
    }
}
BENCHMARK(benchLoadMainWindow)->Unit(benchmark::kMicrosecond);

void benchEmblemPicture(benchmark::State& run) {
    for (auto _ : run)
        benchmark::DoNotOptimize(emblemPicture());
}
BENCHMARK(benchEmblemPicture)->Unit(benchmark::kMicrosecond);

// What the build does once instead of every start.
void benchDrawEmblemPaths(benchmark::State& run) {
    // The size is computed anew on each pass and so is part of the time.
    for (auto _ : run)
        benchmark::DoNotOptimize(drawEmblem(layoutSize(2796, 2806)));
}
BENCHMARK(benchDrawEmblemPaths)->Unit(benchmark::kMicrosecond);

void benchTradePicture(benchmark::State& run) {
    for (auto _ : run)
        benchmark::DoNotOptimize(tradePicture());
}
BENCHMARK(benchTradePicture)->Unit(benchmark::kMicrosecond);

void benchProgramIcon(benchmark::State& run) {
    for (auto _ : run)
        benchmark::DoNotOptimize(programIcon());
}
BENCHMARK(benchProgramIcon)->Unit(benchmark::kMicrosecond);

// What the build does once for the two pictures above.
void benchDrawTradePicture(benchmark::State& run) {
    for (auto _ : run)
        benchmark::DoNotOptimize(drawTradePicture());
}
BENCHMARK(benchDrawTradePicture)->Unit(benchmark::kMicrosecond);

// Draws both sizes in one pass, so the time reported is their sum.
void benchDrawIconCharts(benchmark::State& run) {
    for (auto _ : run) {
        benchmark::DoNotOptimize(drawChart(32));
        benchmark::DoNotOptimize(drawChart(16));
    }
}
BENCHMARK(benchDrawIconCharts)->Unit(benchmark::kMicrosecond);

// Counts the paint events of one window's widgets, to show that the repaint is timed.
class PaintCounter : public QObject {
public:
    // A filter on the application sees the events of every object, so eventFilter() has to pick
    // out its own window. Declare the counter after the window it watches, so that it goes first
    // and window_ stays valid.
    explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The type is checked before the cast, as not every watched object is a widget. window()
        // leads from a label or button to its top-level window, so the repaints of children count
        // as well.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_)
            ++paints;
        // False lets the event go on to its widget; true would stop the painting that is being
        // timed.
        return false;
    }
    // Set to zero by the benchmarks just before the clock resumes, and read after each pass.
    int paints = 0;

private:
    QWidget* window_;
};

// From the key press to the main window painted again: the key goes to the focused End
// Turn button (Space), the turn ends, the changed labels repaint.
void benchEndTurnKeyToRepaint(benchmark::State& run) {
    CyclingRandom random;
    frmMain window(&random);
    window.show();
    // Lets the window appear and paint itself for the first time before any pass is measured.
    QApplication::processEvents();
    auto* button = window.centralWidget()->findChild<QPushButton*>("endturn");
    PaintCounter counter(&window);
    int paints = 0;
    for (auto _ : run) {
        // The reset changes labels and moves the focus, which brings repaints of its own. They are
        // carried out while the clock stands still, and only then is the counter cleared, so that
        // the count holds the turn's repaints alone.
        run.PauseTiming();
        setMidGame(window.state());
        button->setFocus();
        QApplication::processEvents();
        counter.paints = 0;
        run.ResumeTiming();
        // Sends the press and the release; a button acts on Space when the key is let go.
        QTest::keyClick(button, Qt::Key_Space);
        // Widgets ask for repaints through the event queue, so without this call the time would
        // end before the window is painted.
        QApplication::processEvents();
        paints += counter.paints;
    }
    // kAvgIterations divides the total by the number of passes: 12 paints over 4 passes show as 3.
    // A result of 0 would mean that no repaint was timed.
    run.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(benchEndTurnKeyToRepaint)->Unit(benchmark::kMicrosecond);

// Enter in the Buy Gecko dialog: the purchase, the dialog closing, the main window's repaint.
void benchPurchaseKeyToRepaint(benchmark::State& run) {
    // Opens a dialog on each pass with the clock stopped, and times only from the Return key on.
    // The window and its counter serve all passes.
    CyclingRandom random;
    frmMain window(&random);
    window.show();
    QApplication::processEvents();
    auto* buy = window.centralWidget()->findChild<QPushButton*>("cmdBgecko");
    PaintCounter counter(&window);
    int paints = 0;
    for (auto _ : run) {
        run.PauseTiming();
        setMidGame(window.state());
        // Needs click() to return with the dialog open, since the code below looks for it and
        // types into it.
        buy->click();
        QApplication::processEvents();
        // Looked up on each pass, so no pointer is kept to a dialog that closed in the pass
        // before. The visibility test passes over a closed one that may still be among the
        // top-level widgets.
        QLineEdit* quantity = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == "frmBgecko" && widget->isVisible())
                quantity = widget->findChild<QLineEdit*>("txtGecko");
        if (!quantity) {
            // Without the field there is nothing to type into, so the run is reported as an error.
            // SkipWithError() does not leave the loop by itself, hence the break.
            run.SkipWithError("no Buy Gecko dialog");
            break;
        }
        // Typed while the clock stands still. The dialog is a window of its own, so its repaints
        // do not enter the counter, which watches the main window only.
        quantity->setText("3");
        counter.paints = 0;
        run.ResumeTiming();
        QTest::keyClick(quantity, Qt::Key_Return);
        // Delivers the repaints that the purchase left in the queue, while the clock still runs.
        QApplication::processEvents();
        paints += counter.paints;
    }
    run.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(benchPurchaseKeyToRepaint)->Unit(benchmark::kMicrosecond);

// The first load of each dialog in a process, after the main window, as a player meets it:
// the fonts and style pieces a dialog is the first to use load then.
void printFirstLoads() {
    CyclingRandom random;
    // Outlives the dialogs below, which are given its state.
    frmMain window(&random);
    setMidGame(window.state());
    window.show();
    QApplication::processEvents();
    // The table holds functions and not dialogs, so that each is built only when its timer runs.
    // Their order matters: what one dialog loads first is already there for those after it.
    const std::pair<const char*, std::function<QWidget*()>> dialogs[] = {
        {"New Game", [&] { return new frmNgame(window.state(), random, nullptr); }},
        {"Buy Gecko", [&] { return new TradeDialog(frmBgecko, window.state(), nullptr); }},
        {"Sell Gecko", [&] { return new TradeDialog(frmSgecko, window.state(), nullptr); }},
        {"How to play", [] { return new frmHtp(nullptr); }},
        {"About", [] { return new frmAbout(nullptr); }},
    };
    std::printf("First load in this process, after the main window:\n");
    for (const auto& [name, create] : dialogs) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QWidget> dialog(create());
        // The time is read before the dialog is destroyed at the end of the pass. Nanoseconds
        // divided by 1e6 are milliseconds: 2500000 prints as 2.500.
        std::printf("  %-12s %8.3f ms\n", name, timer.nsecsElapsed() / 1e6);
    }
    // Sends these lines out before the benchmarks start to report, even when stdout is a pipe or a
    // file and is buffered.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    // Must come before QApplication, which reads the variable as it is constructed. An empty value
    // counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // QApplication has already taken Qt's options out of argv, and this takes out the benchmark
    // library's. Whatever remains belongs to neither and ends the program with status 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Has to run before the benchmarks, which build the same dialogs many times and would leave no
    // first load to measure.
    printFirstLoads();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
