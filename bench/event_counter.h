#pragma once
// Counts the events of one type that a widget receives: the paint events of
// a label, or the update requests of a window (each one paint pass that
// repaints every widget marked dirty since the last and flushes them).

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace mivera::bench {

class EventCounter : public QObject {
public:
    EventCounter(QWidget* widget, QEvent::Type type) : type_(type) {
        widget->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_)
            ++count;
        return false;
    }

private:
    QEvent::Type type_;
};

} // namespace mivera::bench
