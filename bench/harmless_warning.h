#pragma once
// The offscreen platform warns "This plugin does not support
// propagateSizeHints()" for every window it shows; it is harmless, and the
// harnesses drop exactly that message and pass every other one on.

#include <QString>
#include <QtGlobal>

namespace mivera::bench {

inline QtMessageHandler previousHandler = nullptr;

inline void FilterHarmlessWarning(QtMsgType type, const QMessageLogContext& context,
                                  const QString& message) {
    if (message.contains(QLatin1String("does not support propagateSizeHints()")))
        return;
    previousHandler(type, context, message);
}

// Call before the QApplication is made.
inline void QuietHarmlessWarning() {
    previousHandler = qInstallMessageHandler(FilterHarmlessWarning);
}

} // namespace mivera::bench
