#pragma once
// What the markings window shows as text: a plain-text label that a
// keyboard user can reach with Tab and copy with Ctrl+C or its context menu,
// and that marks itself when it has the focus, as the drawings do too.

#include <QLabel>

namespace mivera {

class ShownText : public QLabel {
    Q_OBJECT
public:
    explicit ShownText(const QString& name, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The desktop style's focus rectangle around the whole control, while it
// has the focus; called at the end of a paintEvent.
void PaintFocusFrame(QWidget* control);

} // namespace mivera
