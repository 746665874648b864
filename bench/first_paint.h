#pragma once
// What both start-up harnesses share, so that the program and the toolkit's
// floor stop at the same moment: the shown window has been exposed and has
// run its first paint pass; then the event loop ends and the process exits
// as the program would.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace mivera::bench {

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget* window) : window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !painted_ &&
            window_->windowHandle() && window_->windowHandle()->isExposed()) {
            painted_ = true;
            // Queued, so the rest of this pass (the children and the flush
            // to the screen) runs first.
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

// Shows the window and runs the event loop until its first paint: 0 then,
// 1 when none comes within 10 s.
inline int ShowUntilFirstPaint(QWidget& window) {
    FirstPaintWatch watch(&window);
    window.show();
    QTimer::singleShot(10000, qApp, [] {
        std::fputs("no paint within 10 s\n", stderr);
        QCoreApplication::exit(1);
    });
    return QApplication::exec();
}

} // namespace mivera::bench
