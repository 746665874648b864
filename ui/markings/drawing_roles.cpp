#include "drawing_roles.h"

#include "chip_drawing.h"
#include "resistor_drawing.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace mivera {

namespace {

QAccessibleInterface* AccessibleDrawing(const QString& className, QObject* object) {
    for (const QMetaObject* drawing :
         {&ResistorDrawing::staticMetaObject, &ChipDrawing::staticMetaObject})
        if (className == QLatin1String(drawing->className()))
            return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallDrawingRoles() { QAccessible::installFactory(AccessibleDrawing); }

} // namespace mivera
