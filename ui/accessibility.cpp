#include "accessibility.h"

#include "chip_drawing.h"
#include "colour_box.h"
#include "line.h"
#include "option_group.h"
#include "resistor_drawing.h"
#include "schematic_drawing.h"
#include "shape.h"

#include <QAccessibleWidget>

namespace mivera {

namespace {

class AccessibleColourBox : public QAccessibleWidget {
public:
    explicit AccessibleColourBox(ColourBox* box) : QAccessibleWidget(box, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            static_cast<ColourBox*>(widget())->click();
    }
};

// The unit buttons keep Qt's radio-button role although they are not
// auto-exclusive, which Qt would report as check boxes.
class AccessibleOption : public QAccessibleWidget {
public:
    explicit AccessibleOption(OptionButton* option)
        : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty())
            return own;
        return button()->text().remove(QLatin1Char('&'));
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            button()->click();
    }

private:
    OptionButton* button() const { return static_cast<OptionButton*>(widget()); }
};

} // namespace

QAccessibleInterface* AccessibleControl(const QString& className, QObject* object) {
    if (className == QLatin1String(ColourBox::staticMetaObject.className()))
        return new AccessibleColourBox(static_cast<ColourBox*>(object));
    if (className == QLatin1String(OptionButton::staticMetaObject.className()))
        return new AccessibleOption(static_cast<OptionButton*>(object));
    if (className == QLatin1String(Shape::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    // The markings window's drawings paint themselves; they are graphics too.
    for (const QMetaObject* drawing :
         {&ResistorDrawing::staticMetaObject, &ChipDrawing::staticMetaObject,
          &SchematicDrawing::staticMetaObject})
        if (className == QLatin1String(drawing->className()))
            return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (className == QLatin1String(Line::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    return nullptr;
}

} // namespace mivera
