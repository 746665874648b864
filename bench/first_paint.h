#pragma once
// What every start-up harness shares, so that the program and the toolkit's
// floors stop at the same moments. Once the shown window has been exposed
// and has run its first paint pass, the harness writes one line to standard
// output, "first-paint PEAK_KB" (the peak resident memory so far), for
// bench/run to time; then the event loop ends and the process exits as the
// program would. With MIVERA_BENCH_STOP=first-paint the process ends right
// after that line instead, so a profiler sees launch to first paint only.
// A harness that goes on after the first paint hands the watch its own next
// step in place of that end.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unistd.h>

namespace mivera::bench {

// VmHWM of /proc/self/status, in kB; 0 where there is none.
inline long PeakResidentKilobytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    long kilobytes = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kilobytes = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kilobytes;
}

inline void WriteFirstPaint() {
    std::printf("first-paint %ld\n", PeakResidentKilobytes());
    std::fflush(stdout);
}

inline void ReportFirstPaint() {
    WriteFirstPaint();
    const char* stop = std::getenv("MIVERA_BENCH_STOP");
    if (stop && std::strcmp(stop, "first-paint") == 0)
        _exit(0);
    QCoreApplication::quit();
}

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget* window, std::function<void()> then = ReportFirstPaint)
        : window_(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !painted_ &&
            window_->windowHandle() && window_->windowHandle()->isExposed()) {
            painted_ = true;
            // Queued, so the rest of this pass (the children and the flush
            // to the screen) runs first.
            QMetaObject::invokeMethod(qApp, then_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> then_;
    bool painted_ = false;
};

// Shows the window and runs the event loop until its first paint (or, given
// a next step, until that step ends the loop): 0 then, 1 when the loop has
// not ended within 10 s.
inline int ShowUntilFirstPaint(QWidget& window, std::function<void()> then = ReportFirstPaint) {
    FirstPaintWatch watch(&window, std::move(then));
    window.show();
    QTimer::singleShot(10000, qApp, [] {
        std::fputs("no paint within 10 s\n", stderr);
        QCoreApplication::exit(1);
    });
    return QApplication::exec();
}

} // namespace mivera::bench
